import QtQuick
import Cashier.Kit
import Cashier.EarnestMoney

// The deposits loaded so far, a table of five columns (181 : 158 : 137 : 147 : 112; the status
// column is wide enough for the longest status tag and status title of every language, the phone
// column for an eleven-digit number) under a header,
// striped, the selected deposit in light blue. Pulling down loads the first page again, pulling up
// the next one. With no deposits the view is only "no data", and cannot be pulled.
Rectangle {
    id: view
    objectName: "earnestMoneyDetailListView"
    required property EarnestMoneyDetailViewModel viewModel
    color: Theme.white

    EarnestMoneyDetailListViewState {
        id: listState
        viewModel: view.viewModel
    }
    readonly property alias listState: listState

    readonly property real _margin: ScreenScale.w(16)
    readonly property real _radius: ScreenScale.w(6)
    readonly property var _columns: [
        { key: "earnest_money_detail_list_order_no_title", flex: 181 },
        { key: "earnest_money_detail_list_phone_title", flex: 158 },
        { key: "earnest_money_detail_list_person_title", flex: 137 },
        { key: "earnest_money_detail_list_balance_title", flex: 147 },
        { key: "earnest_money_detail_list_status_title", flex: 112 }]

    AppText {
        objectName: "earnestMoneyDetailListEmpty"
        anchors.centerIn: parent
        visible: listState.rows.length === 0
        text: qsTrId("noData")
        size: AppText.Body
        color: Theme.textHint
    }

    component CellText: AppText {
        anchors.fill: parent
        leftPadding: ScreenScale.w(12)
        rightPadding: ScreenScale.w(6)
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        size: 13
        color: Theme.textPrimary
    }

    Rectangle {
        id: header
        objectName: "earnestMoneyDetailListHeader"
        visible: listState.rows.length > 0
        x: view._margin
        y: view._margin
        width: view.width - 2 * view._margin
        height: ScreenScale.w(42)
        radius: view._radius
        color: Theme.surfacePage
        border.width: 1
        border.color: Theme.borderLight
        // Square lower corners: the rows follow.
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 1; rightMargin: 1 }
            height: view._radius
            color: parent.color
        }
        Row {
            anchors.fill: parent
            Repeater {
                model: view._columns
                Item {
                    required property var modelData
                    required property int index
                    width: header.width * modelData.flex / 735
                    height: header.height
                    CellText {
                        text: qsTrId(parent.modelData.key)
                        color: Theme.textSecondary
                        // The status title stands over the centred tags.
                        horizontalAlignment: parent.index === view._columns.length - 1 ? Text.AlignHCenter : Text.AlignLeft
                        leftPadding: parent.index === view._columns.length - 1 ? 0 : ScreenScale.w(12)
                    }
                }
            }
        }
    }

    JRefresher {
        objectName: "earnestMoneyDetailRefresher"
        visible: listState.rows.length > 0
        enabled: visible
        x: view._margin
        y: header.y + header.height
        width: header.width
        height: view.height - y - view._margin
        controller: listState.refresherHelp
        onRefreshRequested: listState.refresh()
        onLoadRequested: listState.loadMore()

        ListView {
            id: rows
            objectName: "earnestMoneyDetailList"
            anchors.fill: parent
            interactive: listState.rows.length > 0
            boundsBehavior: Flickable.DragOverBounds
            model: listState.rows
            delegate: Rectangle {
                id: row
                required property var modelData
                required property int index
                readonly property bool chosen: listState.selectedIndex === index
                readonly property bool last: index === rows.count - 1
                objectName: "earnestMoneyDetailRow_" + index
                width: rows.width
                height: ScreenScale.w(41)
                color: chosen ? Theme.selectedRowStrong : (index % 2 === 1 ? Theme.surfaceStripe : Theme.white)
                radius: last ? view._radius : 0
                // Only the last row rounds its lower corners.
                Rectangle {
                    visible: row.last
                    width: parent.width
                    height: view._radius
                    color: parent.color
                }
                Rectangle { anchors.left: parent.left; width: 1; height: parent.height - (row.last ? view._radius : 0); color: Theme.borderLight }
                Rectangle { anchors.right: parent.right; width: 1; height: parent.height - (row.last ? view._radius : 0); color: Theme.borderLight }
                Rectangle {
                    anchors.fill: parent
                    visible: row.last
                    color: Theme.transparent
                    radius: view._radius
                    border.width: 1
                    border.color: Theme.borderLight
                }
                Rectangle { visible: !row.last; anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
                Row {
                    anchors.fill: parent
                    Item {
                        width: row.width * 181 / 735
                        height: row.height
                        CellText { objectName: "earnestMoneyDetailRowNo_" + row.index; text: row.modelData.depositNo }
                    }
                    Item {
                        width: row.width * 158 / 735
                        height: row.height
                        CellText { text: row.modelData.phone }
                    }
                    Item {
                        width: row.width * 137 / 735
                        height: row.height
                        CellText { text: row.modelData.name }
                    }
                    Item {
                        width: row.width * 147 / 735
                        height: row.height
                        CellText { text: row.modelData.balance }
                    }
                    Item {
                        width: row.width * 112 / 735
                        height: row.height
                        Rectangle {
                            objectName: "earnestMoneyDetailRowStatus_" + row.index
                            anchors.centerIn: parent
                            width: Math.min(parent.width - ScreenScale.w(4), tag.implicitWidth + ScreenScale.w(10))
                            height: ScreenScale.w(27)
                            radius: ScreenScale.w(3)
                            color: row.modelData.tagged ? row.modelData.statusFill : Theme.transparent
                            border.width: row.modelData.tagged ? 1 : 0
                            border.color: row.modelData.statusColor
                            AppText {
                                id: tag
                                anchors.centerIn: parent
                                text: row.modelData.statusText
                                size: AppText.Caption
                                color: row.modelData.statusColor
                            }
                        }
                    }
                }
                TapHandler { onTapped: listState.select(row.index) }
            }
        }
    }
}
