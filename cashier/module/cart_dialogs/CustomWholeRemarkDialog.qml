import QtQuick
import QtQuick.Controls
import Cashier.CartDialogs
import Cashier.Kit

// A free-text remark: a hint, a length limit with its counter, no lone blank, and no empty text.
Rectangle {
    id: root
    objectName: "customWholeRemarkDialog"
    required property string hint
    required property int textLenth
    required property string title

    implicitWidth: ScreenScale.w(450)
    implicitHeight: content.implicitHeight + ScreenScale.w(32)
    radius: ScreenScale.w(8)
    color: Theme.white

    CustomWholeRemarkState {
        id: dialogState
        textLenth: root.textLenth
    }

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(16) }
        spacing: ScreenScale.w(12)
        Item {
            visible: root.title.length > 0
            width: parent.width
            height: visible ? ScreenScale.w(28) : 0
            Text {
                objectName: "customRemarkTitle"
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                text: root.title
                font.pixelSize: ScreenScale.w(16)
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: "customRemarkClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: dialogState.cancel(root)
            }
        }
        Rectangle {
            width: parent.width
            height: ScreenScale.w(96)
            radius: ScreenScale.w(4)
            border.width: 1
            border.color: Theme.borderInput
            TextArea {
                id: field
                objectName: "customRemarkField"
                anchors { left: parent.left; right: parent.right; top: parent.top; bottom: counter.top; margins: ScreenScale.w(4) }
                wrapMode: TextEdit.Wrap
                placeholderText: qsTrId(root.hint)
                placeholderTextColor: Theme.textPlaceholder
                background: null
                font.pixelSize: ScreenScale.w(14)
                onTextChanged: {
                    const kept = dialogState.edited(text)
                    if (kept !== text) {
                        const at = Math.min(cursorPosition, kept.length)
                        text = kept
                        cursorPosition = at
                    }
                }
                Component.onCompleted: forceActiveFocus()
            }
            Text {
                id: counter
                objectName: "customRemarkCounter"
                anchors { right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(6) }
                text: field.text.length + "/" + dialogState.textLenth
                font.pixelSize: ScreenScale.w(12)
                color: Theme.textHint
            }
        }
        Row {
            anchors.right: parent.right
            spacing: ScreenScale.w(12)
            DialogButton { objectName: "customRemarkCancel"; text: qsTrId("cancel"); onClicked: dialogState.cancel(root) }
            DialogButton { objectName: "customRemarkConfirm"; filled: true; text: qsTrId("determine"); onClicked: dialogState.confirm(field.text, root) }
        }
    }
}
