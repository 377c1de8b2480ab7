import QtQuick
import Cashier.Kit

// The customer's open bills with their ticks: the header with the select-all box, then one row a
// bill in a pull-to-refresh list; the no-data picture while none is loaded.
Item {
    id: view
    objectName: "repayOrderListView"
    property QtObject logic: null
    readonly property var weights: [130, 130, 100, 90, 140]
    // The dialog is narrow: these widths, smaller text and less room around it keep every cell
    // whole in every language.
    readonly property real fontSize: 13
    readonly property real cellPadding: 4

    component TickBox: Item {
        id: tick
        property bool checked: false
        property string label: ""
        property bool bold: false
        signal toggled()
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        AppIcon {
            id: tickIcon
            anchors.verticalCenter: parent.verticalCenter
            name: tick.checked ? "assets/images/check_icon.png" : "assets/images/uncheck_icon.png"
        }
        MouseArea { anchors.fill: parent; onClicked: tick.toggled() }
        AppText {
            anchors { left: tickIcon.right; leftMargin: ScreenScale.w(6); right: parent.right
                      verticalCenter: parent.verticalCenter }
            text: tick.label
            elide: Text.ElideRight
            font.pixelSize: ScreenScale.w(view.fontSize)
            font.bold: tick.bold
            color: tick.bold ? Theme.textSecondary : Theme.textPrimary
        }
    }

    Column {
        objectName: "repayNoData"
        visible: !view.logic || view.logic.empty
        anchors.centerIn: parent
        spacing: ScreenScale.w(12)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/account_no_data_icon.png"
            size: 110
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("noData")
            size: AppText.Emphasis
            color: Theme.textHint
        }
    }

    Item {
        anchors.fill: parent
        visible: view.logic ? !view.logic.empty : false
        AccountRecordFlexRowWidget {
            id: headerRow
            objectName: "repayHeader"
            width: parent.width
            header: true
            color: Theme.surfaceGrey
            weights: view.weights
            fontSize: view.fontSize
            cellPadding: view.cellPadding
            actionsCell: 0
            texts: ["", qsTrId("credit_creditAmount"), qsTrId("wait_repayment_amount"),
                    qsTrId("has_repayment_amount"), qsTrId("vip_tradingHours")]
            actions: [
                TickBox {
                    objectName: "repaySelectAll"
                    width: view.width * view.weights[0] / headerRow.weightSum - ScreenScale.w(2 * view.cellPadding)
                    height: headerRow.height
                    checked: view.logic ? view.logic.isSelectAll : false
                    label: qsTrId("order_number")
                    bold: true
                    onToggled: view.logic.toggleAll()
                }
            ]
        }
        JRefresher {
            objectName: "repayRefresher"
            anchors { top: headerRow.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
            controller: view.logic ? view.logic.pager : null
            onRefreshRequested: view.logic.search()
            onLoadRequested: view.logic.loadMore()
            ListView {
                id: rows
                objectName: "repayBillList"
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.DragOverBounds
                model: view.logic ? view.logic.bills : []
                delegate: AccountRecordFlexRowWidget {
                    id: billRow
                    required property int index
                    required property var modelData
                    objectName: "repayBill_" + index
                    width: rows.width
                    color: index % 2 === 0 ? Theme.white : Theme.surfaceLight
                    weights: view.weights
                    fontSize: view.fontSize
                    cellPadding: view.cellPadding
                    actionsCell: 0
                    texts: billRow.modelData.cells
                    MouseArea {
                        anchors.fill: parent
                        z: -1
                        onClicked: view.logic.toggleBill(billRow.index)
                    }
                    actions: [
                        TickBox {
                            objectName: "repayTick_" + billRow.index
                            width: rows.width * view.weights[0] / billRow.weightSum - ScreenScale.w(2 * view.cellPadding)
                            height: billRow.height
                            checked: billRow.modelData.ticked
                            label: billRow.modelData.cells[0]
                            onToggled: view.logic.toggleBill(billRow.index)
                        }
                    ]
                }
            }
        }
    }
}
