import QtQuick
import Cashier.Kit
import Cashier.OrderDetail

// The selected order of the records list: its daily number and status stamp, and what the list
// row holds about it, the loaded detail's kind of order and, at the bottom, the operations the
// detail controller offers for it. Without a selected order it shows the empty state.
Rectangle {
    id: detail
    objectName: "orderDetail"
    required property OrderDetailMainLogic logic
    property OrderDetailGoodsLogic goodsLogic: Controllers.find("OrderDetailGoodsLogic")
    readonly property bool barShown: !empty && !!goodsLogic && goodsLogic.hasOrder && goodsLogic.showBottomBtn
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
        // The kind of order, when the loaded detail names it, above the number.
        Text {
            id: kind
            objectName: "orderDetailKind"
            x: ScreenScale.w(16)
            y: ScreenScale.w(16)
            visible: text !== ""
            text: detail.goodsLogic ? detail.goodsLogic.serviceTypeStr : ""
            font.family: Theme.fontFamily
            font.pixelSize: ScreenScale.w(16)
            font.bold: true
            color: Theme.textSecondary
        }
        Text {
            id: number
            objectName: "orderDetailNumber"
            x: ScreenScale.w(16)
            y: kind.visible ? kind.y + kind.height + ScreenScale.w(4) : ScreenScale.w(20)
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
            // The operations on the shown order: invoice, the right button and the left one.
        Rectangle {
            objectName: "orderDetailBottomBar"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: ScreenScale.w(72)
            visible: detail.barShown
            color: Theme.white
            Rectangle {
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 1
                color: Theme.divider
            }
            Row {
                anchors { right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
                spacing: ScreenScale.w(10)
                Repeater {
                    model: detail.goodsLogic ? [
                        { name: "orderDetailInvoice", text: qsTrId("order_detail_invoice"), shown: detail.goodsLogic.isShowInvoiceButton, main: false },
                        { name: "orderDetailRight", text: detail.goodsLogic.rightButtonDesc, shown: detail.goodsLogic.showRightButton, main: false },
                        { name: "orderDetailLeft", text: detail.goodsLogic.leftButtonDesc, shown: detail.goodsLogic.showLeftBtn, main: true }
                    ] : []
                    Rectangle {
                        id: button
                        required property var modelData
                        objectName: modelData.name
                        visible: modelData.shown
                        width: Math.max(ScreenScale.w(80), label.implicitWidth + ScreenScale.w(28))
                        height: ScreenScale.w(44)
                        radius: ScreenScale.w(4)
                        color: modelData.main ? Theme.brandBlue : Theme.white
                        border.width: modelData.main ? 0 : 1
                        border.color: Theme.borderStrong
                        Text {
                            id: label
                            anchors.centerIn: parent
                            text: button.modelData.text
                            font.family: Theme.fontFamily
                            font.pixelSize: ScreenScale.w(16)
                            color: button.modelData.main ? Theme.white : Theme.textPrimary
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: {
                                if (button.modelData.name === "orderDetailLeft")
                                    detail.goodsLogic.tapLeft()
                                else if (button.modelData.name === "orderDetailRight")
                                    detail.goodsLogic.tapRight(button)
                                else
                                    detail.goodsLogic.tapInvoice()
                            }
                        }
                    }
                }
            }
        }
    }
}
