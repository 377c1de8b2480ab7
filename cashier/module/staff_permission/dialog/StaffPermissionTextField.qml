import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.SellingCore

// One input row of the authorisation dialog: icon, optional dial-code prefix with its arrow, a
// thin divider, the input with its hint, and the trailing control.
Rectangle {
    id: row

    property string iconPath: ""
    property string hintText: ""
    property TextEditingController controller: null
    property bool obscureText: false
    property bool digitsOnly: false
    property int maximumLength: 32767
    property bool showPrefix: false
    property string prefixText: "+86"
    property bool autofocus: false
    default property alias suffix: suffixHolder.data
    readonly property alias input: field

    signal edited(string text)
    signal leadTapped()

    implicitHeight: ScreenScale.w(36)
    radius: ScreenScale.w(4)
    border.color: field.activeFocus ? Theme.accentVivid : Theme.borderLoginField
    border.width: 1
    color: Theme.white

    Row {
        id: lead
        objectName: "fieldLead"
        anchors.left: parent.left
        anchors.leftMargin: ScreenScale.w(10)
        anchors.verticalCenter: parent.verticalCenter
        spacing: ScreenScale.w(6)
        AppIcon {
            objectName: "fieldIcon"
            width: ScreenScale.w(12)
            height: ScreenScale.w(12)
            name: row.iconPath
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "prefixText"
            visible: row.showPrefix
            anchors.verticalCenter: parent.verticalCenter
            text: row.prefixText + " ▾"
            color: Theme.textPrimary
            font.pixelSize: ScreenScale.w(9)
        }
        Rectangle { width: 1; height: ScreenScale.w(14); color: Theme.borderLoginField; anchors.verticalCenter: parent.verticalCenter }
    }
    // The icon and the prefix belong to the row, not to the input.
    MouseArea {
        anchors.fill: lead
        onClicked: row.leadTapped()
    }
    TextField {
        id: field
        objectName: "input"
        anchors.left: lead.right
        anchors.leftMargin: ScreenScale.w(6)
        anchors.right: suffixHolder.left
        anchors.rightMargin: ScreenScale.w(4)
        anchors.verticalCenter: parent.verticalCenter
        background: null
        placeholderText: row.hintText
        font.pixelSize: ScreenScale.w(10)
        echoMode: row.obscureText ? TextInput.Password : TextInput.Normal
        maximumLength: row.maximumLength
        validator: row.digitsOnly ? digits : null
        inputMethodHints: row.digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNone
        onTextEdited: row.edited(text)
        RegularExpressionValidator { id: digits; regularExpression: /[0-9]*/ }
        Component.onCompleted: if (row.autofocus) forceActiveFocus()
    }
    TextControllerLink {
        field: field
        controller: row.controller
    }
    Item {
        id: suffixHolder
        anchors.right: parent.right
        anchors.rightMargin: ScreenScale.w(8)
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: parent.height
    }
}
