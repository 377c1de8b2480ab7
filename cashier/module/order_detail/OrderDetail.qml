import QtQuick
import Cashier.Kit
import Cashier.OrderDetail

// The selected order of the records list: its daily number and status stamp, and what the list
// row holds about it. Without a selected order it shows the empty state.
Rectangle {
    id: detail
    objectName: "orderDetail"
    required property OrderDetailMainLogic logic
    readonly property var order: logic ? logic.selectedRow : ({})
    readonly property bool empty: !order || order.goodOrderNo === undefined
    color: Theme.white

    function shown(value) { return value === null || value === undefined || value === "" ? "--" : value }

    Column {
        objectName: "orderDetailEmpty"
        anchors.centerIn: parent
        visible: detail.empty
        spacing: ScreenScale.w(12)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/no_data_icon.png"
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("noData")
            font.family: Theme.fontFamily
            font.pixelSize: ScreenScale.w(15)
            color: Theme.textSecondary
        }
    }

    Item {
        objectName: "orderDetailContent"
        anchors.fill: parent
        visible: !detail.empty
        // The head block: "  #" and the daily number, the stamp of the status at its right.
        Text {
            id: number
            objectName: "orderDetailNumber"
            x: ScreenScale.w(16)
            y: ScreenScale.w(20)
            text: "  #" + detail.shown(detail.order.shortCode)
            textFormat: Text.PlainText
            font.family: Theme.fontFamily
            font.pixelSize: ScreenScale.w(24)
            font.bold: true
            color: Theme.textPrimary
        }
        AppIcon {
            objectName: "orderDetailStamp"
            anchors { right: parent.right; rightMargin: ScreenScale.w(16); top: parent.top; topMargin: ScreenScale.w(10) }
            size: 68
            name: detail.empty || !detail.logic ? "" : detail.logic.stampPath(detail.order.status)
            visible: name !== ""
        }
        Column {
            anchors { left: parent.left; right: parent.right; top: number.bottom; margins: ScreenScale.w(16) }
            spacing: ScreenScale.w(10)
            Repeater {
                model: [["orderNumber", "goodOrderNo"], ["orderTime", "orderTime"]]
                Item {
                    required property var modelData
                    width: parent.width
                    height: ScreenScale.w(24)
                    Text {
                        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                        text: qsTrId(modelData[0])
                        font.family: Theme.fontFamily
                        font.pixelSize: ScreenScale.w(14)
                        color: Theme.textSecondary
                    }
                    Text {
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        text: detail.shown(detail.order[modelData[1]])
                        textFormat: Text.PlainText
                        font.family: Theme.fontFamily
                        font.pixelSize: ScreenScale.w(14)
                        color: Theme.textPrimary
                    }
                }
            }
            OrderDetailAmountItem {
                objectName: "orderDetailAmount"
                width: parent.width
                label: qsTrId("order_records_amount")
                amount: detail.empty ? "" : detail.shown(detail.order.orderAmount)
            }
        }
    }
}
