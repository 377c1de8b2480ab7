import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// Step 1: how to read the printer's address, and the address entry.
Item {
    id: step
    objectName: "networkPrinterGuideIpSettings"
    required property AddNetworkPrinterState page
    required property PrinterFormState form

    PrinterPageHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: qsTrId("print_followTheInstructionsToConnectThePrinter")
        onBack: step.page.previousPage()
        onClose: step.page.close()
    }
    Row {
        id: guide
        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: ScreenScale.w(32) }
        spacing: ScreenScale.w(24)
        AppIcon {
            name: "assets/images/network_printer_guide_ip_settings_pic.png"
            size: 140
        }
        Column {
            width: guide.width - ScreenScale.w(140) - guide.spacing
            spacing: ScreenScale.w(8)
            Text {
                width: parent.width; wrapMode: Text.WordWrap
                text: qsTrId("print_ethernetGuideIPTip1")
                font.pixelSize: ScreenScale.w(15); font.bold: true
                color: Theme.accent
            }
            Text {
                width: parent.width; wrapMode: Text.WordWrap
                text: qsTrId("print_ethernetGuideIPTip2")
                font.pixelSize: ScreenScale.w(15)
                color: Theme.textPrimary
            }
            Text {
                width: parent.width; wrapMode: Text.WordWrap
                text: qsTrId("print_ethernetGuideIPTip3")
                font.pixelSize: ScreenScale.w(15)
                color: Theme.textPrimary
            }
            Text {
                width: parent.width; wrapMode: Text.WordWrap
                text: qsTrId("print_ethernetGuideIPNote1")
                font.pixelSize: ScreenScale.w(13)
                color: Theme.textHint
            }
            Text {
                width: parent.width; wrapMode: Text.WordWrap
                text: qsTrId("print_ethernetGuideIPNote2")
                font.pixelSize: ScreenScale.w(13)
                color: Theme.textHint
            }
        }
    }
    // IpTextField: the address entry, showing an address set elsewhere.
    IpItemWidget {
        id: ipTextField
        objectName: "ipTextField"
        namePrefix: "ipTextField"
        anchors { horizontalCenter: parent.horizontalCenter; top: guide.bottom; topMargin: ScreenScale.w(28) }
        onEdited: (ip) => step.form.setIp(ip)
        Component.onCompleted: if (step.form.ipParts.length === 4) show(step.form.ipParts)
        Connections {
            target: step.form
            // An address set elsewhere (a loaded printer, the other address entry) shows here.
            function onChanged() {
                const parts = step.form.ipParts
                if (parts.length === 4 && ipTextField.joined() !== step.form.ip)
                    ipTextField.show(parts)
            }
        }
    }
    PrinterActionButton {
        objectName: "networkPrinterIpNext"
        anchors { right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(24) }
        primary: true
        text: qsTrId("nextStep")
        onTapped: step.page.nextFromIp()
    }
}
