import QtQuick
import QtQuick.Controls
import Cashier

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

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.0; color: "#2F6BFF" }
            GradientStop { position: 1.0; color: "#8FB3FF" }
        }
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
        height: 24 * page.u
        width: topRow.implicitWidth + 16 * page.u
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.85)
        Row {
            id: topRow
            anchors.centerIn: parent
            spacing: 6 * page.u
            ComboBox {
                id: languageBox
                objectName: "languageMenu"
                anchors.verticalCenter: parent.verticalCenter
                height: 20 * page.u
                width: 110 * page.u
                font.pixelSize: 8 * page.u
                model: page.languages
                textRole: "displayText"
                valueRole: "value"
                displayText: currentIndex >= 0 ? page.languages[currentIndex].displayText : "点击选择"
                currentIndex: {
                    for (let i = 0; i < page.languages.length; ++i)
                        if (page.languages[i].value === page.selectedLanguage)
                            return i
                    return -1
                }
                onActivated: index => {
                    const entry = page.languages[index]
                    page.selectedLanguage = entry.value
                    MessagesController.changeLanguage(entry.languageCode, entry.countryCode)
                }
            }
            Rectangle { width: 1; height: 12 * page.u; color: "#CCCCCC"; anchors.verticalCenter: parent.verticalCenter }
            Text {
                objectName: "minimizeButton"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("minimize")
                color: "#333333"
                font.pixelSize: 8 * page.u
                MouseArea { anchors.fill: parent; onClicked: page.Window.window.showMinimized() }
            }
            Rectangle { width: 1; height: 12 * page.u; color: "#CCCCCC"; anchors.verticalCenter: parent.verticalCenter }
            Text {
                objectName: "closeButton"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("close")
                color: "#333333"
                font.pixelSize: 8 * page.u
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
        height: 22 * page.u
        width: helperText.implicitWidth + 16 * page.u
        radius: height / 2
        color: Qt.rgba(1, 1, 1, 0.2)
        Text {
            id: helperText
            objectName: "helperLink"
            anchors.centerIn: parent
            text: qsTrId("hc_deng_recor_en_ti")
            color: "white"
            font.pixelSize: 8 * page.u
            MouseArea { anchors.fill: parent; onClicked: Navigator.push("/helper") }
        }
    }
}
