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
    // The print method by its place among the three; a stored code that is none of them shows the
    // whole order's fields, as its label is the whole order's.
    readonly property int methodIndex: logic ? logic.printTypeIndex : 0
    readonly property bool wholeOrder: methodIndex !== 1 && methodIndex !== 2
    readonly property bool perDish: methodIndex === 2

    BoothEditField {
        width: page.fieldWidth
        labelKey: "dangKou_stallsName"
        BoothEditNameInput { controller: page.logic ? page.logic.nameController : null }
    }
    BoothEditField {
        width: page.fieldWidth
        labelKey: "dangKou_printingMethod"
        SelectedMenu {
            id: printTypeMenu
            objectName: "boothEditPrintType"
            anchors.fill: parent
            fieldHeight: parent.height
            fontSize: ScreenScale.w(14)
            textColor: Theme.textPrimary
            menuItems: page.logic ? page.logic.printTypeOptions : []
            controller: page.logic ? page.logic.printController : null
            initialText: page.logic ? page.logic.printTypeStr : ""
            indexAction: function(index) { page.closeKeyboard(); page.logic.changeprintType(index) }
            // Each load makes the controller anew; the shown text follows the stored method.
            onControllerChanged: if (controller) controller.attach(printTypeMenu)
            Binding on shownText { value: page.logic ? page.logic.printTypeStr : "" }
        }
    }
    BoothEditField {
        objectName: "boothKitchenFieldSort"
        visible: page.wholeOrder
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
        objectName: "boothKitchenFieldShowGoods"
        visible: page.wholeOrder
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
        objectName: "boothKitchenFieldMerge"
        visible: page.wholeOrder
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
        objectName: "boothKitchenFieldArea"
        width: page.fieldWidth
        labelKey: "print_printArea"
        BoothEditBox {
            objectName: "boothEditArea"
            text: page.logic ? page.logic.printAreasStr : ""
            onTapped: { page.closeKeyboard(); page.logic.openPrintDialog() }
        }
    }
    // Per dish, merging comes after the areas.
    BoothEditField {
        objectName: "boothKitchenFieldMergeAfterArea"
        visible: page.perDish
        width: page.fieldWidth
        labelKey: "merge_same_goods"
        BoothEditDrop {
            objectName: "boothEditMergeAfterArea"
            dataList: page.logic ? page.logic.mergeOptions : []
            shown: page.logic ? page.logic.mergeSameStr : ""
            onChosen: function(index) { page.closeKeyboard(); page.logic.changeMergeSameGoods(index) }
        }
    }
    BoothEditField {
        objectName: "boothKitchenFieldLanguage"
        width: page.fieldWidth
        labelKey: "print_bill_language"
        BoothEditDrop {
            objectName: "boothEditLanguage"
            dataList: page.logic ? page.logic.languageNames : []
            shown: page.logic ? page.logic.stallPrintLanguageStr : ""
            onChosen: function(index) { page.closeKeyboard(); page.logic.changeStallPrintLanguage(index) }
        }
    }
    BoothEditField {
        objectName: "boothKitchenFieldOrderSource"
        width: page.fieldWidth
        labelKey: "dangKou_orderSource"
        BoothEditBox {
            objectName: "boothEditOrderSource"
            text: page.logic ? page.logic.orderSourceStr : ""
            onTapped: { page.closeKeyboard(); page.logic.openOrderSourceDialog() }
        }
    }

    lower: Component {
        BoothKitchenEditTick {
            logic: page.logic
        }
    }
}
