import QtQuick
import Cashier.Kit
import Cashier.AccountManager

// The credit orders (second tab): the filter bar (search text, time range, type, search, reset,
// export), then every customer's bills in a pull-to-refresh list under their header row.
Rectangle {
    id: view
    objectName: "accountManagerDetailView"
    property AccountManagerViewLogic logic: null
    // The orders list's controller, taken once: it goes with the page's.
    property AccountManagerDetailLogic orders: null
    // Each column is wide enough for its heading and its longest texts in every language.
    readonly property var weights: [95, 85, 95, 115, 75, 85, 75, 105, 100, 125]
    readonly property real fontSize: 12
    readonly property real cellPadding: 4
    color: Theme.white

    Item {
        id: filterBar
        width: parent.width
        height: ScreenScale.w(72)
        Row {
            anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(6)
            Rectangle {
                width: ScreenScale.w(215)
                height: ScreenScale.w(40)
                radius: ScreenScale.w(6)
                border.width: 1
                border.color: searchInput.activeFocus ? Theme.accent : Theme.borderLight
                color: Theme.white
                AppTextInput {
                    id: searchInput
                    objectName: "accountOrdersSearchInput"
                    anchors { left: parent.left; right: parent.right; leftMargin: ScreenScale.w(12)
                              rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                    clip: true
                    size: AppText.Caption
                    color: Theme.textPrimary
                    Text {
                        anchors.fill: parent
                        visible: searchInput.text.length === 0
                        text: qsTrId("debtor_phone")
                        elide: Text.ElideRight
                        font: searchInput.font
                        color: Theme.textHint
                    }
                }
            }
            Rectangle {
                objectName: "accountOrdersTimeBox"
                width: ScreenScale.w(385)
                height: ScreenScale.w(40)
                radius: ScreenScale.w(6)
                border.width: 1
                border.color: Theme.borderLight
                color: Theme.white
                AppText {
                    id: timeLabel
                    anchors { left: parent.left; leftMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                    text: qsTrId("access_operationTime")
                    size: AppText.Caption
                    color: Theme.textSecondary
                }
                Rectangle {
                    id: timeDivider
                    anchors { left: timeLabel.right; leftMargin: ScreenScale.w(10); verticalCenter: parent.verticalCenter }
                    width: 1
                    height: ScreenScale.w(16)
                    color: Theme.borderLight
                }
                AppText {
                    objectName: "accountOrdersTimeText"
                    anchors { left: timeDivider.right; leftMargin: ScreenScale.w(10); right: timeArrow.left
                              rightMargin: ScreenScale.w(4); verticalCenter: parent.verticalCenter }
                    text: view.orders ? view.orders.timeText : ""
                    elide: Text.ElideRight
                    size: AppText.Caption
                    color: Theme.textPrimary
                }
                AppIcon {
                    id: timeArrow
                    anchors { right: parent.right; rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                    name: "assets/images/report_time_arrow_icon.png"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: view.orders.pickTime(searchInput.text)
                }
            }
            Rectangle {
                width: typeDrop.width + ScreenScale.w(8)
                height: ScreenScale.w(40)
                radius: ScreenScale.w(6)
                border.width: 1
                border.color: Theme.borderLight
                color: Theme.white
                SelectedMenuDropView {
                    id: typeDrop
                    objectName: "accountOrdersType"
                    anchors.centerIn: parent
                    defaultText: qsTrId("vip_all_transaction_types")
                    menuItems: view.orders ? view.orders.typeList : []
                    controller: view.orders ? view.orders.typeController : null
                    textStyle: ({ pixelSize: ScreenScale.w(12) })
                    selectedAction: function(i) { if (view.orders) view.orders.chooseType(i) }
                }
            }
            DialogButton {
                objectName: "accountOrdersSearch"
                width: ScreenScale.w(80)
                filled: true
                text: qsTrId("search")
                onClicked: view.orders.search(searchInput.text)
            }
            DialogButton {
                objectName: "accountOrdersReset"
                width: ScreenScale.w(80)
                text: qsTrId("reset")
                onClicked: view.orders.reset()
            }
            DialogButton {
                objectName: "accountOrdersExport"
                width: ScreenScale.w(80)
                filled: true
                text: qsTrId("form_export")
                onClicked: view.orders.exportOrders(searchInput.text)
            }
        }
    }
    Connections {
        target: view.orders
        function onSearchCleared() {
            searchInput.text = ""
            searchInput.focus = false
        }
    }

    Item {
        anchors { top: filterBar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom
                  leftMargin: ScreenScale.w(20); rightMargin: ScreenScale.w(20) }
        AccountRecordFlexRowWidget {
            id: headerRow
            objectName: "accountOrdersHeader"
            width: parent.width
            header: true
            color: Theme.surfaceGrey
            weights: view.weights
            fontSize: view.fontSize
            cellPadding: view.cellPadding
            texts: [qsTrId("account_debtor"), qsTrId("phoneNumber"), qsTrId("vip_transactionType"),
                    qsTrId("credit_creditAmount"), qsTrId("reduce_amount"), qsTrId("repay_amount"),
                    qsTrId("cancel_amount"), qsTrId("form_checkoutWay"), qsTrId("porder_no"),
                    qsTrId("access_operationTime")]
        }
        JRefresher {
            objectName: "accountOrdersRefresher"
            anchors { top: headerRow.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
            controller: view.orders ? view.orders.pager : null
            onRefreshRequested: view.orders.search(searchInput.text)
            onLoadRequested: view.orders.loadMore(searchInput.text)
            ListView {
                id: rows
                objectName: "accountOrdersList"
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                model: view.orders ? view.orders.bills : []
                delegate: AccountRecordFlexRowWidget {
                    id: billRow
                    required property int index
                    required property var modelData
                    objectName: "accountOrdersBill_" + index
                    width: rows.width
                    color: index % 2 === 0 ? Theme.white : Theme.surfaceLight
                    weights: view.weights
                    fontSize: view.fontSize
                    cellPadding: view.cellPadding
                    actionsCell: 8
                    texts: modelData.cells
                    actions: [
                        OrderListButton {
                            objectName: "accountOrdersNumbers_" + billRow.index
                            width: billRow.width * 150 / billRow.weightSum - ScreenScale.w(2 * view.cellPadding)
                            orders: billRow.modelData.orders
                            label: billRow.modelData.orderLabel
                            fontSize: view.fontSize
                        }
                    ]
                }
            }
        }
    }
    Component.onCompleted: {
        if (view.logic)
            view.orders = view.logic.orders
        Qt.callLater(function () { if (view.orders) view.orders.start() })
    }
}
