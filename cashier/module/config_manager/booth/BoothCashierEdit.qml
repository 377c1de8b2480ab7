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
            text: page.logic ? page.logic.orderSourceStr : ""
            onTapped: { page.closeKeyboard(); page.logic.openOrderSourceDialog() }
        }
    }
    BoothEditField {
        width: page.fieldWidth
        labelKey: "show_sort"
        BoothEditDrop {
            objectName: "boothEditSort"
            dataList: page.logic ? page.logic.sortOptions : []
            shown: page.logic ? page.logic.sortStr : ""
            onChosen: function(index) { page.closeKeyboard(); page.logic.changeOrderSort(index) }
        }
    }
    BoothEditField {
        width: page.fieldWidth
        labelKey: "show_goods_class"
        BoothEditDrop {
            objectName: "boothEditShowGoods"
            dataList: page.logic ? page.logic.showOptions : []
            shown: page.logic ? page.logic.showGoodsStr : ""
            onChosen: function(index) { page.closeKeyboard(); page.logic.changeShowGoodsGroup(index) }
        }
    }
    BoothEditField {
        width: page.fieldWidth
        labelKey: "merge_same_goods"
        BoothEditDrop {
            objectName: "boothEditMerge"
            dataList: page.logic ? page.logic.mergeOptions : []
            shown: page.logic ? page.logic.mergeSameStr : ""
            onChosen: function(index) { page.closeKeyboard(); page.logic.changeMergeSameGoods(index) }
        }
    }
    BoothEditField {
        width: page.fieldWidth
        labelKey: "print_printArea"
        BoothEditBox {
            objectName: "boothEditArea"
            text: page.logic ? page.logic.printAreasStr : ""
            onTapped: { page.closeKeyboard(); page.logic.openPrintDialog() }
        }
    }
    BoothEditField {
        width: page.fieldWidth
        labelKey: "print_bill_language"
        BoothEditDrop {
            objectName: "boothEditLanguage"
            dataList: page.logic ? page.logic.languageNames : []
            shown: page.logic ? page.logic.stallPrintLanguageStr : ""
            onChosen: function(index) { page.closeKeyboard(); page.logic.changeStallPrintLanguage(index) }
        }
    }

    lower: Component {
        Column {
            spacing: ScreenScale.w(10)
            AppText {
                text: qsTrId("dangKou_printTicketTypes")
                size: 15
                font.bold: true
                color: Theme.textPrimary
            }
            BoothCashierEditTicketList {
                width: parent.width
                title: page.logic ? page.logic.cashierTickets.title : ""
                templates: page.logic ? page.logic.cashierTickets.tickets : []
                onCopiesChosen: function(index, copies) { page.logic.changePrintNum("cashier", index, copies) }
            }
        }
    }
}
