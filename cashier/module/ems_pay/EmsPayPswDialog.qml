import QtQuick
import Cashier.EmsPay
import Cashier.Kit

// The card password: letters, digits and the terminal's signs only, hidden unless the eye is open.
FocusScope {
    id: dialog
    objectName: "emsPayPswDialog"
    implicitWidth: ScreenScale.w(420)
    implicitHeight: column.implicitHeight + ScreenScale.w(20)

    EmsPayPswDialogState { id: psw }
    Component.onCompleted: field.forceActiveFocus()
    Component.onDestruction: field.text = ""

    Column {
        id: column
        x: ScreenScale.w(20)
        width: parent.width - ScreenScale.w(40)
        spacing: ScreenScale.w(16)
        Item {
            width: parent.width
            height: ScreenScale.w(48)
            AppText {
                anchors.centerIn: parent
                text: qsTrId("credit_passwordAuthentication")
                size: 17
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: "emsPayPswClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: Dialogs.closeSelf(dialog)
            }
        }
        Rectangle {
            width: parent.width
            height: ScreenScale.w(48)
            radius: ScreenScale.w(6)
            border.width: 1
            border.color: field.activeFocus ? Theme.accent : Theme.borderLight
            AppTextInput {
                id: field
                objectName: "emsPayPswField"
                anchors { left: parent.left; right: eye.left; leftMargin: ScreenScale.w(12); rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                echoMode: psw.showPassword ? TextInput.Normal : TextInput.Password
                size: AppText.Emphasis
                color: Theme.textDark
                clip: true
                onTextEdited: {
                    const kept = psw.filtered(text)
                    if (kept !== text) {
                        const at = cursorPosition - (text.length - kept.length)
                        text = kept
                        cursorPosition = Math.max(0, at)
                    }
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: field.text === ""
                    text: qsTrId("passwordHint")
                    font: field.font
                    color: Theme.textInputEmpty
                }
            }
            AppIcon {
                id: eye
                objectName: "emsPayPswEye"
                anchors { right: parent.right; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                name: psw.showPassword ? "assets/images/login_display_icon.png" : "assets/images/login_hide_icon.png"
                size: 20
                MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(8); onClicked: psw.toggleShowPassword() }
            }
        }
        DialogButton {
            objectName: "emsPayPswConfirm"
            anchors.horizontalCenter: parent.horizontalCenter
            width: ScreenScale.w(220)
            filled: true
            text: qsTrId("ems_pay_psw_confirm")
            onClicked: psw.confirm(field.text)
        }
    }
}
