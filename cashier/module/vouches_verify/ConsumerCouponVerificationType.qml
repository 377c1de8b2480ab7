import QtQuick
import Cashier.Kit
import Cashier.VouchesVerify

// The voucher platform chooser: one button per voucher payment method of the shop, the chosen one
// highlighted; a tap chooses it. The note "coupon_only_tips" below.
Column {
    id: chooser
    objectName: "consumerCouponVerificationType"
    readonly property real u: ScreenScale.factor
    spacing: 8 * u
    Flow {
        width: parent.width
        spacing: 8 * chooser.u
        Repeater {
            model: CouponTypes.names
            delegate: Rectangle {
                required property string modelData
                required property int index
                readonly property bool chosen: SelectedCouponState.index === index
                objectName: "couponType" + index
                width: Math.max(80 * chooser.u, label.implicitWidth + 24 * chooser.u)
                height: 34 * chooser.u
                radius: 4 * chooser.u
                color: chosen ? Theme.accentTint : Theme.white
                border.color: chosen ? Theme.accent : Theme.borderGrey
                AppText {
                    id: label
                    anchors.centerIn: parent
                    text: modelData
                    font.pixelSize: 14 * chooser.u
                    color: parent.chosen ? Theme.accent : Theme.textDark
                }
                MouseArea { anchors.fill: parent; onClicked: CouponTypes.select(index) }
            }
        }
    }
    AppText {
        width: parent.width
        wrapMode: Text.WordWrap
        text: qsTrId("coupon_only_tips")
        font.pixelSize: 12 * chooser.u
        color: Theme.textHint
    }
}
