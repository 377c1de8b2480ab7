import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// The IP address row of the network printer form, on the form's held address.
Item {
    id: row
    required property PrinterFormState form
    implicitHeight: ScreenScale.w(56)

    Text {
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        textFormat: Text.StyledText
        text: "<font color='" + Theme.negativeBright + "'>* </font>" + qsTrId("print_IPAddress") + ":"
        font.pixelSize: ScreenScale.w(16)
        color: Theme.textPrimary
    }
    IpItemWidget {
        id: boxes
        namePrefix: "printerBaseSetIp"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        onEdited: (ip) => row.form.setIp(ip)
        Component.onCompleted: show(row.form.ipParts)
        Connections {
            target: row.form
            // An address set elsewhere (a loaded printer, the other address entry) shows here.
            function onChanged() {
                const parts = row.form.ipParts
                if (parts.length === 4 && boxes.joined() !== row.form.ip)
                    boxes.show(parts)
            }
        }
    }
}
