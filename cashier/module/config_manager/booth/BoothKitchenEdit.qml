import QtQuick
import Cashier.Kit

// The kitchen stall editor (route "/boothKitchenEdit"): its fields follow the print method
// (the whole order "0": all eight; per portion "1": name, method, areas, language, sources;
// per dish "2": those and merging after the areas), then the goods of each source and the kitchen
// ticket templates with their copies. Hidden fields keep their values and are saved as they are.
BoothEditPage {
    id: page
    objectName: "boothKitchenEdit"
    kindKey: "print_kitchenSlot"
    resetOnBack: true
    readonly property string printType: (revision, logic ? logic.printType : "0")
    onDetermine: if (logic) logic.addStall()

    BoothEditField {
        width: page.fieldWidth
        labelKey: "dangKou_stallsName"
        BoothEditNameInput { controller: page.logic ? page.logic.nameController : null }
    }
    BoothEditField {
        width: page.fieldWidth
        labelKey: "dangKou_printingMethod"
        SelectedMenu {
            objectName: "boothEditPrintType"
            anchors.fill: parent
            fieldHeight: parent.height
            fontSize: ScreenScale.w(14)
            textColor: Theme.textPrimary
            menuItems: page.logic ? page.logic.printTypeOptions : []
            controller: page.logic ? page.logic.printController : null
            initialText: (page.revision, page.logic ? page.logic.getPrintTypeStr() : "")
            indexAction: function(index) { page.closeKeyboard(); page.logic.changeprintType(index) }
        }
    }
    BoothEditField {
        objectName: "boothKitchenFieldSort"
        visible: page.printType === "0"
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
        objectName: "boothKitchenFieldShowGoods"
        visible: page.printType === "0"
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
        objectName: "boothKitchenFieldMerge"
        visible: page.printType === "0"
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
        objectName: "boothKitchenFieldArea"
        width: page.fieldWidth
        labelKey: "print_printArea"
        BoothEditBox {
            objectName: "boothEditArea"
            text: (page.revision, page.logic ? page.logic.getPrintAreasStr() : "")
            onTapped: { page.closeKeyboard(); page.logic.dealPrintDialog() }
        }
    }
    // Per dish, merging comes after the areas.
    BoothEditField {
        objectName: "boothKitchenFieldMergeAfterArea"
        visible: page.printType === "2"
        width: page.fieldWidth
        labelKey: "merge_same_goods"
        BoothEditDrop {
            objectName: "boothEditMergeAfterArea"
            dataList: page.logic ? page.logic.mergeOptions : []
            shown: (page.revision, page.logic ? page.logic.getmergeSameStr() : "")
            onChosen: function(index) { page.closeKeyboard(); page.logic.mergeSameGoods = String(index) }
        }
    }
    BoothEditField {
        objectName: "boothKitchenFieldLanguage"
        width: page.fieldWidth
        labelKey: "print_bill_language"
        BoothEditDrop {
            objectName: "boothEditLanguage"
            dataList: page.logic ? page.logic.languageNames : []
            shown: (page.revision, page.logic ? page.logic.getStallPrintLanguageStr() : "")
            onChosen: function(index) { page.closeKeyboard(); page.logic.changeStallPrintLanguage(index) }
        }
    }
    BoothEditField {
        objectName: "boothKitchenFieldOrderSource"
        width: page.fieldWidth
        labelKey: "dangKou_orderSource"
        BoothEditBox {
            objectName: "boothEditOrderSource"
            text: (page.revision, page.logic ? page.logic.getOrderSourceStr() : "")
            onTapped: { page.closeKeyboard(); page.logic.dealOrderSourceDialog() }
        }
    }

    lower: Component {
        BoothKitchenEditTick {
            logic: page.logic
            revision: page.revision
        }
    }
}
