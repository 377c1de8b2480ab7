import QtQuick
import Cashier.Kit
import Cashier.Takeaway

// The status tabs of the takeaway orders, each with its live count ("待接单(3)"; the history tab
// has none). Its first build puts the list back on the pending tab and loads it.
Rectangle {
    id: bar
    objectName: "takeAwayManagerMainBar"
    property TakeAwayListLogic list: null
    property int currentTab: 0
    signal tabRequested(int index)
    color: Theme.white

    readonly property var keys: ["pendingOrders", "toBeServed", "daiPeiSong", "peiSongZhong", "chargeback", "orderHistory"]
    function countOf(index) {
        if (!list)
            return 0
        return [list.pendingCount, list.toBeServedCount, list.toDeliverCount, list.deliveringCount, list.refundCount][index]
    }
    function label(index) {
        return index === 5 ? qsTrId(keys[index]) : qsTrId(keys[index]) + "(" + countOf(index) + ")"
    }

    Component.onCompleted: Qt.callLater(function() {
        if (bar.list)
            bar.list.showTab(0, false, true)
    })

    Flickable {
        anchors.fill: parent
        contentWidth: tabs.width
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: tabs
            height: bar.height
            leftPadding: ScreenScale.w(12)
            spacing: ScreenScale.w(18)
            Repeater {
                model: 6
                delegate: Item {
                    id: tab
                    required property int index
                    readonly property bool chosen: bar.currentTab === index
                    objectName: "takeAwayStatusTab_" + index
                    width: tabText.implicitWidth
                    height: bar.height
                    AppText {
                        id: tabText
                        objectName: "takeAwayStatusTabText_" + tab.index
                        anchors.centerIn: parent
                        text: bar.label(tab.index)
                        size: 15
                        font.bold: tab.chosen
                        color: tab.chosen ? Theme.accent : Theme.textPrimary
                    }
                    Rectangle {
                        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                        width: ScreenScale.w(30)
                        height: ScreenScale.w(3)
                        radius: height / 2
                        color: Theme.accent
                        visible: tab.chosen
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: bar.tabRequested(tab.index)
                    }
                }
            }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.divider
    }
}
