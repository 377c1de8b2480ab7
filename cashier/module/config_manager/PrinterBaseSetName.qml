import QtQuick
import Cashier.Kit

// A required text row of a printer form: the red mark, the label, and a right-aligned field
// without a frame. The typed text goes to the host through `edited`.
Item {
    id: row
    property string label: qsTrId("print_printerName") + ":"
    property string hint: qsTrId("print_printerNameHint")
    property alias text: field.text
    property alias field: field
    signal edited(string text)

    implicitHeight: ScreenScale.w(56)

    Text {
        id: labelText
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        textFormat: Text.StyledText
        text: "<font color='" + Theme.negativeBright + "'>* </font>" + row.label
        font.pixelSize: ScreenScale.w(16)
        color: Theme.textPrimary
    }
    TextInput {
        id: field
        objectName: "printerBaseSetNameField"
        anchors { left: labelText.right; leftMargin: ScreenScale.w(16); right: parent.right; verticalCenter: parent.verticalCenter }
        horizontalAlignment: TextInput.AlignRight
        font.pixelSize: ScreenScale.w(16)
        color: Theme.textPrimary
        clip: true
        inputMethodHints: Qt.ImhNone
        onTextEdited: row.edited(text)
        Text {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            visible: field.text === ""
            text: row.hint
            font.pixelSize: ScreenScale.w(16)
            color: Theme.textPlaceholder
        }
    }
}
