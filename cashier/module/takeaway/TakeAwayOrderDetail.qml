import QtQuick
import Cashier.Kit
import Cashier.OrderDetail
import Cashier.Takeaway

// The selected takeaway order: platform and numbers beside its state stamp, the times, then in a
// scrolling area the amounts, the goods, the customer, the rider and the refund request, and at the
// bottom the buttons the detail controller offers for the order. Without a selection only "no data".
Rectangle {
    id: pane
    objectName: "takeAwayOrderDetail"
    readonly property TakeAwayDetailLogic logic: paneState.logic
    readonly property var view: paneState.pane
    readonly property bool empty: !view || view.empty !== false
    readonly property var titles: logic ? logic.buttonTitles : []
    readonly property real inset: ScreenScale.w(16)
    color: Theme.white

    TakeAwayOrderDetailState { id: paneState }

    // The labels are worked out anew for every detail the controller announces.
    Connections {
        target: pane.logic
        function onUpdated() { pane.logic.showBottomBtn() }
    }
    Component.onCompleted: if (logic) logic.showBottomBtn()

    component Label: AppText {
        textFormat: Text.PlainText
        size: AppText.Body
        color: Theme.textSecondary
    }
    component Heading: AppText {
        textFormat: Text.PlainText
        size: AppText.Emphasis
        font.bold: true
        color: Theme.textPrimary
    }
    // A bordered, rounded box of label/value rows parted by thin lines.
    component RowsBox: Rectangle {
        id: box
        property var rows: []
        width: parent ? parent.width : 0
        height: boxRows.height
        radius: ScreenScale.w(8)
        color: Theme.white
        border.width: 1
        border.color: Theme.borderLight
        Column {
            id: boxRows
            width: parent.width
            Repeater {
                model: box.rows
                Item {
                    required property var modelData
                    required property int index
                    objectName: "takeAwayDetailRow_" + index
                    width: boxRows.width
                    height: Math.max(ScreenScale.w(44), rowValue.implicitHeight + ScreenScale.w(20))
                    Label {
                        id: rowLabel
                        anchors { left: parent.left; leftMargin: pane.inset; verticalCenter: parent.verticalCenter }
                        text: parent.modelData.label
                    }
                    Label {
                        id: rowValue
                        objectName: "takeAwayDetailRowValue"
                        anchors { left: rowLabel.right; leftMargin: ScreenScale.w(16); right: parent.right
                                  rightMargin: pane.inset; verticalCenter: parent.verticalCenter }
                        horizontalAlignment: Text.AlignRight
                        wrapMode: Text.Wrap
                        text: parent.modelData.value
                        color: Theme.textPrimary
                    }
                    Rectangle {
                        visible: parent.index > 0
                        x: pane.inset
                        width: parent.width - 2 * pane.inset
                        height: 1
                        color: Theme.divider
                    }
                }
            }
        }
    }
    component Section: Column {
        property string heading: ""
        property var rows: []
        width: parent ? parent.width : 0
        spacing: ScreenScale.w(10)
        Heading { text: parent.heading }
        RowsBox { rows: parent.rows }
    }

    Label {
        objectName: "takeAwayDetailNoData"
        anchors.centerIn: parent
        visible: pane.empty
        text: qsTrId("noData")
        font.pixelSize: ScreenScale.w(15)
    }

    Column {
        id: header
        visible: !pane.empty
        x: pane.inset
        y: pane.inset
        width: parent.width - 2 * pane.inset
        spacing: ScreenScale.w(8)
        Item {
            width: parent.width
            height: Math.max(stamp.height, numbers.implicitHeight)
            Column {
                id: numbers
                anchors { left: parent.left; right: stamp.left; rightMargin: ScreenScale.w(8) }
                spacing: ScreenScale.w(8)
                Heading {
                    objectName: "takeAwayDetailTitle"
                    width: parent.width
                    elide: Text.ElideRight
                    text: pane.empty ? "" : pane.view.title
                    font.pixelSize: ScreenScale.w(18)
                }
                Label {
                    objectName: "takeAwayDetailPlatformOrderId"
                    width: parent.width
                    elide: Text.ElideRight
                    text: qsTrId("takeaway_platform_order_no") + (pane.empty ? "" : pane.view.platformOrderId)
                }
                Label {
                    objectName: "takeAwayDetailShopOrderId"
                    width: parent.width
                    elide: Text.ElideRight
                    text: qsTrId("takeaway_shop_order_no") + (pane.empty ? "" : pane.view.shopOrderId)
                }
            }
            AppIcon {
                id: stamp
                objectName: "takeAwayDetailStamp"
                anchors.right: parent.right
                name: pane.empty ? "" : qsTrId("imageUil") + pane.view.stamp
                size: 69
            }
        }
        // One at each end of a row; stacked on a small screen, and wherever the two would not
        // fit side by side whole.
        Item {
            id: times
            readonly property bool stacked: paneState.stacked
                                            || orderTime.implicitWidth + deliveryTime.implicitWidth + ScreenScale.w(16) > width
            width: parent.width
            height: stacked ? orderTime.implicitHeight + deliveryTime.implicitHeight + ScreenScale.w(8)
                            : Math.max(orderTime.implicitHeight, deliveryTime.implicitHeight)
            Label {
                id: orderTime
                objectName: "takeAwayDetailOrderTime"
                text: qsTrId("takeaway_order_time_label") + (pane.empty ? "" : pane.view.orderTime)
            }
            Label {
                id: deliveryTime
                objectName: "takeAwayDetailDeliveryTime"
                x: times.stacked ? 0 : times.width - implicitWidth
                y: times.stacked ? orderTime.implicitHeight + ScreenScale.w(8) : 0
                text: qsTrId("takeaway_expected_delivery_label") + (pane.empty ? "" : pane.view.deliveryTime)
            }
        }
        Label {
            objectName: "takeAwayDetailBusinessTime"
            text: qsTrId("takeaway_business_date_label") + (pane.empty ? "" : pane.view.businessTime)
        }
    }

    Flickable {
        id: scroller
        objectName: "takeAwayDetailContent"
        visible: !pane.empty
        anchors { left: parent.left; right: parent.right; top: header.bottom; topMargin: ScreenScale.w(12)
                  bottom: bar.top }
        clip: true
        contentWidth: width
        contentHeight: sections.height + ScreenScale.w(16)
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: sections
            x: pane.inset
            width: scroller.width - 2 * pane.inset
            spacing: ScreenScale.w(16)

            Rectangle {
                objectName: "takeAwayDetailAmounts"
                width: parent.width
                height: amounts.height + ScreenScale.w(16)
                radius: ScreenScale.w(8)
                color: Theme.white
                border.width: 1
                border.color: Theme.borderLight
                Column {
                    id: amounts
                    x: ScreenScale.w(12)
                    y: ScreenScale.w(8)
                    width: parent.width - ScreenScale.w(24)
                    Repeater {
                        model: pane.empty ? [] : pane.view.amounts
                        OrderDetailAmountItem {
                            required property var modelData
                            objectName: "takeAwayAmount_" + modelData.id
                            width: amounts.width
                            title: modelData.title
                            amount: modelData.amount
                            list: modelData.list
                            isMinus: modelData.minus
                        }
                    }
                }
            }

            ProductInfoView {
                objectName: "takeAwayDetailGoods"
                detail: pane.logic && !pane.empty ? pane.logic.detailData : ({})
                framed: true
            }

            Column {
                objectName: "takeAwayDetailCustomer"
                width: parent.width
                spacing: ScreenScale.w(10)
                Heading { text: qsTrId("deliveryInformation") }
                Rectangle {
                    width: parent.width
                    height: customerRows.height + remarkRow.height
                    radius: ScreenScale.w(8)
                    color: Theme.white
                    border.width: 1
                    border.color: Theme.borderLight
                    RowsBox {
                        id: customerRows
                        border.width: 0
                        color: Theme.transparent
                        rows: pane.empty ? [] : pane.view.customer
                    }
                    // The notes may run long: up to 10 lines, left-aligned; none shows "--" at the right.
                    Item {
                        id: remarkRow
                        y: customerRows.height
                        width: parent.width
                        height: Math.max(ScreenScale.w(44), remark.implicitHeight + ScreenScale.w(20))
                        readonly property bool blank: pane.empty || pane.view.remark === "--"
                        Rectangle {
                            x: pane.inset
                            width: parent.width - 2 * pane.inset
                            height: 1
                            color: Theme.divider
                        }
                        Label {
                            id: remarkLabel
                            anchors { left: parent.left; leftMargin: pane.inset; top: parent.top; topMargin: ScreenScale.w(12) }
                            text: qsTrId("orderNotes")
                        }
                        Label {
                            id: remark
                            objectName: "takeAwayDetailRemark"
                            anchors { left: remarkLabel.right; leftMargin: ScreenScale.w(16); right: parent.right
                                      rightMargin: pane.inset; top: parent.top; topMargin: ScreenScale.w(12) }
                            horizontalAlignment: remarkRow.blank ? Text.AlignRight : Text.AlignLeft
                            wrapMode: Text.Wrap
                            maximumLineCount: 10
                            elide: Text.ElideRight
                            text: pane.empty ? "" : pane.view.remark
                            color: Theme.textPrimary
                        }
                    }
                }
            }

            Section {
                objectName: "takeAwayDetailRider"
                visible: !pane.empty && pane.view.rider.length > 0
                heading: qsTrId("hc_config_del_fo_xi")
                rows: pane.empty ? [] : pane.view.rider
            }
            Section {
                objectName: "takeAwayDetailRefund"
                visible: !pane.empty && pane.view.refund.length > 0
                heading: qsTrId("hc_exit_order_info_xi")
                rows: pane.empty ? [] : pane.view.refund
            }
        }
    }

    // The action bar: one button across it, or two or three sharing it, the first of several in
    // the light style.
    Rectangle {
        id: bar
        objectName: "takeAwayDetailBar"
        visible: !pane.empty
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: visible ? ScreenScale.w(56) + 2 * ScreenScale.w(12) : 0
        color: Theme.white
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        Row {
            id: buttons
            readonly property int count: Math.max(1, pane.titles.length)
            x: pane.inset
            y: ScreenScale.w(12)
            width: parent.width - 2 * pane.inset
            spacing: ScreenScale.w(17)
            Repeater {
                model: pane.titles
                Rectangle {
                    id: button
                    required property string modelData
                    required property int index
                    readonly property bool primary: pane.titles.length === 1 || index > 0
                    readonly property string text: modelData
                    objectName: "takeAwayDetailButton_" + index
                    width: (buttons.width - buttons.spacing * (buttons.count - 1)) / buttons.count
                    height: ScreenScale.w(56)
                    radius: ScreenScale.w(6)
                    color: primary ? Theme.accent : Theme.accentTint
                    AppText {
                        anchors.fill: parent
                        anchors.margins: ScreenScale.w(4)
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        text: button.modelData
                        size: AppText.Emphasis
                        color: button.primary ? Theme.white : Theme.accent
                    }
                    MouseArea {
                        anchors.fill: parent
                        enabled: pane.logic !== null && !pane.logic.busy
                        onClicked: pane.logic.jumpAction(pane, button.index)
                    }
                }
            }
        }
    }
}
