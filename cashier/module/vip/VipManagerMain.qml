import QtQuick
import Cashier.Kit
import Cashier.Vip

// The VIP back office ("/vipManagerMain"): the top bar with its three tabs and, under it, the
// chosen tab. The tabs change only through the strip (no swiping); a tab is built on its first
// visit and kept while another one is shown. A tap that no control takes puts the keyboard away.
Item {
    id: page
    objectName: "vipManagerMain"
    readonly property real _barHeight: ScreenScale.w(56)
    readonly property int currentTab: tabState.currentTab

    focus: true
    Keys.onEscapePressed: {
        if (drawer.opened)
            drawer.opened = false
        else
            Navigator.pop()
    }

    // The end drawer opens only by code (a row's "vip_details"), never by dragging.
    function openEndDrawer() { drawer.opened = true }
    function closeEndDrawer() { drawer.opened = false }

    VipManagerMainState { id: tabState }

    Rectangle {
        anchors.fill: parent
        color: Theme.surfacePage
    }

    // Below the controls, so that only the taps they leave reach it.
    MouseArea {
        objectName: "vipManagerKeyboardCloser"
        anchors.fill: parent
        onPressed: function(mouse) { KeyboardProviders.visibility.hide(); mouse.accepted = false }
    }

    VipManagerMainBar {
        id: bar
        width: page.width
        height: page._barHeight
        currentTab: tabState.currentTab
        onBackRequested: Navigator.pop()
        onTabRequested: function(index) { tabState.tapTab(index) }
    }

    Component { id: memberTab; VipManagerMemberList {} }
    Component {
        id: transactionsTab
        VipManagerTransactions {
            id: transactions
            detailsAction: function(row) { if (transactions.logic) transactions.logic.openDetails(row, transactions) }
        }
    }
    Component { id: scoreTab; VipManagerScore {} }

    Item {
        objectName: "vipManagerTabs"
        y: page._barHeight
        width: page.width
        height: page.height - page._barHeight
        Repeater {
            model: 3
            delegate: Loader {
                id: tabLoader
                required property int index
                objectName: "vipManagerTabContent_" + index
                anchors.fill: parent
                visible: tabState.currentTab === index
                active: false
                onVisibleChanged: if (visible) active = true
                Component.onCompleted: if (visible) active = true
                sourceComponent: index === 0 ? memberTab : index === 1 ? transactionsTab : scoreTab
            }
        }
    }

    Item {
        id: drawer
        objectName: "vipManagerEndDrawer"
        property bool opened: false
        anchors.fill: parent
        visible: opened
        Rectangle {
            objectName: "vipManagerEndDrawerBarrier"
            anchors.fill: parent
            color: Theme.black
            opacity: 0.4
            TapHandler { onTapped: drawer.opened = false }
        }
        // Built each time it opens, so that it finds the controller the transactions tab made.
        Loader {
            anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
            width: ScreenScale.w(410)
            active: drawer.opened
            sourceComponent: VipManagerTransactionsEndDrawer {
                // Taps inside stay inside.
                TapHandler {}
                onCloseRequested: drawer.opened = false
            }
        }
    }
}
