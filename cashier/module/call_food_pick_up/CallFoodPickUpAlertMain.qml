import QtQuick
import Cashier.Kit
import Cashier.CallFoodPickUp

// The call-number screen as a pop-up: a white card (corner radius 15) around a 689 x 450 panel
// with the light bar over the two tab pages, each split 461 : 5 : 223. Its controller is the
// opening's own, which hands the tab pages the pop-up's lists and keypads; the history is built
// when it is first shown. No drawer, and a tap on the empty background leaves the keyboard as it is.
Rectangle {
    id: root
    objectName: "callFoodPickUpAlertMain"
    readonly property real pad: ScreenScale.w(10)
    width: ScreenScale.w(689) + 2 * pad
    height: ScreenScale.w(450) + 2 * pad
    radius: ScreenScale.w(15)
    color: Theme.white
    border.color: Theme.black10

    required property CallFoodPickUpMainLogic logic
    readonly property CallFoodPickUpTabController tabs: logic ? logic.getTabController() : null
    readonly property int tabIndex: tabs ? tabs.index : 0
    property bool historyBuilt: false
    onTabIndexChanged: if (tabIndex === 1) historyBuilt = true

    Connections {
        target: root.logic
        function onCloseRequested() { Dialogs.closeSelf(root) }
    }

    Rectangle {
        id: panel
        objectName: "callFoodPickUpAlertPanel"
        x: root.pad
        y: root.pad
        width: ScreenScale.w(689)
        height: ScreenScale.w(450)
        radius: ScreenScale.w(6)
        color: Theme.surfacePanel
        clip: true

        CallFoodPickUpAlertMainBar {
            id: bar
            width: panel.width
            height: ScreenScale.w(48)
            tabs: root.tabs
            onTabTapped: function(index) { if (root.logic) root.logic.changeSelectIndexTapped(index) }
            onCloseTapped: if (root.logic) root.logic.closeDialog()
        }

        Item {
            objectName: "callFoodPickUpAlertTabView"
            y: bar.height
            width: panel.width
            height: panel.height - bar.height
            KeepAliveWrapper {
                objectName: "callFoodPickUpAlertTab0"
                anchors.fill: parent
                visible: root.tabIndex === 0
                inView: visible
                page: Component {
                    CallFoodPickUp {
                        compact: true
                        shares: [461, 5, 223]
                        listLogic: root.logic ? root.logic.listLogic : null
                        searchLogic: root.logic ? root.logic.searchLogic : null
                    }
                }
            }
            KeepAliveWrapper {
                objectName: "callFoodPickUpAlertTab1"
                anchors.fill: parent
                visible: root.tabIndex === 1
                keepAlive: root.historyBuilt
                inView: visible
                page: Component {
                    CallFoodPickUp {
                        history: true
                        compact: true
                        shares: [461, 5, 223]
                        listLogic: root.logic ? root.logic.historyListLogic : null
                        searchLogic: root.logic ? root.logic.historySearchLogic : null
                    }
                }
            }
        }
    }
}
