import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.SellingCore

// The authorisation of one guarded operation by another staff member: account and password, or
// phone number and SMS code. The controller (StaffPermissionViewModel) closes the dialog.
Rectangle {
    id: root
    objectName: "staffPermissionView"
    property QtObject logic: null
    readonly property bool sms: logic ? logic.isSmsMode : false

    implicitWidth: ScreenScale.w(340)
    implicitHeight: column.implicitHeight + ScreenScale.w(40)
    radius: ScreenScale.w(8)
    color: Theme.white

    DialogCloseMark {
        objectName: "staffPermissionClose"
        anchors { right: parent.right; top: parent.top; margins: ScreenScale.w(14) }
        width: ScreenScale.w(14)
        height: ScreenScale.w(14)
        onTapped: root.logic.close()
    }

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(20) }
        spacing: ScreenScale.w(12)

        Text {
            objectName: "staffPermissionTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("account_authorization_title")
            font.pixelSize: ScreenScale.w(15)
            font.bold: true
            color: Theme.textStrong
        }
        Text {
            objectName: "staffPermissionTips"
            width: parent.width
            wrapMode: Text.Wrap
            text: root.logic ? root.logic.tipText : ""
            font.pixelSize: ScreenScale.w(10)
            color: Theme.textSecondary
        }
        Row {
            width: parent.width
            StaffPermissionCustomButtonLeft {
                objectName: "accountPasswordTab"
                width: parent.width / 2
                height: ScreenScale.w(30)
                isSelected: !root.sms
                text: qsTrId("account_authorization_account_password_login_title")
                onTap: root.logic.tapTab(false)
            }
            StaffPermissionCustomButtonRight {
                objectName: "smsCodeTab"
                width: parent.width / 2
                height: ScreenScale.w(30)
                isSelected: root.sms
                text: qsTrId("account_authorization_sms_code_login_title")
                onTap: root.logic.tapTab(true)
            }
        }
        AreaSelectViewNew {
            id: area
            objectName: "areaSelectViewNew"
            width: parent.width
            row: userNameRow
            onSelected: country => root.logic.areaCodeChangeMap(country)
            StaffPermissionTextField {
                id: userNameRow
                objectName: "staffUserNameField"
                width: area.width
                iconPath: root.sms ? "assets/images/denglu_shouji_icon.png" : "assets/images/denglu_zhanghao_icon.png"
                hintText: root.sms ? qsTrId("phoneNumberHint") : qsTrId("accountAndNumberHint")
                digitsOnly: true
                maximumLength: 30
                showPrefix: true
                prefixText: "+" + (root.logic ? root.logic.dialCode : "86")
                autofocus: true
                controller: root.logic ? root.logic.userNameController : null
                onEdited: t => { root.logic.userNameController.text = t; root.logic.onUserNameChange(t) }
                AppIcon {
                    objectName: "staffClearButton"
                    visible: root.logic ? root.logic.isShowClear : false
                    anchors.verticalCenter: parent.verticalCenter
                    width: ScreenScale.w(12)
                    height: ScreenScale.w(12)
                    name: "assets/images/login_empty_icon.png"
                    MouseArea { anchors.fill: parent; onClicked: root.logic.clearUserName() }
                }
            }
        }
        StaffPermissionTextField {
            id: passwordRow
            objectName: "staffPasswordField"
            width: parent.width
            visible: !root.sms
            iconPath: "assets/images/denglu_mima_icon.png"
            hintText: qsTrId("passwordHint")
            obscureText: root.logic ? !root.logic.isShowPwd : true
            controller: root.logic ? root.logic.passwordController : null
            onEdited: t => { root.logic.passwordController.text = t }
            AppIcon {
                objectName: "staffEyeButton"
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenScale.w(12)
                height: ScreenScale.w(12)
                name: root.logic && root.logic.isShowPwd ? "assets/images/login_display_icon.png" : "assets/images/login_hide_icon.png"
                MouseArea { anchors.fill: parent; onClicked: root.logic.changeShowPwd() }
            }
        }
        StaffPermissionTextField {
            id: codeRow
            objectName: "staffSmsCodeField"
            width: parent.width
            visible: root.sms
            iconPath: "assets/images/denglu_duanxin_icon.png"
            hintText: qsTrId("SMSVerificationCodeHint")
            digitsOnly: true
            controller: root.logic ? root.logic.smsCodeController : null
            onEdited: t => { root.logic.smsCodeController.text = t }
            Text {
                objectName: "staffGetCode"
                anchors.verticalCenter: parent.verticalCenter
                readonly property bool tappable: root.logic ? root.logic.sendMsgIsEnable : false
                text: root.logic ? root.logic.autoCodeText : ""
                color: tappable ? Theme.accentVivid : Theme.textHint
                font.pixelSize: ScreenScale.w(9)
                MouseArea {
                    anchors.fill: parent
                    enabled: parent.tappable
                    onClicked: root.logic.sendSmsCode()
                }
            }
        }
        Rectangle {
            objectName: "staffPermissionConfirm"
            width: parent.width
            height: ScreenScale.w(34)
            radius: ScreenScale.w(4)
            color: Theme.accentVivid
            Text {
                anchors.centerIn: parent
                text: qsTrId("account_authorization_button_title")
                color: Theme.white
                font.pixelSize: ScreenScale.w(11)
            }
            MouseArea { anchors.fill: parent; onClicked: root.logic.confirm() }
        }
    }
}
