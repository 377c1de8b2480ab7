import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.UserInfo

// The change-password dialog: the current password and the new one twice (the new ones with an
// eye that shows them in clear), the rule, "cancel" and "determine". A tap outside does not close
// it; it closes itself once the server has changed the password.
FocusScope {
    id: dialog
    objectName: "changePswDialog"
    required property ChangePswDialogLogic logic

    width: ScreenScale.w(440)
    height: column.height

    function closeKeyboard() {
        const window = dialog.Window.window
        const editing = window ? window.activeFocusItem : null
        if (editing && editing.cursorPosition !== undefined)
            editing.focus = false
    }

    Connections {
        target: dialog.logic
        function onCloseRequested() { Dialogs.closeSelf(dialog) }
    }
    // A tap beside the inputs closes the keyboard.
    MouseArea { anchors.fill: parent; onClicked: dialog.closeKeyboard() }

    component PasswordRow: Column {
        id: row
        property string key: ""
        property string value: ""
        property bool shown: false
        property bool hasEye: false
        property bool filtered: false
        signal edited(string text)
        signal eyeTapped()
        property alias field: input
        width: parent.width
        spacing: ScreenScale.w(8)
        AppText {
            text: qsTrId(row.key)
            size: AppText.Body
            color: Theme.textPrimary
        }
        Rectangle {
            width: parent.width
            height: ScreenScale.w(40)
            radius: ScreenScale.w(4)
            border.width: 1
            border.color: input.activeFocus ? Theme.accent : Theme.borderLight
            color: Theme.white
            AppTextField {
                id: input
                objectName: row.objectName + "Field"
                anchors { left: parent.left; right: eye.left; verticalCenter: parent.verticalCenter }
                anchors.leftMargin: ScreenScale.w(12)
                background: null
                padding: 0
                placeholderText: qsTrId(row.key)
                placeholderTextColor: Theme.textHint
                color: Theme.textPrimary
                size: AppText.Body
                echoMode: row.shown ? TextInput.Normal : TextInput.Password
                text: row.value
                onTextEdited: {
                    row.edited(text)
                    // A dropped character leaves the field as it was.
                    if (text !== row.value) {
                        const at = Math.max(0, cursorPosition - (text.length - row.value.length))
                        text = row.value
                        cursorPosition = Math.min(at, text.length)
                    }
                }
            }
            Item {
                id: eye
                objectName: row.objectName + "Eye"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: row.hasEye ? ScreenScale.w(40) : ScreenScale.w(12)
                height: parent.height
                visible: row.hasEye
                AppIcon {
                    anchors.centerIn: parent
                    name: row.shown ? "assets/images/login_display_icon.png" : "assets/images/login_hide_icon.png"
                }
                MouseArea { anchors.fill: parent; onClicked: row.eyeTapped() }
            }
        }
    }

    Column {
        id: column
        width: parent.width
        Item {
            width: parent.width
            height: ScreenScale.w(56)
            AppText {
                objectName: "changePswTitle"
                anchors.centerIn: parent
                text: qsTrId("dialog_editPassword")
                size: AppText.Emphasis
                font.bold: true
                color: Theme.textPrimary
            }
        }
        Column {
            x: ScreenScale.w(24)
            width: parent.width - ScreenScale.w(48)
            spacing: ScreenScale.w(14)
            PasswordRow {
                objectName: "currentPwd"
                key: "dialog_currentPassword"
                value: dialog.logic ? dialog.logic.currentPwd : ""
                onEdited: (text) => { if (dialog.logic) dialog.logic.currentPwd = text }
            }
            PasswordRow {
                objectName: "newPwd"
                key: "dialog_newPassword"
                hasEye: true
                shown: dialog.logic ? dialog.logic.newPwdVisible : false
                value: dialog.logic ? dialog.logic.newPwd : ""
                onEdited: (text) => { if (dialog.logic) dialog.logic.newPwd = text }
                onEyeTapped: if (dialog.logic) dialog.logic.showNewPwd()
            }
            PasswordRow {
                objectName: "verifyNewPwd"
                key: "dialog_makeSureNewPassword"
                hasEye: true
                shown: dialog.logic ? dialog.logic.verifyNewPwdVisible : false
                value: dialog.logic ? dialog.logic.verifyNewPwd : ""
                onEdited: (text) => { if (dialog.logic) dialog.logic.verifyNewPwd = text }
                onEyeTapped: if (dialog.logic) dialog.logic.showVerifyNewPwd()
            }
            AppText {
                objectName: "changePswRules"
                width: parent.width
                wrapMode: Text.Wrap
                text: qsTrId("dialog_passwordRules")
                size: AppText.Caption
                color: Theme.textHint
            }
        }
        Item { width: 1; height: ScreenScale.w(20) }
        Row {
            x: ScreenScale.w(24)
            width: parent.width - ScreenScale.w(48)
            spacing: ScreenScale.w(16)
            Rectangle {
                objectName: "changePswCancel"
                readonly property bool dialogCancel: true
                function tapped() { Dialogs.closeSelf(dialog) }
                width: (parent.width - parent.spacing) / 2
                height: ScreenScale.w(40)
                radius: ScreenScale.w(4)
                border.width: 1
                border.color: Theme.borderLight
                color: Theme.white
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId("cancel")
                    size: AppText.Body
                    color: Theme.textPrimary
                }
                MouseArea { anchors.fill: parent; onClicked: parent.tapped() }
            }
            Rectangle {
                objectName: "changePswDetermine"
                width: (parent.width - parent.spacing) / 2
                height: ScreenScale.w(40)
                radius: ScreenScale.w(4)
                color: Theme.accent
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId("determine")
                    size: AppText.Body
                    color: Theme.white
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        dialog.closeKeyboard()
                        if (dialog.logic)
                            dialog.logic.updatePwd()
                    }
                }
            }
        }
        Item { width: 1; height: ScreenScale.w(20) }
    }
}
