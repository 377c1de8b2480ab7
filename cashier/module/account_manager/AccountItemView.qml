import QtQuick
import Cashier.Kit

// One labelled input row of the credit customer form (QtQuick already names a type ItemView): a red "*" before the label when required,
// the label with ":", then the input. `filter` (when given) maps the whole content on every
// change; `edited` reports what the row keeps.
Item {
    id: row
    property string label: ""
    property string hint: ""
    property bool required: false
    property bool obscure: false
    property bool digits: false
    property int maxLength: 32767
    property var filter: null
    property string value: ""
    property real labelWidth: ScreenScale.w(130)
    readonly property alias input: input
    signal edited(string text)

    width: parent ? parent.width : 0
    height: ScreenScale.w(40)

    Row {
        id: labelBox
        width: row.labelWidth
        height: parent.height
        layoutDirection: Qt.RightToLeft
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            visible: row.label.length > 0
            text: row.label + ":"
            size: AppText.Body
            color: Theme.textPrimary
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            visible: row.required
            text: "*"
            size: AppText.Body
            color: Theme.negativeSoft
        }
    }
    Rectangle {
        x: labelBox.width + ScreenScale.w(10)
        width: row.width - x
        height: parent.height
        radius: ScreenScale.w(4)
        color: row.enabled ? Theme.white : Theme.disabledFill
        border.width: 1
        border.color: input.activeFocus ? Theme.accentBright : Theme.borderLight
        AppTextInput {
            id: input
            objectName: row.objectName + "Input"
            anchors { fill: parent; leftMargin: ScreenScale.w(10); rightMargin: ScreenScale.w(10) }
            verticalAlignment: TextInput.AlignVCenter
            maximumLength: row.maxLength
            echoMode: row.obscure ? TextInput.Password : TextInput.Normal
            passwordCharacter: "•"
            inputMethodHints: row.digits ? Qt.ImhDigitsOnly : Qt.ImhNone
            validator: RegularExpressionValidator { regularExpression: row.digits ? /[0-9]*/ : /[\s\S]*/ }
            size: AppText.Body
            color: row.enabled ? Theme.textPrimary : Theme.textPlaceholder
            clip: true
            Component.onCompleted: text = row.value
            onTextEdited: {
                if (typeof row.filter === "function") {
                    const kept = row.filter(text)
                    if (kept !== text)
                        text = kept
                }
                row.edited(text)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                elide: Text.ElideRight
                visible: input.text.length === 0
                text: row.hint
                font: input.font
                color: Theme.textPlaceholder
            }
        }
    }
    onValueChanged: if (input.text !== value) input.text = value
}
