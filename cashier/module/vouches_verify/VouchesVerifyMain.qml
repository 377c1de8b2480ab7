import QtQuick
import Cashier.Kit
import Cashier.AppBar
import Cashier.VouchesVerify

// The voucher verification page: the title bar with its two tabs over the tab view (verify,
// records), and the personal-centre drawer at the end side. Tabs change only through the tab bar,
// and both stay alive, so a code typed on the verify tab is still there after a look at the
// records. The page keeps its size while a system keyboard is shown.
Rectangle {
    id: root
    objectName: "vouchesVerifyMain"
    color: Theme.surfacePage

    readonly property var mainLogic: Controllers.find("VouchesVerifyMainLogic")
    readonly property int tabIndex: mainLogic ? mainLogic.initialIndex : 0

    // The title bar's personal-centre button opens the drawer of the page around it.
    function openEndDrawer() { drawer.open() }
    function closeEndDrawer() { drawer.close() }
    function leave() { if (root.mainLogic) root.mainLogic.leave() }

    focus: true
    Keys.onEscapePressed: root.leave()
    Keys.onBackPressed: root.leave()

    // A tap that no control takes puts the keyboard away: the focused field loses the focus.
    MouseArea {
        objectName: "vouchesVerifyMainBackdrop"
        anchors.fill: parent
        onClicked: root.forceActiveFocus()
    }

    VouchesVerifyMainBar {
        id: bar
        width: root.width
        height: ScreenScale.w(56)
        currentIndex: root.tabIndex
        shopLogo: root.mainLogic ? root.mainLogic.shopLogo : ""
        onBack: root.leave()
        onTabTapped: function(index) { if (root.mainLogic) root.mainLogic.changeInitialIndex(index) }
        onPersonalCenter: root.openEndDrawer()
    }

    Item {
        id: tabView
        objectName: "vouchesVerifyTabView"
        y: bar.height
        width: root.width
        height: root.height - bar.height
        KeepAliveWrapper {
            objectName: "vouchesVerifyTab0"
            anchors.fill: parent
            visible: root.tabIndex === 0
            inView: visible
            page: Component { VouchesVerifyMainView {} }
        }
        KeepAliveWrapper {
            objectName: "vouchesVerifyTab1"
            anchors.fill: parent
            visible: root.tabIndex === 1
            inView: visible
            page: Component { VouchesVerifyDetailView {} }
        }
    }

    EndDrawerHost {
        id: drawer
        anchors.fill: parent
    }
}
