import QtQuick
import Cashier.DineInCheckout
import Cashier.Kit

// One bill of the split editor: its goods, fee and discount details and amount, the paid stamp
// and, on the current card, the controls that take goods out or delete the bill.
Rectangle {
    id: card
    required property var bill
    required property int cardIndex
    required property SplitGoodsViewState editor
    signal cardTapped()

    objectName: "billItemView_" + cardIndex
    width: ScreenScale.w(260)
    radius: ScreenScale.w(6)
    color: bill.current ? Theme.selectedFillFaint : Theme.white
    border.color: bill.current ? Theme.accent : Theme.borderBill
    border.width: bill.current ? 2 : 1

    // Under everything: the goods rows and the delete icon take their own taps.
    MouseArea { objectName: "billItemTap_" + card.cardIndex; anchors.fill: parent; onClicked: card.cardTapped() }

    Column {
        id: column
        anchors { fill: parent; margins: ScreenScale.w(10) }
        spacing: ScreenScale.w(6)
        Text {
            objectName: "billItemName_" + card.cardIndex
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: card.bill.name
            font.pixelSize: ScreenScale.w(15)
            font.bold: true
            color: Theme.textDark
        }
        BillDashedDivider { width: parent.width; current: card.bill.current }
        Flickable {
            id: middle
            width: parent.width
            height: column.height - y - bottomRow.height - column.spacing
            clip: true
            contentHeight: details.height
            flickableDirection: Flickable.VerticalFlick
            boundsBehavior: Flickable.StopAtBounds
            // The Flickable takes presses before the card's own tap area below it: the middle of
            // the card answers a tap itself, under the goods rows that take theirs.
            MouseArea {
                objectName: "billItemMiddleTap_" + card.cardIndex
                width: middle.width
                height: Math.max(middle.height, details.height)
                onClicked: card.cardTapped()
            }
            Column {
                id: details
                width: middle.width
                spacing: ScreenScale.w(6)
                Row {
                    width: parent.width
                    Text { width: (parent.width - ScreenScale.w(18)) * 0.7; text: qsTrId("aa_goods"); font.pixelSize: ScreenScale.w(12); color: Theme.textBodyHint }
                    Text { width: (parent.width - ScreenScale.w(18)) * 0.1; horizontalAlignment: Text.AlignRight; text: qsTrId("aa_quantity"); font.pixelSize: ScreenScale.w(12); color: Theme.textBodyHint }
                    Text { width: (parent.width - ScreenScale.w(18)) * 0.2; horizontalAlignment: Text.AlignRight; text: qsTrId("aa_price"); font.pixelSize: ScreenScale.w(12); color: Theme.textBodyHint }
                    Item { width: ScreenScale.w(18); height: 1 }
                }
                BillGoodsList { width: parent.width; bill: card.bill; cardIndex: card.cardIndex; editor: card.editor }
                Item { visible: !card.bill.hasGoods; width: 1; height: ScreenScale.w(12) }
                BillDashedDivider { visible: card.bill.hasGoods; width: parent.width; current: card.bill.current }
                BillDetailView { visible: card.bill.showFee; width: parent.width; bill: card.bill; discount: false }
                BillDashedDivider { visible: card.bill.showFee; width: parent.width; current: card.bill.current }
                BillDetailView { visible: card.bill.showDiscount; width: parent.width; bill: card.bill; discount: true }
                BillDashedDivider { visible: card.bill.showDiscount; width: parent.width; current: card.bill.current }
            }
        }
        Item {
            id: bottomRow
            width: parent.width
            height: ScreenScale.w(28)
            AppIcon {
                objectName: "billItemDelete_" + card.cardIndex
                visible: card.bill.canDelete
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                name: "assets/images/delete_icon.png"
                tint: Theme.accent
                MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(6); onClicked: card.editor.deleteBill(card.cardIndex) }
            }
            Text {
                objectName: "billItemTotal_" + card.cardIndex
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: qsTrId("label_value").arg(qsTrId("aa_amount")).arg(card.bill.total)
                font.pixelSize: ScreenScale.w(15)
                font.bold: true
                color: Theme.textDark
            }
        }
    }
    AppIcon {
        objectName: "billItemPaid_" + card.cardIndex
        visible: card.bill.paid
        anchors { right: parent.right; top: parent.top; margins: ScreenScale.w(4) }
        name: "assets/images/has_paid_icon.png"
    }
}
