import QtQuick
import Cashier.Kit

// The credit customer form (add or edit): title with the close mark, name, phone with its dial
// code, limit, the password option with its two rows, then "cancel" and "confirm".
Item {
    id: dialog
    objectName: "addAccounterDialog"
    property QtObject logic: null
    readonly property bool editing: logic ? logic.isEdit : false
    readonly property real rowWidth: width - ScreenScale.w(80)

    width: ScreenScale.w(600)
    height: column.height

    Connections {
        target: dialog.logic
        function onCloseRequested() { Dialogs.closeSelf(dialog) }
    }
    Keys.onEscapePressed: Dialogs.closeSelf(dialog)
    focus: true

    Column {
        id: column
        width: parent.width
        spacing: ScreenScale.w(14)

        Item {
            width: parent.width
            height: ScreenScale.w(56)
            AppText {
                objectName: "addAccounterTitle"
                anchors.left: parent.left
                anchors.leftMargin: ScreenScale.w(24)
                anchors.verticalCenter: parent.verticalCenter
                text: dialog.editing ? qsTrId("edit_account_people") : qsTrId("add_account_people")
                size: AppText.Title
                font.bold: true
                color: Theme.textPrimary
            }
            AppIcon {
                objectName: "addAccounterClose"
                anchors.right: parent.right
                anchors.rightMargin: ScreenScale.w(20)
                anchors.verticalCenter: parent.verticalCenter
                name: "assets/images/closed_icon.png"
                MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: Dialogs.closeSelf(dialog) }
            }
        }

        AccountItemView {
            objectName: "addAccounterName"
            x: ScreenScale.w(20)
            width: dialog.rowWidth
            label: qsTrId("account_debtor")
            hint: qsTrId("please_enter_account_people")
            required: true
            value: dialog.logic ? dialog.logic.name : ""
            onEdited: (text) => dialog.logic.name = text
        }
        MobilePhoneView {
            objectName: "addAccounterMobile"
            x: ScreenScale.w(20)
            width: dialog.rowWidth
            enabled: !dialog.editing
            dialCode: dialog.logic ? dialog.logic.countryDialCode : "86"
            maxLength: dialog.logic ? dialog.logic.phoneNumLength : 11
            number: dialog.logic ? dialog.logic.mobile : ""
            onCountryChosen: (country) => dialog.logic.chooseCountry(country)
            onNumberEdited: (text) => dialog.logic.mobile = text
        }
        AccountItemView {
            objectName: "addAccounterLimit"
            x: ScreenScale.w(20)
            width: dialog.rowWidth
            label: qsTrId("debt_amount")
            hint: qsTrId("please_enter_account_quota")
            required: true
            digits: true
            filter: (text) => dialog.logic.keptLimit(text)
            value: dialog.logic ? dialog.logic.limit : ""
            onEdited: (text) => dialog.logic.limit = text
        }
        Item {
            x: ScreenScale.w(20)
            width: dialog.rowWidth
            height: ScreenScale.w(40)
            AppText {
                id: passwordLabel
                width: ScreenScale.w(130)
                height: parent.height
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                text: qsTrId("password") + ":"
                size: AppText.Body
                color: Theme.textPrimary
            }
            Row {
                x: passwordLabel.width + ScreenScale.w(10)
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenScale.w(8)
                Rectangle {
                    objectName: "addAccounterNeedPassword"
                    readonly property bool checked: dialog.logic ? dialog.logic.needPassword : false
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenScale.w(18)
                    height: width
                    radius: ScreenScale.w(3)
                    color: checked ? Theme.accent : Theme.white
                    border.width: 1
                    border.color: checked ? Theme.accent : Theme.borderGrey
                    AppText {
                        anchors.centerIn: parent
                        visible: parent.checked
                        text: "✓"
                        size: 13
                        color: Theme.white
                    }
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -6
                        onClicked: dialog.logic.setNeedPassword(!parent.checked)
                    }
                }
                AppText {
                    objectName: "addAccounterNeedPasswordText"
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("qiYong")
                    size: AppText.Body
                    color: Theme.textPrimary
                    MouseArea { anchors.fill: parent; onClicked: dialog.logic.toggleNeedPassword() }
                }
            }
        }
        AccountItemView {
            objectName: "addAccounterPassword"
            visible: dialog.logic ? dialog.logic.needPassword : false
            x: ScreenScale.w(20)
            width: dialog.rowWidth
            hint: qsTrId("tips_six_psw")
            obscure: true
            digits: true
            maxLength: 6
            value: dialog.logic ? dialog.logic.password : ""
            onEdited: (text) => dialog.logic.password = text
        }
        AccountItemView {
            objectName: "addAccounterConfirmation"
            visible: dialog.logic ? dialog.logic.needPassword : false
            x: ScreenScale.w(20)
            width: dialog.rowWidth
            hint: qsTrId("please_enter_confirm_password")
            obscure: true
            digits: true
            maxLength: 6
            value: dialog.logic ? dialog.logic.confirmation : ""
            onEdited: (text) => dialog.logic.confirmation = text
        }

        Item {
            width: parent.width
            height: ScreenScale.w(72)
            Row {
                anchors.right: parent.right
                anchors.rightMargin: ScreenScale.w(24)
                anchors.verticalCenter: parent.verticalCenter
                spacing: ScreenScale.w(16)
                DialogButton {
                    objectName: "addAccounterCancel"
                    text: qsTrId("cancel")
                    onClicked: Dialogs.closeSelf(dialog)
                }
                DialogButton {
                    objectName: "addAccounterConfirm"
                    filled: true
                    enabled: dialog.logic ? !dialog.logic.saving : false
                    text: qsTrId("queRen")
                    onClicked: dialog.logic.confirm()
                }
            }
        }
    }
}
