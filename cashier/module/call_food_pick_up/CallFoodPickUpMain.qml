import QtQuick
import Cashier.Kit
import Cashier.AppBar
import Cashier.CallFoodPickUp

// The call-number page: the blue title bar with its two tabs over the tab pages (the current list
// with its keypad, the history with its keypad), and the personal-centre drawer at the end side.
// Tabs change only through the tab bar; both pages stay alive once built, so each keeps its scroll
// position and typed number. The history is built when it is first shown.
Rectangle {
    id: root
    objectName: "callFoodPickUpMain"
    color: Theme.surfacePage

    readonly property CallFoodPickUpMainLogic mainLogic: Controllers.find("CallFoodPickUpMainLogic")
    readonly property CallFoodPickUpTabController tabs: mainLogic ? mainLogic.getTabController() : null
    readonly property int tabIndex: tabs ? tabs.index : 0
    property bool historyBuilt: false
    onTabIndexChanged: if (tabIndex === 1) historyBuilt = true

    function openEndDrawer() { drawer.open() }
    function closeEndDrawer() { drawer.close() }
    function leave() { if (root.mainLogic) root.mainLogic.leave() }

    focus: true
    Keys.onEscapePressed: root.leave()
    Keys.onBackPressed: root.leave()

    // A tap that no control takes puts the keyboard away.
    MouseArea {
        objectName: "callFoodPickUpMainBackdrop"
        anchors.fill: parent
        onClicked: {
            if (root.mainLogic)
                root.mainLogic.closeKeyBoard()
            root.forceActiveFocus()
        }
    }

    CallFoodPickUpMainBar {
        id: bar
        width: root.width
        height: ScreenScale.w(56)
        tabs: root.tabs
        shopLogo: root.mainLogic ? root.mainLogic.shopLogo : ""
        onBack: root.leave()
        onTabTapped: function(index) { if (root.mainLogic) root.mainLogic.changeSelectIndexTapped(index) }
        onPersonalCenter: root.openEndDrawer()
    }

    Item {
        objectName: "callFoodPickUpTabView"
        y: bar.height
        width: root.width
        height: root.height - bar.height
        KeepAliveWrapper {
            objectName: "callFoodPickUpTab0"
            anchors.fill: parent
            visible: root.tabIndex === 0
            inView: visible
            page: Component {
                CallFoodPickUp {
                    listLogic: root.mainLogic ? root.mainLogic.listLogic : null
                    searchLogic: root.mainLogic ? root.mainLogic.searchLogic : null
                }
            }
        }
        KeepAliveWrapper {
            objectName: "callFoodPickUpTab1"
            anchors.fill: parent
            visible: root.tabIndex === 1
            keepAlive: root.historyBuilt
            inView: visible
            page: Component {
                CallFoodPickUp {
                    history: true
                    listLogic: root.mainLogic ? root.mainLogic.historyListLogic : null
                    searchLogic: root.mainLogic ? root.mainLogic.historySearchLogic : null
                }
            }
        }
    }

    EndDrawerHost {
        id: drawer
        anchors.fill: parent
    }
}
