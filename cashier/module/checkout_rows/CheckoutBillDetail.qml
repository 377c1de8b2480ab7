import QtQuick
import Cashier.CheckoutRows
import Cashier.Kit

// The right half of a checkout's main area: the server's bill (amounts, fees, discounts,
// deposits, payments), the invoice and receipt switches and the settle button. The rows only read
// the bill detail's rules (`bill`: the dine-in checkout's, the pay-first counter's or the fast-food
// checkout's) and hand every tap to them.
Item {
    id: detail
    objectName: "afterBillDetail"

    property QtObject bill: null

    readonly property real _pad: ScreenScale.w(12)
    readonly property real _rowWidth: width - 2 * _pad

    AppText {
        id: title
        objectName: "billDetailTitle"
        x: detail._pad
        height: ScreenScale.w(32)
        verticalAlignment: Text.AlignVCenter
        text: qsTrId("billDetails")
        size: 13
        font.bold: true
        color: Theme.textDark
    }
    Rectangle {
        id: topDivider
        x: detail._pad
        y: title.height
        width: detail._rowWidth
        height: 1
        color: Theme.divider
    }

    Column {
        id: amounts
        x: detail._pad
        y: topDivider.y + ScreenScale.w(4)
        width: detail._rowWidth
        spacing: 0

        BillDetailItem {
            objectName: "billOriginalPrice"
            width: amounts.width
            title: qsTrId(bill.originalPriceKey)
            amountText: bill.goodsAmountText
        }
        BillDetailItem {
            objectName: "billPackingFee"
            visible: bill.packingFeeText !== ""
            width: amounts.width
            title: qsTrId("packingFee")
            amountText: bill.packingFeeText
        }
        BillDetailItem {
            objectName: "billTax"
            visible: bill.taxText !== ""
            width: amounts.width
            title: qsTrId("tax")
            amountText: bill.taxText
        }
        Repeater {
            model: bill.feeRows
            BillDetailItem {
                required property var modelData
                objectName: "billFeeRow"
                width: amounts.width
                title: modelData.title
                amountText: modelData.amountText
            }
        }
        BillDetailItem {
            objectName: "billPreferential"
            visible: bill.hasPreferential
            width: amounts.width
            title: qsTrId("preferential")
            amountText: bill.preferentialText
            actionText: qsTrId(bill.openKey)
            actionStyle: ({ hasColor: true, color: Theme.accent })
            onAction: bill.toggleOpen()
        }
        Flickable {
            id: discountBox
            objectName: "billDiscountBox"
            visible: bill.discountRows.length > 0
            width: amounts.width
            height: bill.discountBoxScrolls ? ScreenScale.w(160) : discountColumn.height
            contentHeight: discountColumn.height
            interactive: bill.discountBoxScrolls
            clip: true
            Column {
                id: discountColumn
                width: discountBox.width
                Repeater {
                    model: bill.discountRows
                    BillDetailFavourableItem {
                        required property var modelData
                        required property int index
                        objectName: "billDiscountRow"
                        width: discountColumn.width
                        title: modelData.title
                        amountText: modelData.amountText
                        actionText: modelData.actionText
                        onAction: bill.revokeDiscount(index)
                    }
                }
            }
        }
        BillDetailItem {
            id: receivable
            objectName: "billReceivable"
            width: amounts.width
            title: qsTrId("receivable")
            amountText: bill.receivableText
            actionText: qsTrId("eraseZero")
            actionStyle: ({ hasColor: true, color: Theme.accent })
            onActionAt: (context, position) => bill.wipeTapped(receivable, position)
        }
        Row {
            objectName: "billIncludeTax"
            visible: bill.includeTaxText !== ""
            spacing: ScreenScale.w(6)
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenScale.w(4)
                height: width
                radius: width / 2
                color: Theme.textHint
            }
            AppText {
                text: qsTrId("advance_bill_include_tax_amount") + " " + bill.includeTaxText
                size: 11
                color: Theme.textHint
            }
        }
    }
    Rectangle {
        id: darkDivider
        x: detail._pad
        y: amounts.y + amounts.height + ScreenScale.w(4)
        width: detail._rowWidth
        height: 1
        color: Theme.dividerDark
    }

    Flickable {
        id: payments
        objectName: "billPayments"
        x: detail._pad
        y: darkDivider.y + ScreenScale.w(4)
        width: detail._rowWidth
        height: Math.max(0, footer.y - y - ScreenScale.w(4))
        contentHeight: paymentColumn.height
        clip: true
        Column {
            id: paymentColumn
            width: payments.width
            spacing: 0
            EarnestMoneyConsumptionCheckoutListView {
                objectName: "billDeposits"
                width: paymentColumn.width
                rowName: "billDepositRow"
                rows: bill.depositRows
                // Each checkout takes a deposit off its bill in its own way.
                onRevoke: (index) => {
                    if (typeof bill.revokeDeposit === "function")
                        bill.revokeDeposit(index)
                    else if (typeof bill.cancelDeposit === "function")
                        bill.cancelDeposit(index)
                }
            }
            Repeater {
                model: bill.payRows
                Loader {
                    id: payLoader
                    required property var modelData
                    width: paymentColumn.width
                    sourceComponent: modelData.final ? paidRow : pendingRow
                    Component {
                        id: paidRow
                        BillDetailItem {
                            objectName: "billPaidRow"
                            width: payLoader.width
                            title: payLoader.modelData.title
                            payType: payLoader.modelData.payType
                            payRow: bill.payRowAt(payLoader.modelData.index)
                            amountText: payLoader.modelData.amountText
                            actionText: qsTrId("cheXiao")
                            onAction: bill.revokePayment(payLoader.modelData.index)
                        }
                    }
                    Component {
                        id: pendingRow
                        BillDetailNonFinalStateItem {
                            objectName: "billPendingRow"
                            width: payLoader.width
                            title: payLoader.modelData.title
                            amountText: payLoader.modelData.amountText
                            actionText: qsTrId("cheXiao")
                            onAction: bill.revokePayment(payLoader.modelData.index)
                            onQuery: bill.queryPayment(payLoader.modelData.index)
                        }
                    }
                }
            }
        }
    }

    Column {
        id: footer
        x: detail._pad
        y: detail.height - height - ScreenScale.w(8)
        width: detail._rowWidth
        spacing: ScreenScale.w(6)
        Row {
            anchors.right: parent.right
            spacing: ScreenScale.w(16)
            Item {
                objectName: "billInvoiceSwitch"
                visible: bill.invoiceShown
                width: invoiceRow.width
                height: invoiceRow.height
                Row {
                    id: invoiceRow
                    spacing: ScreenScale.w(6)
                    Rectangle {
                        objectName: "billInvoiceBox"
                        anchors.verticalCenter: parent.verticalCenter
                        width: ScreenScale.w(16)
                        height: width
                        radius: ScreenScale.w(3)
                        border.width: bill.invoiceChecked ? 0 : 1
                        border.color: Theme.borderMedium
                        color: bill.invoiceChecked ? Theme.accent : Theme.white
                        Text {
                            anchors.centerIn: parent
                            visible: bill.invoiceChecked
                            text: "\u2713"
                            color: Theme.white
                            font.pixelSize: ScreenScale.w(12)
                        }
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTrId("open_invoice")
                        size: AppText.Caption
                        color: Theme.textPrimary
                    }
                }
                MouseArea { anchors.fill: parent; onClicked: bill.invoiceTapped() }
            }
            CustomCheckBox {
                objectName: "billPrintReceipt"
                label: qsTrId("printPayReceipt")
                labelBold: false
                boxSize: ScreenScale.w(16)
                initialValue: bill.printChecked
                onChanged: (value) => bill.printToggled(value)
            }
        }
        Rectangle {
            objectName: "billSettleButton"
            width: footer.width
            height: ScreenScale.w(44)
            radius: ScreenScale.w(6)
            color: bill.settleGrey ? Theme.textSettled : Theme.accent
            AppText {
                objectName: "billSettleText"
                anchors.centerIn: parent
                width: parent.width - ScreenScale.w(16)
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: bill.settleText
                size: 15
                font.bold: true
                color: Theme.white
            }
            MouseArea { anchors.fill: parent; onClicked: bill.settleTapped() }
        }
    }
}
