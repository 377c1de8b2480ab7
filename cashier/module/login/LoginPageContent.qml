import QtQuick
import QtQuick.Controls
import Cashier

// The centre of the login page: the login form or the remembered-user view on a card, with the
// shop bar and the version line, and the keyboard's confirm order through the fields.
Item {
    id: content

    required property var logic
    required property real u
    readonly property var st: logic ? logic.state : null
    readonly property bool showForm: st ? st.showsLoginForm : true
    property string currentField: ""

    function submitLogin() {
        content.forceActiveFocus()
        if (content.logic)
            content.logic.login()
    }
    function onKeyboardConfirm(field) {
        const next = content.logic ? content.logic.confirmTarget(field) : ""
        if (next === "submit")
            submitLogin()
        else if (next !== "")
            form.focusField(next)
    }

    Rectangle {
        id: card
        objectName: "loginCard"
        anchors.centerIn: parent
        width: 360 * content.u
        height: column.implicitHeight + 80 * content.u
        radius: 8 * content.u
        color: "white"

        // The shop bar: not during the first login.
        Item {
            id: shopBar
            objectName: "shopBar"
            visible: content.st ? !content.st.firstLogin : false
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.margins: 10 * content.u
            height: 16 * content.u
            Row {
                spacing: 6 * content.u
                Text { objectName: "shopName"; text: content.logic ? content.logic.storedShopName : ""; font.pixelSize: 8 * content.u; color: "#666666" }
                Rectangle { width: 1; height: 10 * content.u; color: "#DDDDDD" }
                Text { objectName: "shopIdText"; text: content.logic ? content.logic.storedShopId : ""; font.pixelSize: 8 * content.u; color: "#666666" }
            }
            Text {
                objectName: "unbindStore"
                anchors.right: parent.right
                text: qsTrId("unbindStore")
                color: "#2F6BFF"
                font.pixelSize: 8 * content.u
                MouseArea { anchors.fill: parent; onClicked: content.logic.unbindStore() }
            }
        }

        Column {
            id: column
            anchors.centerIn: parent
            spacing: 14 * content.u
            UserLoginForm {
                id: form
                objectName: "userLoginForm"
                visible: content.showForm
                logic: content.logic
                u: content.u
                onFieldFocused: name => content.currentField = name
                onConfirmed: name => content.onKeyboardConfirm(name)
            }
            Button {
                objectName: "loginButton"
                visible: content.showForm
                width: 300 * content.u
                height: 36 * content.u
                text: qsTrId("logIn")
                font.pixelSize: 11 * content.u
                onClicked: content.submitLogin()
            }
            LoginRememberWithKeyboard {
                id: remember
                objectName: "loginRemember"
                visible: !content.showForm
                width: 300 * content.u
                logic: content.logic
                u: content.u
                onLogin: content.submitLogin()
                onFieldFocused: name => content.currentField = name
                onConfirmed: name => content.onKeyboardConfirm(name)
            }
        }

        Text {
            objectName: "versionLine"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 8 * content.u
            anchors.horizontalCenter: parent.horizontalCenter
            text: content.logic ? content.logic.versionText : ""
            font.pixelSize: 7 * content.u
            color: "#AAAAAA"
        }
    }
}
