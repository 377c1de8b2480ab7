import QtQuick
import QtQuick.Layouts
import Cashier.AppBar
import Cashier.ConfigManager
import Cashier.Kit
import Cashier.TicketTemplate

// The page of route "/configManager": the header (back arrow, the four tabs, the personal-centre
// button), a divider and the tabs below it. Tabs change only through the tab bar, after the
// permission gate granted; each tab keeps its state while another is shown and sits in its own
// focus scope, of which only the shown one may take the keys.
Item {
    id: page
    objectName: "configManager"

    focus: true
    Keys.onEscapePressed: Navigator.pop()

    // The personal-centre button opens the end drawer of the page around it.
    function openEndDrawer() { drawer.open() }

    ConfigManagerState { id: tabs }
    TopNavigationItemLogic { id: personal }
    Component.onCompleted: tabs.start()

    Rectangle {
        anchors.fill: parent
        color: Theme.surfacePage
    }

    Rectangle {
        id: header
        objectName: "configManagerHeader"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: ScreenScale.w(64)
        color: Theme.white

        Item {
            id: back
            objectName: "configManagerBack"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: ScreenScale.w(60)
            AppIcon {
                anchors.centerIn: parent
                name: "assets/images/return_icon.png"
            }
            TapHandler { onTapped: Navigator.pop() }
        }

        ListView {
            id: tabBar
            objectName: "configManagerTabBar"
            anchors { left: back.right; right: personalButton.left; rightMargin: ScreenScale.w(20)
                      top: parent.top; bottom: parent.bottom }
            orientation: ListView.Horizontal
            clip: true
            spacing: ScreenScale.w(32)
            model: tabs.tabTitleKeys()
            boundsBehavior: Flickable.StopAtBounds
            delegate: Item {
                id: tab
                required property string modelData
                required property int index
                readonly property bool chosen: tabs.currentIndex === index
                objectName: "configManagerTab_" + index
                width: title.implicitWidth
                height: tabBar.height
                Text {
                    id: title
                    anchors.centerIn: parent
                    text: qsTrId(tab.modelData)
                    font.pixelSize: ScreenScale.w(18)
                    font.bold: tab.chosen
                    color: tab.chosen ? Theme.accent : Theme.textPrimary
                }
                Rectangle {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                    width: ScreenScale.w(24)
                    height: ScreenScale.w(3)
                    radius: height / 2
                    color: Theme.accent
                    visible: tab.chosen
                }
                TapHandler { onTapped: tabs.requestTab(tab.index) }
            }
        }

        AppBarButton {
            id: personalButton
            objectName: "configManagerPersonalCenter"
            anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            iconAsset: "assets/images/img_avatar_new.png"
            label: qsTrId("personalCenter")
            labelColor: Theme.textPrimary
            imageUrl: personal.shopLogo
            onTapped: personal.openEndDrawer()
        }
    }
    Rectangle {
        id: divider
        anchors { left: parent.left; right: parent.right; top: header.bottom }
        height: 1
        color: Theme.divider
    }

    StackLayout {
        id: tabView
        objectName: "configManagerTabView"
        anchors { left: parent.left; right: parent.right; top: divider.bottom; bottom: parent.bottom }
        currentIndex: tabs.currentIndex
        visible: tabs.opened

        Repeater {
            model: [printersTab, boothTab, ticketTab, recordTab]
            delegate: FocusScope {
                id: scope
                required property var modelData
                required property int index
                readonly property bool shown: tabs.currentIndex === index
                objectName: "configManagerScope_" + index
                focus: shown
                enabled: shown
                KeepAliveWrapper {
                    anchors.fill: parent
                    page: scope.modelData
                }
            }
        }
    }

    Component {
        id: printersTab
        PrintManagerPage {}
    }
    Component {
        id: boothTab
        BoothManager {}
    }
    Component {
        id: ticketTab
        TicketManager {}
    }
    Component {
        id: recordTab
        PrintRecord {}
    }

    EndDrawerHost {
        id: drawer
        anchors.fill: parent
    }
}
