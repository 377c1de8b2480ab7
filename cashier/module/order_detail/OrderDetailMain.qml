import QtQuick
import QtQuick.Layouts
import Cashier.AppBar
import Cashier.Kit
import Cashier.OrderDetail

// The order records page ("/orderDetailMain"): the top bar with one tab per kind of order and,
// under it, the chosen tab. The dine-in, delivery and pick-up tabs show the order list and the
// selected order's detail side by side (781 : 302), all three on the one records controller; the
// fourth tab, in the edition that has it, shows the takeaway-platform orders. A tab is built the
// first time it is shown and kept while another one is. A tap on the page puts the on-screen
// keyboard away; the top bar's personal-centre button opens the end drawer.
Item {
    id: page
    objectName: "orderDetailMain"
    property OrderDetailMainLogic logic: Controllers.find("OrderDetailMainLogic")
    property int currentTab: 0
    readonly property real _barHeight: ScreenScale.w(56)

    focus: true
    Keys.onEscapePressed: Navigator.pop()

    function selectTab(index) {
        if (index === currentTab)
            return
        currentTab = index
        if (logic)
            logic.selectTab(index)
    }
    function openEndDrawer() { drawer.open() }

    Rectangle {
        anchors.fill: parent
        color: Theme.surfacePage
    }

    OrderDetailManagerMainBar {
        id: bar
        width: page.width
        height: page._barHeight
        tabCount: page.logic ? page.logic.tabCount : 3
        currentTab: page.currentTab
        shopLogo: page.logic ? page.logic.shopLogo : ""
        onBackRequested: Navigator.pop()
        onTabRequested: function(index) { page.selectTab(index) }
        onPersonalCentreRequested: page.openEndDrawer()
    }

    Component {
        id: ordersTab
        RowLayout {
            spacing: 0
            OrderRecord {
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.preferredWidth: 781
                logic: page.logic
            }
            OrderDetail {
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.preferredWidth: 302
                logic: page.logic
            }
        }
    }
    Component {
        id: platformTab
        Loader {
            source: page.logic ? page.logic.platformTabUrl : ""
            AppText {
                objectName: "orderDetailPlatformPending"
                anchors.centerIn: parent
                visible: parent.status !== Loader.Ready
                text: "TakeAwayDetailMain"
                size: AppText.Title
                color: Theme.textSecondary
            }
        }
    }

    // No swiping between tabs: only the bar changes them.
    Item {
        objectName: "orderDetailTabs"
        y: page._barHeight
        width: page.width
        height: page.height - page._barHeight
        Repeater {
            model: page.logic ? page.logic.tabCount : 3
            delegate: Loader {
                id: tabLoader
                required property int index
                objectName: "orderDetailTabContent_" + index
                anchors.fill: parent
                visible: page.currentTab === index
                // Built on the first visit, then kept.
                active: false
                onVisibleChanged: if (visible) active = true
                Component.onCompleted: if (visible) active = true
                sourceComponent: index === 3 ? platformTab : ordersTab
            }
        }
    }

    // Above the page's controls, so that every tap reaches it; it lets the press through to them.
    MouseArea {
        objectName: "orderDetailKeyboardCloser"
        anchors.fill: parent
        onPressed: function(mouse) { KeyboardProviders.visibility.hide(); mouse.accepted = false }
    }

    EndDrawerHost {
        id: drawer
        anchors.fill: parent
    }
}
