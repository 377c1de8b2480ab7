import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.Login

// The login form: title, mode tabs, store number (first login), phone with its country selector,
// then the password or the SMS code.
Column {
    id: form

    required property var logic
    required property real u
    readonly property var st: logic ? logic.state : null
    property string focusedField: ""
    // The item the country menu stays inside.
    property Item menuBounds: null
    signal fieldFocused(string name)
    signal fieldTapped()
    signal confirmed(string name)

    // The form is built when it comes on screen and rebuilt with the page around it; the login
    // state keeps the texts of each build (a mode switch goes back to them) and takes them again
    // at each of its own rebuilds.
    function rebuilt() {
        if (form.st && form.visible)
            form.st.formBuilt()
    }
    function _onScreenChanged() {
        if (!form.st)
            return
        if (form.visible)
            form.st.formBuilt()
        else
            form.st.formLeft()
    }
    onVisibleChanged: _onScreenChanged()
    onStChanged: _onScreenChanged()
    Component.onCompleted: _onScreenChanged()
    // (The state may already be gone when the page is torn down after its controller.)
    Component.onDestruction: if (form.st && typeof form.st.formLeft === "function") form.st.formLeft()

    function focusField(name) {
        const f = { shopId: shopIdRow, userName: userNameRow, password: passwordRow, code: codeRow }[name]
        if (f && f.visible)
            f.input.forceActiveFocus()
    }

    spacing: 10 * u
    width: 300 * u

    Text {
        objectName: "loginTitle"
        anchors.horizontalCenter: parent.horizontalCenter
        text: form.logic ? form.logic.appName : ""
        font.pixelSize: 16 * form.u
        font.bold: true
        color: Theme.textStrong
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        LoginCustomButton {
            objectName: "accountTab"
            u: form.u
            width: 150 * form.u
            leftTab: true
            isSelected: form.st ? form.st.isAccountLogin : true
            text: qsTrId("accountLogin")
            onTap: form.logic.tapAccountTab()
        }
        LoginCustomButton {
            objectName: "smsTab"
            u: form.u
            width: 150 * form.u
            leftTab: false
            isSelected: form.st ? !form.st.isAccountLogin : false
            text: qsTrId("quickLogin")
            onTap: form.logic.tapSmsTab()
        }
    }
    UserLoginTextField {
        id: shopIdRow
        objectName: "shopIdField"
        u: form.u
        width: form.width
        visible: form.st ? form.st.firstLogin : false
        iconPath: "assets/images/denglu_mendian_icon.png"
        hintText: qsTrId("storeNumberHint")
        digitsOnly: true
        controller: form.st ? form.st.shopIdController : null
        onEdited: t => { form.st.shopIdText = t; form.logic.onShopIdChange(t) }
        onConfirmed: form.confirmed("shopId")
        onTapped: form.fieldTapped()
        onFocused: form.fieldFocused("shopId")
        ClearButton {
            u: form.u
            visible: form.st ? form.st.isShopIdShowClear : false
            onTap: form.logic.clearShopId()
        }
    }
    // The phone row inside the country selector; the open menu shows a second phone row at its
    // top, one that takes no taps and holds no focus.
    AreaSelectView {
        id: areaSelect
        objectName: "areaSelect"
        u: form.u
        bounds: form.menuBounds
        width: form.width
        onSelected: country => form.logic.areaCodeChangeMap(country)
        menuChild: Component {
            UserLoginTextField {
                objectName: "userNameFieldCopy"
                u: form.u
                width: form.width
                acceptsTaps: false
                iconPath: userNameRow.iconPath
                hintText: userNameRow.hintText
                showAreaCode: true
                areaCode: userNameRow.areaCode
                controller: form.st ? form.st.userNameController : null
                ClearButton {
                    u: form.u
                    visible: form.st ? form.st.isUserNameShowClear : false
                }
            }
        }
        UserLoginTextField {
            id: userNameRow
            objectName: "userNameField"
            u: form.u
            width: form.width
            iconPath: form.st && !form.st.isAccountLogin ? "assets/images/denglu_shouji_icon.png" : "assets/images/denglu_zhanghao_icon.png"
            hintText: form.st && !form.st.isAccountLogin ? qsTrId("phoneNumberHint") : qsTrId("accountAndNumberHint")
            digitsOnly: true
            maximumLength: 30
            showAreaCode: true
            areaCode: "+" + (form.st ? form.st.selectedDialCode : "86")
            controller: form.st ? form.st.userNameController : null
            onEdited: t => { form.st.userNameText = t; form.logic.onUserNameChange(t) }
            onConfirmed: form.confirmed("userName")
            onTapped: form.fieldTapped()
            onFocused: form.fieldFocused("userName")
            ClearButton {
                u: form.u
                visible: form.st ? form.st.isUserNameShowClear : false
                onTap: form.logic.clearUserName()
            }
        }
    }
    UserLoginTextField {
        id: passwordRow
        objectName: "passwordField"
        u: form.u
        width: form.width
        visible: form.st ? form.st.isAccountLogin : true
        iconPath: "assets/images/denglu_mima_icon.png"
        hintText: qsTrId("passwordHint")
        obscureText: form.st ? !form.st.isShowPwd : true
        controller: form.st ? form.st.passwordController : null
        onEdited: t => { form.st.passwordText = t; form.logic.onPasswordChange(t) }
        onConfirmed: form.confirmed("password")
        onTapped: form.fieldTapped()
        onFocused: form.fieldFocused("password")
        AppIcon {
            objectName: "eyeButton"
            anchors.verticalCenter: parent.verticalCenter
            u: form.u
            name: form.st && form.st.isShowPwd ? "assets/images/login_display_icon.png" : "assets/images/login_hide_icon.png"
            MouseArea { anchors.fill: parent; onClicked: form.logic.showPsw() }
        }
    }
    UserLoginTextField {
        id: codeRow
        objectName: "codeField"
        u: form.u
        width: form.width
        visible: form.st ? !form.st.isAccountLogin : false
        iconPath: "assets/images/denglu_duanxin_icon.png"
        hintText: qsTrId("SMSVerificationCodeHint")
        digitsOnly: true
        controller: form.st ? form.st.codeController : null
        onEdited: t => { form.st.codeText = t; form.logic.onCodeChange(t) }
        onConfirmed: form.confirmed("code")
        onTapped: form.fieldTapped()
        onFocused: form.fieldFocused("code")
        Text {
            objectName: "smsCodeButton"
            anchors.verticalCenter: parent.verticalCenter
            text: form.st && form.st.isEnable ? qsTrId("getCode") : (form.st ? form.st.autoCodeText : "")
            color: form.st && form.st.isEnable ? Theme.accentVivid : Theme.textSecondary
            font.pixelSize: 9 * form.u
            MouseArea {
                anchors.fill: parent
                enabled: form.st ? form.st.isEnable : false
                onClicked: form.logic.sendSmsCode()
            }
        }
    }
}
