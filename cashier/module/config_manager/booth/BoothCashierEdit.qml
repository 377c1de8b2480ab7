import QtQuick
import Cashier.Kit

// The cashier stall editor (route "/boothCashierEdit"): name, order sources, goods order, goods
// group, merging, print areas and bill language, then the cashier receipts with their copies.
// The member and report receipts are not shown; they are saved with their copies.
BoothEditPage {
    id: page
    objectName: "boothCashierEdit"
    kindKey: "print_cashierSlot"
    lowerInForm: true
    onDetermine: if (logic) logic.addStall()

    BoothEditField {
        width: page.fieldWidth
        labelKey: "dangKou_stallsName"
        BoothEditNameInput { controller: page.logic ? page.logic.nameController : null }
    }
    BoothEditField {
        width: page.fieldWidth
        labelKey: "dangKou_orderSource"
        BoothEditBox {
            objectName: "boothEditOrderSource"
            text: (page.revision, page.logic ? page.logic.getOrderSourceStr() : "")
            onTapped: { page.closeKeyboard(); page.logic.dealOrderSourceDialog() }
        }
    }
    BoothEditField {
        width: page.fieldWidth
        labelKey: "show_sort"
        BoothEditDrop {
            objectName: "boothEditSort"
            dataList: page.logic ? page.logic.sortOptions : []
            shown: (page.revision, page.logic ? page.logic.getSortStr() : "")
            onChosen: function(index) { page.closeKeyboard(); page.logic.orderSort = String(index + 1) }
        }
    }
    BoothEditField {
        width: page.fieldWidth
        labelKey: "show_goods_class"
        BoothEditDrop {
            objectName: "boothEditShowGoods"
            dataList: page.logic ? page.logic.showOptions : []
            shown: (page.revision, page.logic ? page.logic.getShowGoodsStr() : "")
            onChosen: function(index) { page.closeKeyboard(); page.logic.showGoodsGroup = String(index) }
        }
    }
    BoothEditField {
        width: page.fieldWidth
        labelKey: "merge_same_goods"
        BoothEditDrop {
            objectName: "boothEditMerge"
            dataList: page.logic ? page.logic.mergeOptions : []
            shown: (page.revision, page.logic ? page.logic.getmergeSameStr() : "")
            onChosen: function(index) { page.closeKeyboard(); page.logic.mergeSameGoods = String(index) }
        }
    }
    BoothEditField {
        width: page.fieldWidth
        labelKey: "print_printArea"
        BoothEditBox {
            objectName: "boothEditArea"
            text: (page.revision, page.logic ? page.logic.getPrintAreasStr() : "")
            onTapped: { page.closeKeyboard(); page.logic.dealPrintDialog() }
        }
    }
    BoothEditField {
        width: page.fieldWidth
        labelKey: "print_bill_language"
        BoothEditDrop {
            objectName: "boothEditLanguage"
            dataList: page.logic ? page.logic.languageNames : []
            shown: (page.revision, page.logic ? page.logic.getStallPrintLanguageStr() : "")
            onChosen: function(index) { page.closeKeyboard(); page.logic.changeStallPrintLanguage(index) }
        }
    }

    lower: Component {
        Column {
            spacing: ScreenScale.w(10)
            Text {
                text: qsTrId("dangKou_printTicketTypes")
                font.family: Theme.fontFamily
                font.pixelSize: ScreenScale.w(15)
                font.bold: true
                color: Theme.textPrimary
            }
            BoothCashierEditTicketList {
                width: parent.width
                title: (page.revision, page.logic ? page.logic.ticketGroupTitle("cashier") : "")
                templates: (page.revision, page.logic ? page.logic.ticketGroup("cashier") : [])
                onCopiesChosen: function(index, copies) { page.logic.setPrintNum("cashier", index, copies) }
            }
        }
    }
}
