import QtQuick
import Cashier.Kit
import Cashier.EarnestMoney

// One deposit as the list, the confirmation and the information dialog show it: five rows of a
// grey label (3 parts) and its value (10 parts).
Rectangle {
    id: root
    property var card: ({})
    property EarnestMoneyDialogState dialogState: null
    implicitHeight: ScreenScale.w(183)
    radius: ScreenScale.w(8)
    color: Theme.white
    border.width: 1
    border.color: Theme.borderLight

    component CardRow: Item {
        id: row
        property string label: ""
        property string value: ""
        width: parent.width
        height: ScreenScale.w(31)
        AppText {
            id: labelText
            // The label's share, or more when a translation is longer, so no label touches its value.
            width: Math.max(row.width * 3 / 13, implicitWidth + ScreenScale.w(12))
            anchors.verticalCenter: parent.verticalCenter
            text: row.label
            size: AppText.Body
            color: Theme.textHint
        }
        AppText {
            anchors { left: labelText.right; right: parent.right; verticalCenter: parent.verticalCenter }
            elide: Text.ElideRight
            text: row.value
            size: AppText.Body
            color: Theme.textPrimary
        }
    }

    Column {
        anchors { fill: parent; margins: ScreenScale.w(14) }
        Item {
            objectName: "depositCardName"
            width: parent.width
            height: ScreenScale.w(31)
            AppText {
                // A gap before the balance: a short name drawn at the end of its box (right to left)
                // would otherwise touch the balance's label.
                anchors { left: parent.left; right: balanceRow.left; rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                elide: Text.ElideRight
                text: root.card.name || ""
                size: 15
                font.bold: true
                color: Theme.textDark
            }
            Row {
                id: balanceRow
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: ScreenScale.w(6)
                AppText {
                    text: qsTrId("earnest_money_consumption_order_list_balance_title")
                    size: AppText.Body
                    color: Theme.textSecondary
                }
                AppText {
                    objectName: "depositCardBalance"
                    text: root.card.balance || ""
                    size: 15
                    font.bold: true
                    color: Theme.negativeCoral
                }
            }
        }
        CardRow {
            objectName: "depositCardPhone"
            label: qsTrId("earnest_money_consumption_order_list_phone_no_title") + ":"
            value: root.card.phone || ""
        }
        CardRow {
            objectName: "depositCardNo"
            label: (root.dialogState ? root.dialogState.label("earnest_money_detail_list_detail_order_id_title") : "") + ":"
            value: root.card.depositNo || ""
        }
        CardRow {
            objectName: "depositCardVoucher"
            label: qsTrId("earnest_money_detail_list_detail_paper_invoice_no_title") + ":"
            value: root.card.paperVoucherNo || ""
        }
        CardRow {
            objectName: "depositCardTime"
            label: qsTrId("earnest_money_consumption_receive_time_title") + ":"
            value: root.card.createTime || ""
        }
    }
}
