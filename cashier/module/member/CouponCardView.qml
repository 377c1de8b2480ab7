import QtQuick
import Cashier

// One member coupon: a cash amount or the product it redeems, the threshold and the validity; the
// selected look when it is the chosen coupon, a grey veil when it cannot be used.
Item {
    id: card
    required property var coupon
    property bool selectable: true
    property bool selected: false
    signal tapped()

    width: ScreenScale.w(279)
    height: ScreenScale.w(90)

    AppIcon {
        anchors.fill: parent
        name: card.coupon.cash ? (card.selected ? "cash_coupon_selected_bag" : "cash_coupon_bag")
                               : (card.selected ? "product_coupon_selected_bag" : "product_coupon_bag")
    }
    Column {
        anchors.left: parent.left
        anchors.leftMargin: ScreenScale.w(14)
        anchors.right: parent.right
        anchors.rightMargin: ScreenScale.w(14)
        anchors.verticalCenter: parent.verticalCenter
        spacing: ScreenScale.w(4)
        Text {
            text: card.coupon.cash ? CurrencySymbol.symbol + card.coupon.amount : card.coupon.amount
            font.family: "Noto Sans CJK SC"
            font.pixelSize: ScreenScale.w(18)
            font.bold: true
            color: card.coupon.cash ? "#FF6A00" : "#1678F2"
            width: parent.width
            elide: Text.ElideRight
        }
        Text {
            text: card.coupon.name
            font.family: "Noto Sans CJK SC"
            font.pixelSize: ScreenScale.w(12)
            color: "#333333"
            width: parent.width
            elide: Text.ElideRight
        }
        Text {
            text: (card.coupon.threshold !== "" ? qsTrId("vip_coupon_threshold").arg(card.coupon.threshold) + "  " : "")
                  + card.coupon.validTo
            font.family: "Noto Sans CJK SC"
            font.pixelSize: ScreenScale.w(11)
            color: "#86909C"
            width: parent.width
            elide: Text.ElideRight
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: card.selectable && !card.coupon.usable
        radius: ScreenScale.w(8)
        color: "#99FFFFFF"
    }
    MouseArea { anchors.fill: parent; onClicked: card.tapped() }
}
