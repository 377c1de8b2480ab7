import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// Step 0: how to cable a network printer.
Item {
    id: step
    objectName: "networkPrinterGuide"
    required property AddNetworkPrinterState page

    PrinterPageHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: qsTrId("print_followTheInstructionsToConnectThePrinter")
        onBack: step.page.backToKindChoice()
        onClose: step.page.close()
    }
    Column {
        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: ScreenScale.w(32) }
        spacing: ScreenScale.w(12)
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTrId("print_ethernetGuideTip1")
            font.pixelSize: ScreenScale.w(15)
            color: Theme.textPrimary
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTrId("print_ethernetGuideTip2")
            font.pixelSize: ScreenScale.w(15)
            color: Theme.textPrimary
        }
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/network_printer_guide_pic.png"
            size: 140
        }
        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: LineBreaks.keepKanaWhole(qsTrId("label_value").arg(qsTrId("zhuYiShiXiang")).arg(qsTrId("print_ethernetGuideNote")))
            font.pixelSize: ScreenScale.w(13)
            color: Theme.textHint
        }
    }
    PrinterActionButton {
        objectName: "networkPrinterGuideNext"
        anchors { right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(24) }
        primary: true
        text: qsTrId("nextStep")
        onTapped: step.page.nextPage()
    }
}
