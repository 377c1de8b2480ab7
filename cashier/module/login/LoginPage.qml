import QtQuick
import QtQuick.Controls
import Cashier.Intl
import Cashier.Kit
import Cashier.Login

// The page of route "/login": background, language menu and window buttons around the login card.
Item {
    id: page
    objectName: "loginPage"

    // The page's controller; the route binding made it.
    property var logic: Controllers.find("LoginLogic")
    // Design units of the 1080-wide design screen.
    readonly property real u: width / 1080
    property string selectedLanguage: logic ? logic.storedLanguageValue() : "1"
    readonly property var languages: logic ? logic.languageMenu() : []
    Component.onCompleted: if (logic) Qt.callLater(logic.tellSettingsRestore)

    // A language chosen in the menu: the menu shows it, then the whole interface switches to it
    // (stored, and sent to the customer screen).
    function chooseLanguage(value) {
        const entry = page.languages.find(l => l.value === value)
        if (!entry)
            return
        page.selectedLanguage = value
        MessagesController.changeLanguage(entry.languageCode, entry.countryCode)
    }

    AppIcon {
        objectName: "loginBackground"
        anchors.fill: parent
        name: "assets/images/icon_bg_login.png"
    }
    // A tap that no control takes removes the focus from the field.
    MouseArea {
        anchors.fill: parent
        onClicked: page.forceActiveFocus()
    }

    LoginPageContent {
        id: content
        objectName: "loginPageContent"
        anchors.fill: parent
        logic: page.logic
        u: page.u
    }

    // Top right: language menu, minimise, close.
    Rectangle {
        objectName: "loginTopRightBar"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 12 * page.u
        height: 28 * page.u
        width: topRow.implicitWidth + 16 * page.u
        radius: height / 2
        color: Theme.white85
        Row {
            id: topRow
            anchors.centerIn: parent
            spacing: 6 * page.u
            CustomLanguageDropdownBox {
                id: languageBox
                objectName: "languageBox"
                anchors.verticalCenter: parent.verticalCenter
                height: 24 * page.u
                width: 110 * page.u
                items: page.languages
                currentValue: page.selectedLanguage
                tooltip: "点击选择"
                changeAction: function(value) { page.chooseLanguage(value) }
            }
            Rectangle { width: 1; height: 14 * page.u; color: Theme.borderMedium; anchors.verticalCenter: parent.verticalCenter }
            Text {
                objectName: "minimizeButton"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("minimize")
                color: Theme.textPrimary
                font.pixelSize: 11 * page.u
                MouseArea { anchors.fill: parent; onClicked: page.Window.window.showMinimized() }
            }
            Rectangle { width: 1; height: 14 * page.u; color: Theme.borderMedium; anchors.verticalCenter: parent.verticalCenter }
            Text {
                objectName: "closeButton"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("close")
                color: Theme.textPrimary
                font.pixelSize: 11 * page.u
                MouseArea { anchors.fill: parent; onClicked: if (page.logic) page.logic.exitApp() }
            }
        }
    }

    // Top left: the support page.
    Rectangle {
        objectName: "loginTopLeftBar"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.margins: 12 * page.u
        height: 28 * page.u
        width: helperText.implicitWidth + 20 * page.u
        radius: height / 2
        color: Theme.white20
        Text {
            id: helperText
            objectName: "helperLink"
            anchors.centerIn: parent
            text: qsTrId("hc_deng_recor_en_ti")
            color: Theme.white
            font.pixelSize: 11 * page.u
            MouseArea { anchors.fill: parent; onClicked: Navigator.push("/helper") }
        }
    }
}
