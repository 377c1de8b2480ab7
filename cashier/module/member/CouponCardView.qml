import QtQuick
import Cashier.Kit
import Cashier.Member

// One member coupon: on the left the cash amount with its threshold (or "redeem a product"), on the
// right the name, the validity and the rules link; the selected look when it is the coupon chosen
// for the bill, and a "not usable" mark across a tappable card that the bill cannot use.
// coupon: a card record as coupon_rules::cardOf gives it.
Item {
    id: card
    required property var coupon
    // Tappable (the payment dialog's list); the details list and the rules dialog show it only.
    property bool selectable: true
    property bool selected: false
    signal tapped()
    signal rulesTapped()

    width: ScreenScale.w(279)
    height: ScreenScale.w(90)

    AppIcon {
        anchors.fill: parent
        name: card.coupon.cash ? (card.selected ? "assets/images/cash_coupon_selected_bag.png" : "assets/images/cash_coupon_bag.png")
                               : (card.selected ? "assets/images/product_coupon_selected_bag.png" : "assets/images/product_coupon_bag.png")
    }
    MouseArea { anchors.fill: parent; onClicked: card.tapped() }

    // Left: two sevenths of the width; for a product coupon as much more as "redeem a product"
    // needs to stand on one line, up to three sevenths (where it takes more lines).
    AppTextMetrics {
        id: redeemLine
        size: AppText.Body
        font.bold: true
        text: qsTrId("vip_redeemProduct")
    }
    Item {
        id: leftPart
        width: card.coupon.cash ? parent.width * 2 / 7
                                : Math.min(parent.width * 3 / 7, Math.max(parent.width * 2 / 7, Math.ceil(redeemLine.advanceWidth) + ScreenScale.w(14)))
        height: parent.height
        Column {
            anchors.centerIn: parent
            width: parent.width - ScreenScale.w(12)
            spacing: ScreenScale.w(4)
            Row {
                visible: card.coupon.cash
                anchors.horizontalCenter: parent.horizontalCenter
                AppText {
                    anchors.baseline: amountText.baseline
                    text: CurrencySymbol.symbol
                    size: AppText.Caption
                    font.bold: true
                    color: Theme.warningStrong
                }
                AppText {
                    id: amountText
                    objectName: "couponCardAmount"
                    text: card.coupon.amount
                    size: 22
                    font.bold: true
                    color: Theme.warningStrong
                }
            }
            AppText {
                visible: card.coupon.cash
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: card.coupon.limit
                size: 10
                color: Theme.textBodyHint
                elide: Text.ElideRight
            }
            AppText {
                visible: !card.coupon.cash
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("vip_redeemProduct")
                size: AppText.Body
                font.bold: true
                color: Theme.accent
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
        }
    }
    Rectangle {
        x: leftPart.width
        y: ScreenScale.w(12)
        width: 1
        height: parent.height - ScreenScale.w(24)
        color: card.coupon.cash ? Theme.warningPale : Theme.selectedBold
    }
    // Right: five sevenths.
    Column {
        x: leftPart.width + ScreenScale.w(10)
        width: parent.width - x - ScreenScale.w(10)
        anchors.verticalCenter: parent.verticalCenter
        spacing: ScreenScale.w(4)
        Row {
            width: parent.width
            spacing: ScreenScale.w(4)
            AppText {
                objectName: "couponCardName"
                width: Math.min(implicitWidth, parent.width - tips.width - parent.spacing)
                text: card.coupon.name
                size: 13
                font.bold: true
                color: Theme.textPrimary
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            AppIcon {
                id: tips
                anchors.verticalCenter: parent.verticalCenter
                name: card.coupon.cash ? "assets/images/cash_tips_cion.png" : "assets/images/product_tips_cion.png"
            }
        }
        AppText {
            objectName: "couponCardValidity"
            width: parent.width
            text: card.coupon.validity
            size: 10
            color: Theme.textBodyHint
            elide: Text.ElideRight
        }
        Item {
            objectName: "couponCardRules"
            width: rulesRow.implicitWidth
            height: rulesRow.implicitHeight
            Row {
                id: rulesRow
                spacing: ScreenScale.w(2)
                AppText {
                    text: qsTrId("vip_useRules")
                    size: 10
                    color: Theme.textBody
                }
                AppIcon {
                    visible: card.selectable
                    anchors.verticalCenter: parent.verticalCenter
                    name: "assets/images/next_icon.png"
                    size: 12
                }
            }
            MouseArea {
                anchors.fill: parent
                anchors.margins: -ScreenScale.w(4)
                enabled: card.selectable
                onClicked: card.rulesTapped()
            }
        }
    }
    AppIcon {
        objectName: "couponCardNotUsable"
        visible: card.selectable && !card.coupon.usable
        anchors.right: parent.right
        anchors.rightMargin: ScreenScale.w(8)
        anchors.verticalCenter: parent.verticalCenter
        name: "assets/images/coupon_not_select_icon.png"
    }
}
