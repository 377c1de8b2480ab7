import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.Login

// One framed input row of the login card: icon, optional dial-code prefix, divider, input, suffix.
Rectangle {
    id: row

    required property real u
    property string iconPath: ""
    property string hintText: ""
    // The field's text lives in this controller (one of the login state's); the on-screen keyboard
    // and the clear button write there and the input shows it at once.
    property TextEditingController controller: null
    property bool obscureText: false
    property bool digitsOnly: false
    property int maximumLength: 32767
    property bool showAreaCode: false
    property string areaCode: "+86"
    property bool useSystemKeyboard: false
    property bool acceptsTaps: true
    // The trailing control (clear button, eye button, SMS code button).
    default property alias suffix: suffixHolder.data
    readonly property alias input: field

    signal edited(string text)
    signal tapped()
    signal confirmed()
    signal focused()

    implicitHeight: 40 * u
    radius: 4 * u
    border.color: field.activeFocus ? Theme.accentVivid : Theme.borderLoginField
    border.width: 1
    color: Theme.white

    Row {
        id: lead
        anchors.left: parent.left
        anchors.leftMargin: 10 * row.u
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6 * row.u
        AppIcon {
            objectName: "fieldIcon"
            name: row.iconPath
            u: row.u
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "areaCodePrefix"
            visible: row.showAreaCode
            anchors.verticalCenter: parent.verticalCenter
            text: row.areaCode + " ▾"
            color: Theme.textPrimary
            font.pixelSize: 9 * row.u
        }
        Rectangle { width: 1; height: 14 * row.u; color: Theme.borderLoginField; anchors.verticalCenter: parent.verticalCenter }
    }
    TextField {
        id: field
        objectName: "input"
        anchors.left: lead.right
        anchors.leftMargin: 6 * row.u
        anchors.right: suffixHolder.left
        anchors.rightMargin: 4 * row.u
        anchors.verticalCenter: parent.verticalCenter
        enabled: row.acceptsTaps
        background: null
        placeholderText: row.hintText
        font.pixelSize: 10 * row.u
        echoMode: row.obscureText ? TextInput.Password : TextInput.Normal
        maximumLength: row.maximumLength
        validator: row.digitsOnly ? digits : null
        inputMethodHints: row.digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNone
        // The tap that focuses the field only places the cursor: it also brings up the on-screen
        // keyboard, which moves the card under the finger, and a drag from that tap would select.
        // Once focused, dragging selects as usual.
        selectByMouse: activeFocus
        onTextEdited: row.edited(text)
        onPressed: row.tapped()
        onActiveFocusChanged: if (activeFocus) row.focused()
        Keys.onReturnPressed: row.confirmed()
        Keys.onEnterPressed: row.confirmed()
        RegularExpressionValidator { id: digits; regularExpression: /[0-9]*/ }
    }
    TextControllerLink {
        field: field
        controller: row.controller
    }
    Item {
        id: suffixHolder
        anchors.right: parent.right
        anchors.rightMargin: 8 * row.u
        anchors.verticalCenter: parent.verticalCenter
        width: childrenRect.width
        height: parent.height
    }
}
