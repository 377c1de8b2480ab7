import QtQuick
import Cashier.CheckoutRows
import Cashier.Kit
import Cashier.Intl
import Cashier.OrderDetail

// The pay dialog of an open order: the shop's order pay methods with the member found by the
// order's phone on the left, the bill with its deposits and payments, the invoice and receipt
// switches and the settle button on the right. Every tap goes to the order's payment controller.
Rectangle {
    id: dialog
    objectName: "orderPayDialog"
    readonly property real u: ScreenScale.factor
    required property bool isReverse
    required property var orderDetail
    readonly property alias payState: payState

    implicitWidth: 700 * u
    // The dialog keeps 50 units above and below it.
    implicitHeight: (Window.height > 0 ? Window.height : 608 * u) - 100 * u
    radius: 6 * u
    color: Theme.white
    clip: true

    OrderPayDialogState { id: payState }
    Component.onCompleted: payState.start(dialog, dialog.orderDetail)

    readonly property real _colWidth: (width - 1) / 2
    readonly property real _pad: 16 * u

    Item {
        id: header
        objectName: "orderPayHeader"
        width: parent.width
        height: 40 * dialog.u
        DialogCloseMark {
            objectName: "orderPayClose"
            anchors { right: parent.right; rightMargin: 12 * dialog.u; verticalCenter: parent.verticalCenter }
            size: 20
            u: dialog.u
            onTapped: payState.closeTapped()
        }
    }

    // ---- left: member, pay methods, close or cancel ----
    Item {
        id: left
        x: 0
        y: header.height
        width: dialog._colWidth
        height: dialog.height - header.height

        Column {
            id: leftColumn
            x: dialog._pad
            width: parent.width - 2 * dialog._pad
            spacing: 12 * dialog.u

            Item {
                id: memberCard
                objectName: "orderPayMemberCard"
                visible: payState.hasMember
                width: parent.width
                height: 85 * dialog.u
                AppIcon {
                    anchors.fill: parent
                    name: "assets/images/vip_card_pic.png"
                    size: 0
                }
                Column {
                    id: level
                    anchors { left: parent.left; leftMargin: 12 * dialog.u; verticalCenter: parent.verticalCenter }
                    width: 64 * dialog.u
                    spacing: 4 * dialog.u
                    AppIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "assets/images/grade_icon.png"
                        size: 26
                        u: dialog.u
                    }
                    AppText {
                        objectName: "orderPayMemberLevel"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: payState.memberLevelName
                        elide: Text.ElideRight
                        font.pixelSize: 12 * dialog.u
                        color: Theme.tagGold
                    }
                }
                Rectangle {
                    id: memberDivider
                    anchors { left: level.right; leftMargin: 10 * dialog.u; verticalCenter: parent.verticalCenter }
                    width: 1
                    height: parent.height * 0.6
                    color: Theme.white40
                }
                Column {
                    anchors { left: memberDivider.right; leftMargin: 12 * dialog.u; right: parent.right; rightMargin: 12 * dialog.u; verticalCenter: parent.verticalCenter }
                    spacing: 6 * dialog.u
                    Repeater {
                        model: [payState.memberLineText, payState.memberBalanceText, payState.memberCouponText]
                        AppText {
                            required property var modelData
                            required property int index
                            objectName: "orderPayMemberLine" + index
                            width: parent.width
                            text: modelData
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            font.pixelSize: 13 * dialog.u
                            color: Theme.white
                        }
                    }
                }
            }

            AppText {
                objectName: "orderPayMethodsTitle"
                text: qsTrId("selectPaymentMethod")
                font.pixelSize: 16 * dialog.u
                font.bold: true
                color: Theme.textDark
            }

            Grid {
                id: methods
                objectName: "orderPayMethods"
                columns: 3
                spacing: 12 * dialog.u
                // The methods rest while what is due is not known; the settle button says why.
                opacity: payState.totalRefusal ? 0.4 : 1
                readonly property real tile: (leftColumn.width - 2 * spacing) / 3
                Repeater {
                    model: payState.payMethods
                    PayTypeItem {
                        required property var modelData
                        required property int index
                        objectName: "orderPayMethod" + index
                        width: methods.tile
                        height: methods.tile
                        payTypeInfo: modelData
                        onTap: payState.tapPayMethod(index)
                    }
                }
            }
        }

        Rectangle {
            objectName: "orderPayCloseOrCancel"
            x: dialog._pad
            y: parent.height - height - 16 * dialog.u
            width: parent.width - 2 * dialog._pad
            height: 52 * dialog.u
            radius: 6 * dialog.u
            color: Theme.white
            border.width: 1
            border.color: Theme.borderMedium
            AppText {
                objectName: "orderPayCloseOrCancelText"
                anchors.centerIn: parent
                width: parent.width - 16 * dialog.u
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: qsTrId(payState.closeKey)
                font.pixelSize: 17 * dialog.u
                color: Theme.textPrimary
            }
            MouseArea { anchors.fill: parent; onClicked: payState.closeOrCancelTapped() }
        }
    }

    Rectangle {
        objectName: "orderPayColumnDivider"
        x: dialog._colWidth
        y: header.height
        width: 1
        height: dialog.height - header.height - 80 * dialog.u
        color: Theme.divider
    }

    // ---- right: the bill ----
    Item {
        id: bill
        objectName: "orderPayBill"
        x: dialog._colWidth + 1
        y: header.height
        width: dialog._colWidth
        height: dialog.height - header.height
        readonly property real rowWidth: width - 2 * dialog._pad

        Column {
            id: amounts
            x: dialog._pad
            width: bill.rowWidth
            AppText {
                objectName: "orderPayBillTitle"
                height: 32 * dialog.u
                verticalAlignment: Text.AlignVCenter
                text: qsTrId("billDetails")
                font.pixelSize: 16 * dialog.u
                font.bold: true
                color: Theme.textDark
            }
            Rectangle { width: parent.width; height: 1; color: Theme.divider }
            BillDetailItem {
                objectName: "orderPayOriginalPrice"
                width: parent.width
                title: qsTrId("originalPrice")
                amountText: payState.originalPriceText
            }
            // The order's discounts, when the order detail that opened the dialog is there.
            Loader {
                objectName: "orderPayFavourable"
                width: parent.width
                active: Controllers.find("OrderDetailGoodsLogic") !== null
                visible: status === Loader.Ready && item.visible
                sourceComponent: FavourableList { width: parent ? parent.width : 0 }
            }
            BillDetailItem {
                objectName: "orderPayReceivable"
                width: parent.width
                title: qsTrId("receivable")
                amountText: payState.receivableText
            }
        }
        Rectangle {
            id: billDivider
            x: dialog._pad
            y: amounts.y + amounts.height + 4 * dialog.u
            width: bill.rowWidth
            height: 1
            color: Theme.dividerDark
        }

        EarnestMoneyConsumptionCheckoutListView {
            id: depositColumn
            objectName: "orderPayDeposits"
            x: dialog._pad
            y: billDivider.y + 4 * dialog.u
            width: bill.rowWidth
            rowName: "orderPayDepositRow"
            rows: payState.depositRows
            onRevoke: (index) => payState.revokeDeposit(index)
        }

        Flickable {
            id: payments
            objectName: "orderPayRows"
            visible: payState.payRows.length > 0
            x: dialog._pad
            y: (depositColumn.visible ? depositColumn.y + depositColumn.height : billDivider.y) + 4 * dialog.u
            width: bill.rowWidth
            height: Math.max(0, footer.y - y - 4 * dialog.u)
            contentHeight: paymentColumn.height
            clip: true
            Column {
                id: paymentColumn
                width: payments.width
                Repeater {
                    model: payState.payRows
                    Loader {
                        id: payLoader
                        required property var modelData
                        width: paymentColumn.width
                        sourceComponent: modelData.final ? paidRow : pendingRow
                        Component {
                            id: paidRow
                            BillDetailItem {
                                objectName: "orderPayPaidRow"
                                width: payLoader.width
                                title: payLoader.modelData.title
                                payType: payLoader.modelData.payType
                                payRow: payState.payRowAt(payLoader.modelData.index)
                                amountText: payLoader.modelData.amountText
                                actionText: qsTrId("cheXiao")
                                onAction: payState.revokePayment(payLoader.modelData.index)
                            }
                        }
                        Component {
                            id: pendingRow
                            BillDetailNonFinalStateItem {
                                objectName: "orderPayPendingRow"
                                width: payLoader.width
                                title: payLoader.modelData.title
                                amountText: payLoader.modelData.amountText
                                actionText: qsTrId("cheXiao")
                                onAction: payState.revokePayment(payLoader.modelData.index)
                                onQuery: payState.queryPayment(payLoader.modelData.index)
                            }
                        }
                    }
                }
            }
        }

        Column {
            id: footer
            x: dialog._pad
            y: bill.height - height - 16 * dialog.u
            width: bill.rowWidth
            spacing: 10 * dialog.u
            Row {
                objectName: "orderPayInvoiceRow"
                visible: payState.invoiceShown
                anchors.right: parent.right
                spacing: 16 * dialog.u
                Item {
                    objectName: "orderPayInvoice"
                    width: invoiceRow.width
                    height: invoiceRow.height
                    Row {
                        id: invoiceRow
                        spacing: 6 * dialog.u
                        Rectangle {
                            objectName: "orderPayInvoiceBox"
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20 * dialog.u
                            height: width
                            radius: 3 * dialog.u
                            border.width: payState.invoiceChecked ? 0 : 1
                            border.color: Theme.borderMedium
                            color: payState.invoiceChecked ? Theme.accent : Theme.white
                            Text {
                                anchors.centerIn: parent
                                visible: payState.invoiceChecked
                                text: "\u2713"
                                color: Theme.white
                                font.pixelSize: 14 * dialog.u
                            }
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("open_invoice")
                            font.pixelSize: 14 * dialog.u
                            color: Theme.textPrimary
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: payState.invoiceTapped() }
                }
                CustomCheckBox {
                    objectName: "orderPayPrintReceipt"
                    label: qsTrId("printPayReceipt")
                    labelBold: false
                    boxSize: 20 * dialog.u
                    initialValue: payState.printChecked
                    onChanged: (value) => payState.printToggled(value)
                }
            }
            Rectangle {
                objectName: "orderPaySettle"
                width: footer.width
                height: 52 * dialog.u
                radius: 6 * dialog.u
                color: payState.settleBlue ? Theme.accentBright : Theme.textSettled
                AppText {
                    objectName: "orderPaySettleText"
                    anchors.centerIn: parent
                    width: parent.width - 16 * dialog.u
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: payState.settleText
                    font.pixelSize: 17 * dialog.u
                    font.bold: true
                    color: Theme.white
                }
                MouseArea { anchors.fill: parent; onClicked: payState.settleTapped() }
            }
        }
    }
}
