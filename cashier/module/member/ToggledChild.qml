import QtQuick
import Cashier.Kit

// The closed face of the gift-coupon picker: a bordered box with the chosen coupons as a
// horizontally scrolling row of chips (or the "choose a coupon" hint) and the drop-down arrow.
// A tap on a chip takes that coupon out; a tap anywhere else opens or closes the list.
Rectangle {
    id: face
    // The chosen coupons, {templateId, name, first} each (MemberRechargeState::getItem).
    property var items: []
    property bool open: false
    signal toggled()
    signal chipTapped(string templateId)

    height: ScreenScale.w(40)
    radius: ScreenScale.w(4)
    color: Theme.white
    border.width: 1
    border.color: open ? Theme.accentBright : Theme.borderLight

    MouseArea { anchors.fill: parent; onClicked: face.toggled() }

    Flickable {
        id: strip
        anchors { left: parent.left; leftMargin: ScreenScale.w(12); right: arrow.left; rightMargin: ScreenScale.w(8); top: parent.top; bottom: parent.bottom }
        contentWidth: content.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        interactive: contentWidth > width
        clip: true
        Item {
            id: content
            width: Math.max(chips.width, strip.width)
            height: strip.height
            // The row's blank part still opens the list (the strip takes the presses it scrolls by).
            MouseArea { anchors.fill: parent; onClicked: face.toggled() }
            Row {
                id: chips
                height: parent.height
                spacing: ScreenScale.w(6)
                Repeater {
                    model: face.items
                    delegate: CouponItem {
                        required property int index
                        required property var modelData
                        objectName: "rechargeCouponChip" + index
                        height: chips.height
                        name: modelData.name
                        divided: !modelData.first
                        onDeleteTapped: face.chipTapped(modelData.templateId)
                    }
                }
            }
        }
        AppText {
            objectName: "rechargeCouponHint"
            anchors.verticalCenter: parent.verticalCenter
            visible: face.items.length === 0
            text: qsTrId("vip_selectCoupon")
            size: AppText.Body
            color: Theme.textPlaceholder
        }
    }
    AppIcon {
        id: arrow
        anchors.right: parent.right
        anchors.rightMargin: ScreenScale.w(10)
        anchors.verticalCenter: parent.verticalCenter
        name: "assets/images/member_dial_code_arrow.png"
    }
}
