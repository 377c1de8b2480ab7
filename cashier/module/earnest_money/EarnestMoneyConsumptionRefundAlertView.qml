import QtQuick
import Cashier.Kit
import Cashier.EarnestMoney

// The rest of a deposit the order does not use: its figures, how it goes back to the customer,
// whether a refund voucher is printed, and the button that refunds it and finishes the order.
Item {
    id: view
    objectName: "earnestMoneyConsumptionRefund"
    // The deposit's figures in fen.
    required property string depositNo
    required property real balance
    required property string paymentName
    required property real consumed
    required property real refund
    implicitWidth: ScreenScale.w(640)
    implicitHeight: column.implicitHeight

    EarnestMoneyDialogState { id: deposits }

    component Pair: Row {
        id: pair
        property string label: ""
        property string value: ""
        property string pairName: ""
        width: ScreenScale.w(300)
        spacing: ScreenScale.w(4)
        AppText {
            text: pair.label + ":"
            size: AppText.Body
            color: Theme.textHint
        }
        AppText {
            objectName: pair.pairName
            text: pair.value
            size: AppText.Body
            color: Theme.textDark
        }
    }

    Rectangle { anchors.fill: parent; radius: ScreenScale.w(8); color: Theme.white }
    Column {
        id: column
        width: parent.width
        spacing: ScreenScale.w(14)
        EarnestMoneyDialogHeader {
            namePrefix: "earnestMoneyConsumptionRefund"
            title: deposits.label("earnest_money_consumption_refund_title")
            onCloseTapped: Dialogs.closeSelf(view)
        }
        Row {
            anchors.left: parent.left
            anchors.leftMargin: ScreenScale.w(20)
            Pair { label: deposits.label("earnest_money_detail_list_detail_order_id_title"); value: view.depositNo; pairName: "refundDepositNo" }
            Pair { label: deposits.label("earnest_money_detail_list_detail_balance_title"); value: deposits.money(Number(view.balance)); pairName: "refundBalance" }
        }
        Row {
            anchors.left: parent.left
            anchors.leftMargin: ScreenScale.w(20)
            Pair { label: qsTrId("earnest_money_detail_list_detail_payment_type_title"); value: view.paymentName; pairName: "refundPaymentName" }
            Pair { label: qsTrId("earnest_money_consumption_amount_title"); value: deposits.money(Number(view.consumed)); pairName: "refundConsumed" }
        }
        Row {
            anchors.left: parent.left
            anchors.leftMargin: ScreenScale.w(20)
            Pair { label: qsTrId("earnest_money_consumption_refund_amount_title"); value: deposits.money(Number(view.refund)); pairName: "refundRest" }
        }
        Item {
            anchors.left: parent.left
            anchors.leftMargin: ScreenScale.w(20)
            width: parent.width - ScreenScale.w(40)
            height: Math.max(methodLabel.implicitHeight, chips.implicitHeight)
            AppText {
                id: methodLabel
                // Anchored to the leading edge, so that a right-to-left layout keeps it clear of the chips.
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                text: qsTrId("earnest_money_detail_list_detail_alert_refund_method_title")
                size: AppText.Body
                color: Theme.textHint
            }
            Row {
                id: chips
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: ScreenScale.w(12)
                Repeater {
                    model: deposits.refundMethods
                    delegate: Rectangle {
                        id: chip
                        required property var modelData
                        required property int index
                        objectName: "refundMethodChip" + index
                        readonly property bool chosen: modelData.chosen
                        width: chipText.implicitWidth + ScreenScale.w(40)
                        height: ScreenScale.w(40)
                        radius: ScreenScale.w(4)
                        color: Theme.white
                        border.width: 1
                        border.color: chosen ? Theme.accent : Theme.borderLight
                        AppText {
                            id: chipText
                            anchors.centerIn: parent
                            text: chip.modelData.label
                            size: AppText.Body
                            color: chip.chosen ? Theme.accent : Theme.textDark
                        }
                        AppIcon {
                            anchors { right: parent.right; bottom: parent.bottom }
                            name: chip.chosen ? "assets/images/order_receiving_type_check_icon.png"
                                              : "assets/images/order_receiving_type_uncheck_icon.png"
                            size: 14
                        }
                        TapHandler { onTapped: deposits.chooseRefundMethod(chip.index) }
                    }
                }
            }
        }
        AppText {
            objectName: "earnestMoneyConsumptionRefundTips"
            anchors.left: parent.left
            anchors.leftMargin: ScreenScale.w(20)
            width: parent.width - ScreenScale.w(40)
            wrapMode: Text.Wrap
            text: deposits.refundTips(deposits.money(Number(view.consumed)), deposits.money(Number(view.refund)))
            size: AppText.Body
            color: Theme.negativeCoral
        }
        Item {
            anchors.left: parent.left
            anchors.leftMargin: ScreenScale.w(20)
            width: parent.width - ScreenScale.w(40)
            height: ScreenScale.w(48)
            CustomCheckBox {
                objectName: "earnestMoneyConsumptionRefundPrint"
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                initialValue: deposits.printTicket
                label: deposits.label("earnest_money_consumption_refund_print_ticket_title")
                labelBold: false
                onChanged: (value) => deposits.setPrintTicket(value)
            }
            DialogButton {
                objectName: "earnestMoneyConsumptionRefundCheckout"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: ScreenScale.w(220)
                filled: true
                text: deposits.label("earnest_money_consumption_refund_checkout_title")
                onClicked: Dialogs.closeSelf(view, true)
            }
        }
        Item { width: 1; height: ScreenScale.w(6) }
    }
}
