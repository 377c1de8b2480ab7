import QtQuick
import QtQuick.Controls
import Cashier.Kit

// Free text of at most 300 characters for a ticket's custom text element. Confirm closes with the
// text (the empty text when the field is empty); cancel and the close mark close without one.
Item {
    id: root
    objectName: "customTextDialog"
    required property string initialText
    readonly property int maxLength: 300
    implicitWidth: ScreenScale.w(520)
    implicitHeight: ScreenScale.w(360)

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: ScreenScale.w(52)
        Text {
            anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            text: qsTrId("custom_text")
            font.pixelSize: ScreenScale.w(16)
            font.bold: true
            color: Theme.textDark
        }
        DialogCloseMark {
            objectName: "customTextClose"
            anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            size: 16
            onTapped: Dialogs.closeAfterInputReset(root)
        }
    }
    Rectangle {
        id: box
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: buttons.top; margins: ScreenScale.w(20) }
        border.color: Theme.borderInput
        radius: ScreenScale.w(4)
        TextArea {
            id: field
            objectName: "customTextField"
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: counter.top; margins: ScreenScale.w(6) }
            wrapMode: TextEdit.Wrap
            placeholderText: qsTrId("input_custom_text")
            placeholderTextColor: Theme.textHint
            background: null
            font.pixelSize: ScreenScale.w(14)
            text: root.initialText
            onTextChanged: {
                if (text.length > root.maxLength) {
                    const at = Math.min(cursorPosition, root.maxLength)
                    text = Dialogs.clip(text, root.maxLength)
                    cursorPosition = at
                }
            }
            // Done (Enter) only takes the focus away from the field.
            Keys.onReturnPressed: field.focus = false
            Keys.onEnterPressed: field.focus = false
            Component.onCompleted: forceActiveFocus()
        }
        Text {
            id: counter
            objectName: "customTextCounter"
            anchors { right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(8) }
            text: field.text.length + "/" + root.maxLength
            font.pixelSize: ScreenScale.w(12)
            color: Theme.textHint
        }
    }
    Row {
        id: buttons
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: ScreenScale.w(50)
        DialogButton {
            objectName: "customTextCancel"
            width: parent.width / 2
            height: parent.height
            outlined: false
            // The two halves meet the card's rounded bottom corners.
            radius: ScreenScale.w(8)
            squareTop: true
            squareRight: true
            text: qsTrId("cancel")
            onClicked: Dialogs.closeAfterInputReset(root)
        }
        DialogButton {
            objectName: "customTextConfirm"
            width: parent.width / 2
            height: parent.height
            filled: true
            radius: ScreenScale.w(8)
            squareTop: true
            squareLeft: true
            text: qsTrId("determine")
            onClicked: Dialogs.closeAfterInputReset(root, field.text)
        }
    }
}
