import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// Step 1 of the USB printer page: the name and the layout; an edited printer has no way back to
// the device list.
Item {
    id: step
    objectName: "usbPrinterBaseSet"
    required property AddUsbPrinterLogic logic

    PrinterPageHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        hasBack: !step.logic.isEdit
        title: qsTrId("print_setUpUsbPrinter")
        onBack: step.logic.prevPage()
        onClose: step.logic.close()
    }
    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: bottomBar.top
                  leftMargin: ScreenScale.w(32); rightMargin: ScreenScale.w(32) }
        contentHeight: fields.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Column {
            id: fields
            // A little room at the right, so that the last chip's frame is drawn whole.
            width: scroller.width - ScreenScale.w(2)
            PrinterBaseSetName {
                objectName: "editPrinterName"
                width: parent.width
                onEdited: (text) => step.logic.setNameText(text)
                Component.onCompleted: text = step.logic.nameText
            }
            PrinterPageSettingRows {
                width: parent.width
                logic: step.logic
            }
        }
    }
    PrinterPageSettingsBar {
        id: bottomBar
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        logic: step.logic
    }
}
