import QtQuick
import QtQuick.Layouts
import Cashier.Kit
import Cashier.Takeaway

// The takeaway orders page: on the left the status tabs with their counts over the chosen tab's
// order list, on the right the pane of the selected order (653 : 428). Only the bar changes the
// tab; each change resets the filters and loads the new tab's states from page one.
Item {
    id: page
    objectName: "takeAwayDetailMain"
    readonly property TakeAwayListLogic list: pageState.list
    property int currentTab: 0

    function selectTab(index) {
        if (index === currentTab)
            return
        currentTab = index
        if (list) list.showTab(index, true, false)
    }

    // The page's own state: it only hands over the list controller (no tab, no timer).
    TakeAwayListTabState {
        id: pageState
        tabIndex: -1
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.surfacePage
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0
        Item {
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.preferredWidth: 653
            TakeAwayManagerMainBar {
                id: bar
                width: parent.width
                height: ScreenScale.w(44)
                list: page.list
                currentTab: page.currentTab
                onTabRequested: function(index) { page.selectTab(index) }
            }
            Repeater {
                model: 6
                delegate: Loader {
                    required property int index
                    objectName: "takeAwayTab_" + index
                    y: bar.height
                    width: parent.width
                    height: parent.height - bar.height
                    // Only the chosen tab lives, so that only its timer runs.
                    active: page.currentTab === index
                    visible: active
                    sourceComponent: TakeAwayDetailList {
                        tabIndex: index
                        list: page.list
                    }
                }
            }
        }
        // The selected order's pane.
        Rectangle {
            objectName: "takeAwayDetailPane"
            Layout.fillHeight: true
            Layout.fillWidth: true
            Layout.preferredWidth: 428
            color: Theme.white
            TakeAwayOrderDetail {
                anchors.fill: parent
                anchors.leftMargin: 1
            }
            Rectangle {
                width: 1
                height: parent.height
                color: Theme.divider
            }
        }
    }
}
