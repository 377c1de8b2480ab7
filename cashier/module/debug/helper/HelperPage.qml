import QtQuick
import Cashier.Kit
import Cashier.Debug

// The toolbox ("/helper", opened from the login page): the HTTP-DNS and certificate switches,
// each stored for the next start once confirmed, which ends the program. Back (or Esc) returns to
// the login page.
Item {
    id: page
    objectName: "helperPage"

    readonly property var logic: Controllers.find("HelperPageLogic")

    focus: true
    Keys.onEscapePressed: page.logic.back()
    Component.onCompleted: forceActiveFocus()

    Rectangle {
        anchors.fill: parent
        color: Theme.white
    }
    DebugTitleBar {
        id: titleBar
        objectName: "helperTitleBar"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: "工具箱"
        onBack: page.logic.back()
    }
    Column {
        anchors { left: parent.left; right: parent.right; top: titleBar.bottom }
        HelperSwitchRow {
            objectName: "httpDnsItem"
            switchName: "httpDnsItemSwitch"
            width: parent.width
            title: "开启HTTPDNS 直连 "
            explanation: "店内网络正常,但无法登陆程序,登陆提示:您的网络已断开连接，请检查网络!请开启HTTPDNS 直连"
            value: page.logic ? page.logic.useHttpDns : false
            onToggleAsked: value => page.logic.changeHttpDns(value)
        }
        HelperSwitchRow {
            objectName: "httpCertificateItem"
            switchName: "httpCertificateItemSwitch"
            width: parent.width
            title: "开启 Windows 证书校验"
            explanation: "店内网络正常,图片正常配置,但无法展示!请关闭Windows证书校验"
            value: page.logic ? page.logic.useCertification : true
            onToggleAsked: value => page.logic.changeCertification(value)
        }
    }
}
