import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// The stall tab: the kind selectors on the left (cashier, kitchen and, but in the Pelkan edition,
// label stalls), the three lists on the right as pages the user cannot scroll. A selector's tap
// switches to its kind and reloads that list, the shown one too. Only the shown list's scope may
// take the keys.
Item {
    id: tab
    objectName: "boothManager"

    BoothManagerState { id: booth }

    // The lists are built (and so loaded) when the tab is first shown, not while the page opens
    // on another tab.
    property bool everShown: false
    onVisibleChanged: if (visible) everShown = true
    Component.onCompleted: if (visible) everShown = true

    Rectangle {
        anchors.fill: parent
        color: Theme.surfacePage
    }

    Column {
        id: selectors
        objectName: "boothSelectors"
        anchors { left: parent.left; top: parent.top; margins: ScreenScale.w(16) }
        spacing: ScreenScale.w(16)
        // Every selector as wide as the widest.
        width: {
            let widest = 0
            for (let i = 0; i < kindRepeater.count; ++i) {
                const item = kindRepeater.itemAt(i)
                if (item)
                    widest = Math.max(widest, item.implicitWidth)
            }
            return widest
        }
        Repeater {
            id: kindRepeater
            model: booth.kinds
            delegate: BoothSelectedWidget {
                required property var modelData
                width: selectors.width
                height: implicitHeight
                objectName: "boothSelector_" + modelData.position
                info: ({
                    selected: booth.currentIndex === modelData.position,
                    title: qsTrId(modelData.titleKey),
                    description: qsTrId(modelData.descriptionKey),
                    onChanged: function(value) { booth.selectorTapped(value, modelData.position) }
                })
            }
        }
    }

    ListView {
        id: pages
        objectName: "boothPages"
        anchors { left: selectors.right; leftMargin: ScreenScale.w(8); right: parent.right; top: parent.top; bottom: parent.bottom }
        orientation: ListView.Vertical
        interactive: false
        clip: true
        highlightMoveDuration: 0
        currentIndex: booth.currentIndex
        // The page changes at once, without a scroll.
        onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Beginning)
        model: tab.everShown ? [cashierPage, kitchenPage, tagPage] : []
        delegate: FocusScope {
            id: scope
            required property var modelData
            required property int index
            readonly property bool shown: booth.currentIndex === index
            objectName: "boothScope_" + index
            width: pages.width
            height: pages.height
            focus: shown
            enabled: shown
            Loader {
                anchors.fill: parent
                sourceComponent: scope.modelData
            }
        }
    }

    Component {
        id: cashierPage
        BoothCashier {}
    }
    Component {
        id: kitchenPage
        BoothKitchen {}
    }
    Component {
        id: tagPage
        BoothTag {}
    }
}
