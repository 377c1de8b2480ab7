import QtQuick
import QtQuick.Layouts
import Cashier.Access
import Cashier.AppBar
import Cashier.Kit

// The page of route "/accessManagerMain": a header with the back arrow, the two tabs (new deposit
// and storage management) and the personal-centre button, over the two tab pages, both kept alive
// and switched only by the tabs. The storage-management tab opens after the permission gate; the
// page follows the manager's tab whenever the manager updates without an id.
Item {
    id: page
    objectName: "accessManagerMain"
    focus: true
    Keys.onEscapePressed: Navigator.pop()

    readonly property AccessManagerMainLogic manager: Controllers.find("AccessManagerMainLogic")
    property int currentIndex: manager ? manager.initialIndex : 0

    function openEndDrawer() { drawer.open() }

    // Each settling on the management tab loads the first page again, the first order selected.
    onCurrentIndexChanged: if (currentIndex === 1 && manager) manager.refreshOrders()

    Connections {
        target: page.manager
        function onUpdated(id) {
            if (id === "")
                page.currentIndex = page.manager.initialIndex
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.surfacePage
        // A tap on the body outside the controls puts the on-screen keyboard away.
        MouseArea {
            anchors.fill: parent
            onClicked: KeyboardProviders.visibility.hide()
        }
    }

    AccessManagerMainBar {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        manager: page.manager
        currentIndex: page.currentIndex
        onBackTapped: Navigator.pop()
        onPersonalCenterTapped: page.openEndDrawer()
    }
    Rectangle {
        id: divider
        anchors { left: parent.left; right: parent.right; top: header.bottom }
        height: 1
        color: Theme.divider
    }

    StackLayout {
        objectName: "accessManagerTabView"
        anchors { left: parent.left; right: parent.right; top: divider.bottom; bottom: parent.bottom }
        currentIndex: page.currentIndex
        Repeater {
            model: [depositTab, managementTab]
            delegate: FocusScope {
                id: scope
                required property var modelData
                required property int index
                focus: page.currentIndex === index
                enabled: page.currentIndex === index
                KeepAliveWrapper {
                    anchors.fill: parent
                    page: scope.modelData
                }
            }
        }
    }
    Component {
        id: depositTab
        NewDepositMain {}
    }
    Component {
        id: managementTab
        AccessManagerMainView {}
    }

    EndDrawerHost {
        id: drawer
        anchors.fill: parent
    }
}
