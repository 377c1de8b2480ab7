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
        color: Theme.pageBackground
        // A tap on the body outside the controls puts the on-screen keyboard away.
        MouseArea {
            anchors.fill: parent
            onClicked: KeyboardProviders.visibility.hide()
        }
    }

    Rectangle {
        id: header
        objectName: "accessManagerHeader"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: ScreenScale.w(64)
        color: Theme.white

        Item {
            id: back
            objectName: "accessManagerBack"
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
            width: ScreenScale.w(60)
            AppIcon {
                anchors.centerIn: parent
                name: "assets/images/return_icon.png"
            }
            TapHandler { onTapped: Navigator.pop() }
        }
        Row {
            anchors { left: back.right; top: parent.top; bottom: parent.bottom }
            spacing: ScreenScale.w(32)
            Repeater {
                model: ["access_new_deposit", "access_management"]
                delegate: Item {
                    id: tab
                    required property string modelData
                    required property int index
                    readonly property bool chosen: page.currentIndex === index
                    objectName: "accessManagerTab_" + index
                    width: tabText.implicitWidth
                    height: parent.height
                    Text {
                        id: tabText
                        anchors.centerIn: parent
                        text: qsTrId(tab.modelData)
                        font.family: Theme.fontFamily
                        font.pixelSize: ScreenScale.w(18)
                        font.bold: tab.chosen
                        color: tab.chosen ? Theme.brandBlue : Theme.textPrimary
                    }
                    Rectangle {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: ScreenScale.w(3)
                        color: Theme.brandBlue
                        visible: tab.chosen
                    }
                    TapHandler {
                        onTapped: {
                            if (!page.manager)
                                return
                            if (tab.index === 1)
                                page.manager.openManagementTab()
                            else
                                page.manager.openNewDepositTab()
                        }
                    }
                }
            }
        }
        AppBarButton {
            objectName: "accessManagerPersonalCenter"
            anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            iconAsset: "assets/images/img_avatar_new.png"
            label: qsTrId("personalCenter")
            labelColor: Theme.textPrimary
            onTapped: page.openEndDrawer()
        }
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
    // The new-deposit form, until it is built.
    Component {
        id: depositTab
        AccessPendingTab { title: "NewDepositMain" }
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
