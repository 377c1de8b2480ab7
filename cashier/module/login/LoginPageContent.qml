import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.Login

// The centre of the login page: the login form or the remembered-user view on a card, with the
// shop bar and the version line, and the keyboard's confirm order through the fields.
Item {
    id: content

    required property var logic
    required property real u
    readonly property var st: logic ? logic.state : null
    readonly property bool showForm: st ? st.showsLoginForm : true
    // The field the on-screen keyboard types into and its text controller.
    property string currentField: ""
    property var currentController: null
    readonly property bool keyboardShown: KeyboardProviders.visibility.isVisible
                                         && !KeyboardProviders.useSystemKeyboard.state
                                         && content.currentField !== "" && content.currentController !== null

    // A field taking the focus and the keyboard coming or going rebuild the page, the form with it.
    onCurrentFieldChanged: form.rebuilt()

    function controllerOf(name) {
        if (!content.st)
            return null
        return {
            shopId: content.st.shopIdController,
            userName: content.st.userNameController,
            password: content.st.passwordController,
            code: content.st.codeController,
            rememberPassword: content.st.rememberPasswordController
        }[name] || null
    }
    // A field gained the focus: the keyboard types into it from now on.
    function onFieldFocused(name) {
        const previous = content.currentField
        content.currentField = name
        content.currentController = controllerOf(name)
        if (KeyboardProviders.useSystemKeyboard.state && previous !== "" && previous !== name)
            KeyboardProviders.useSystemKeyboard.setUseSystemKeyboard()
        Qt.inputMethod.hide()
        KeyboardProviders.visibility.show()
    }
    // A field was tapped: typing goes to the on-screen keyboard again.
    function onFieldTap() {
        KeyboardProviders.useSystemKeyboard.setUseSystemKeyboard()
        Qt.inputMethod.hide()
        if (content.currentField !== "")
            KeyboardProviders.visibility.show()
    }
    function onKeyboardCollapse() {
        KeyboardProviders.visibility.hide()
        content.forceActiveFocus()
    }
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


    // The centre takes the height the keyboard leaves free and scrolls when the card is taller.
    Flickable {
        id: centre
        objectName: "loginCentre"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: keyboard.visible ? keyboard.top : parent.bottom
        contentWidth: width
        contentHeight: Math.max(height, card.height + 40 * content.u)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

    Rectangle {
        id: card
        objectName: "loginCard"
        anchors.centerIn: parent
        width: 360 * content.u
        height: column.implicitHeight + 80 * content.u
        radius: 8 * content.u
        color: Theme.white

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
                Text { objectName: "shopName"; text: content.logic ? content.logic.storedShopName : ""; font.pixelSize: 8 * content.u; color: Theme.textSecondary }
                Rectangle { width: 1; height: 10 * content.u; color: Theme.borderSeparator }
                Text { objectName: "shopIdText"; text: content.logic ? content.logic.storedShopId : ""; font.pixelSize: 8 * content.u; color: Theme.textSecondary }
            }
            Text {
                objectName: "unbindStore"
                anchors.right: parent.right
                text: qsTrId("unbindStore")
                color: Theme.accentVivid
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
                menuBounds: card
                onFieldFocused: name => content.onFieldFocused(name)
                onFieldTapped: content.onFieldTap()
                onConfirmed: name => content.onKeyboardConfirm(name)
            }
            Button {
                objectName: "loginButton"
                visible: content.showForm
                width: 300 * content.u
                height: 36 * content.u
                text: qsTrId("logIn")
                font.pixelSize: 11 * content.u
                background: Rectangle { radius: 4 * content.u; color: parent.down ? Theme.accentVividPressed : Theme.accentVivid }
                contentItem: Text {
                    text: parent.text
                    font: parent.font
                    color: Theme.white
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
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
                onFieldFocused: name => content.onFieldFocused(name)
                onFieldTapped: content.onFieldTap()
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
            color: Theme.textLight
        }
    }
    }

    // The on-screen login keyboard for the focused field. It is made the first time it shows
    // (the page comes up sooner without it) and kept from then on.
    property bool keyboardMade: false
    onKeyboardShownChanged: {
        if (content.keyboardShown)
            content.keyboardMade = true
        form.rebuilt()
    }
    Loader {
        id: keyboard
        objectName: "loginKeyboardSlot"
        active: content.keyboardMade || content.keyboardShown
        visible: content.keyboardShown
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 723 * content.u)
        height: item ? item.implicitHeight : 0
        sourceComponent: LoginVirtualKeyboard {
            objectName: "loginKeyboard"
            controller: content.currentController
            confirmAction: function() { content.onKeyboardConfirm(content.currentField) }
            collapseAction: function() { content.onKeyboardCollapse() }
        }
    }
}
