import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// Step 0: how to plug in a USB printer, and the printers this machine sees, one to choose.
Item {
    id: step
    objectName: "usbPrinterGuide"
    required property AddUsbPrinterLogic logic

    Component.onCompleted: step.logic.loadDevices()

    PrinterPageHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: qsTrId("print_followTheInstructionsToConnectThePrinter")
        onBack: step.logic.backToKindChoice()
        onClose: step.logic.close()
    }
    AppIcon {
        id: picture
        anchors { left: parent.left; top: header.bottom; leftMargin: ScreenScale.w(32); topMargin: ScreenScale.w(24) }
        name: "assets/images/usb_printer_guide_pic.png"
        size: 140
    }
    Column {
        anchors { left: picture.right; right: parent.right; top: header.bottom; bottom: nextBtn.top
                  leftMargin: ScreenScale.w(24); rightMargin: ScreenScale.w(32); topMargin: ScreenScale.w(24)
                  bottomMargin: ScreenScale.w(16) }
        spacing: ScreenScale.w(16)
        Text {
            id: hint
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTrId("print_usbGuideTip")
            font.pixelSize: ScreenScale.w(15)
            color: Theme.textPrimary
        }
        UsbDeviceList {
            width: parent.width
            height: parent.height - hint.height - parent.spacing
            logic: step.logic
        }
    }
    PrinterActionButton {
        id: nextBtn
        objectName: "usbPrinterGuideNext"
        anchors { right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(24) }
        primary: true
        text: qsTrId("nextStep")
        onTapped: step.logic.nextFromGuide()
    }
}
