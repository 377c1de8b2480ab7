import QtQuick
import Cashier.CheckoutRows
import Cashier.DineInCheckout
import Cashier.Kit

// The right half of a split order's main area: the shown bill's amounts, fees and discounts, the
// payments of every bill with their revoke and check links, the receipt switch and the settle
// bar of the whole order.
Item {
    id: detail
    objectName: "aaBillDetail"

    property AfterAccountCashierLogic checkout: Controllers.find("AfterAccountCashierLogic")

    AaBillDetailState {
        id: bill
        checkout: detail.checkout
    }

    readonly property real _pad: ScreenScale.w(12)
    readonly property real _rowWidth: width - 2 * _pad

    AppText {
        id: title
        objectName: "aaBillDetailTitle"
        x: detail._pad
        width: detail._rowWidth
        height: ScreenScale.w(32)
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        text: bill.titleText
        size: 13
        font.bold: true
        color: Theme.textDark
    }
    Rectangle { id: topDivider; x: detail._pad; y: title.height; width: detail._rowWidth; height: 1; color: Theme.divider }

    Column {
        id: amounts
        x: detail._pad
        y: topDivider.y + ScreenScale.w(4)
        width: detail._rowWidth
        BillDetailItem {
            objectName: "aaBillOriginalPrice"
            width: amounts.width
            title: qsTrId(bill.originalPriceKey)
            amountText: bill.goodsAmountText
        }
        BillDetailItem {
            objectName: "aaBillPackingFee"
            visible: bill.packingFeeText !== ""
            width: amounts.width
            title: qsTrId("packingFee")
            amountText: bill.packingFeeText
        }
        BillDetailItem {
            objectName: "aaBillTax"
            visible: bill.taxText !== ""
            width: amounts.width
            title: qsTrId("tax")
            amountText: bill.taxText
        }
        // FavourableList of the split bill: its service fees, then its discounts.
        Repeater {
            model: bill.feeRows
            BillDetailItem {
                required property var modelData
                objectName: "aaBillFeeRow"
                width: amounts.width
                title: modelData.title
                amountText: modelData.amountText
            }
        }
        BillDetailItem {
            objectName: "aaBillPreferential"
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
                        objectName: "aaBillDiscountRow"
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
            objectName: "aaBillReceivable"
            width: amounts.width
            title: qsTrId("receivable")
            amountText: bill.receivableText
        }
        Row {
            visible: bill.includeTaxText !== ""
            spacing: ScreenScale.w(6)
            Rectangle { anchors.verticalCenter: parent.verticalCenter; width: ScreenScale.w(4); height: width; radius: width / 2; color: Theme.textHint }
            AppText {
                text: qsTrId("advance_bill_include_tax_amount") + " " + bill.includeTaxText
                size: 11
                color: Theme.textHint
            }
        }
    }
    Rectangle { id: darkDivider; x: detail._pad; y: amounts.y + amounts.height + ScreenScale.w(4); width: detail._rowWidth; height: 1; color: Theme.dividerDark }

    Flickable {
        id: payments
        objectName: "aaBillPayments"
        x: detail._pad
        y: darkDivider.y + ScreenScale.w(4)
        width: detail._rowWidth
        height: Math.max(0, footer.y - y - ScreenScale.w(4))
        contentHeight: blocks.height
        clip: true
        Column {
            id: blocks
            width: payments.width
            spacing: ScreenScale.w(6)
            Repeater {
                model: bill.payBlocks
                Column {
                    id: block
                    required property var modelData
                    required property int index
                    objectName: "aaPayBillDetailItem_" + index
                    width: blocks.width
                    AppText {
                        text: block.modelData.title
                        size: AppText.Caption
                        font.bold: true
                        color: Theme.textDark
                    }
                    Repeater {
                        model: block.modelData.rows
                        Loader {
                            id: payLoader
                            required property var modelData
                            required property int index
                            width: block.width
                            sourceComponent: modelData.final ? paidRow : pendingRow
                            Component {
                                id: paidRow
                                BillDetailItem {
                                    objectName: "aaPayBillItem_" + block.index + "_" + payLoader.index
                                    width: payLoader.width
                                    title: payLoader.modelData.title
                                    amountText: payLoader.modelData.amountText
                                    actionText: qsTrId("cheXiao")
                                    onAction: bill.revokePayment(block.index, payLoader.index)
                                }
                            }
                            Component {
                                id: pendingRow
                                BillDetailNonFinalStateItem {
                                    objectName: "aaPayBillItem_" + block.index + "_" + payLoader.index
                                    width: payLoader.width
                                    title: payLoader.modelData.title
                                    amountText: payLoader.modelData.amountText
                                    actionText: qsTrId("cheXiao")
                                    onAction: bill.revokePayment(block.index, payLoader.index)
                                    onQuery: bill.queryPayment(block.index, payLoader.index)
                                }
                            }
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
        CustomCheckBox {
            objectName: "aaBillPrintReceipt"
            anchors.right: parent.right
            label: qsTrId("printPayReceipt")
            labelBold: false
            boxSize: ScreenScale.w(16)
            initialValue: bill.printChecked
            onChanged: (value) => bill.printToggled(value)
        }
        Rectangle {
            objectName: "aaBillSettleButton"
            width: footer.width
            height: ScreenScale.w(44)
            radius: ScreenScale.w(6)
            color: bill.settleGrey ? Theme.textSettled : Theme.accent
            AppText {
                objectName: "aaBillSettleText"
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
