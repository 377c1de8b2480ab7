import QtQuick
import Cashier.Kit

// The label stall editor (route "/boothTagEdit"): name, print areas, the one print method (one
// label per portion), bill language and order sources, then the goods of each source and the
// label ticket templates with their copies.
BoothEditPage {
    id: page
    objectName: "boothTagEdit"
    kindKey: "print_labelSlot"

    BoothEditField {
        width: page.fieldWidth
        labelKey: "dangKou_stallsName"
        BoothEditNameInput { controller: page.logic ? page.logic.nameController : null }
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
        labelKey: "dangKou_printingMethod"
        SelectedMenu {
            objectName: "boothEditPrintType"
            anchors.fill: parent
            fieldHeight: parent.height
            fontSize: ScreenScale.w(14)
            textColor: Theme.textPrimary
            menuItems: [qsTrId("dangKou_yiFenYiQie")]
            initialText: qsTrId("dangKou_yiFenYiQie")
            indexAction: function(index) { page.logic.printType = "1" }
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
    BoothEditField {
        width: page.fieldWidth
        labelKey: "dangKou_orderSource"
        BoothEditBox {
            objectName: "boothEditOrderSource"
            text: page.logic ? page.logic.orderSourceStr : ""
            onTapped: { page.closeKeyboard(); page.logic.openOrderSourceDialog() }
        }
    }

    lower: Component {
        BoothTagEditTick {
            logic: page.logic
        }
    }
}
