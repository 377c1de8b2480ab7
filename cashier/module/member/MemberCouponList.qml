import QtQuick
import Cashier

// The member's coupons as a strip of cards, two a page, paged by the arrows. Outside detail mode a
// tap on a usable card chooses it (or drops it again); a tap on an unusable one tells why.
Rectangle {
    id: list
    objectName: "memberCouponList"

    required property MemberBenefitsLogic benefits
    property bool isDetail: false
    property var isFromQuickMeal: undefined

    readonly property int cardWidth: ScreenScale.w(279)
    readonly property int cardSpacing: ScreenScale.w(8)

    height: ScreenScale.w(150)
    radius: ScreenScale.w(8)
    color: "#FFFFFF"

    Text {
        id: heading
        objectName: "memberCouponHeading"
        x: ScreenScale.w(16)
        y: ScreenScale.w(12)
        text: qsTrId("vip_coupon") + "(" + list.benefits.couponTotal + ")"
        font.family: "Noto Sans CJK SC"
        font.pixelSize: ScreenScale.w(14)
        font.bold: true
        color: "#333333"
    }
    Rectangle {
        id: divider
        anchors.top: heading.bottom
        anchors.topMargin: ScreenScale.w(8)
        width: parent.width
        height: 1
        color: "#F2F3F5"
    }

    Item {
        anchors.top: divider.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: ScreenScale.w(100)

        AppIcon {
            id: left
            objectName: "memberCouponPrevious"
            visible: list.benefits.couponList.length > 0
            anchors.left: parent.left
            anchors.leftMargin: ScreenScale.w(8)
            anchors.verticalCenter: parent.verticalCenter
            name: list.benefits.pageIndex < 1 ? "assets/images/up_gray_icon.png" : "assets/images/up_green_icon.png"
            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: list.benefits.previousPage() }
        }
        Flickable {
            id: strip
            objectName: "memberCouponStrip"
            anchors.left: left.right
            anchors.leftMargin: ScreenScale.w(8)
            anchors.right: right.left
            anchors.rightMargin: ScreenScale.w(8)
            anchors.verticalCenter: parent.verticalCenter
            height: ScreenScale.w(90)
            clip: true
            interactive: false
            contentWidth: cards.width
            // The strip follows the controller's page: the last page shows the strip's end.
            readonly property real target: list.benefits.pageIndex >= list.benefits.pageCount - 1
                                           ? Math.max(0, contentWidth - width)
                                           : Math.min(Math.max(0, contentWidth - width),
                                                      2 * (list.cardWidth + list.cardSpacing) * list.benefits.pageIndex)
            contentX: target
            Behavior on contentX { NumberAnimation { duration: 200; easing.type: Easing.InOutQuad } }
            Row {
                id: cards
                spacing: list.cardSpacing
                Repeater {
                    model: list.benefits.couponList
                    delegate: CouponCardView {
                        required property var modelData
                        required property int index
                        objectName: "memberCoupon_" + index
                        coupon: modelData
                        selectable: !list.isDetail
                        selected: modelData.id !== "" && modelData.id === list.benefits.selectedCouponId
                        onTapped: if (!list.isDetail) list.benefits.tapCoupon(index, list.isFromQuickMeal)
                    }
                }
            }
        }
        AppIcon {
            id: right
            objectName: "memberCouponNext"
            visible: list.benefits.couponList.length > 0
            anchors.right: parent.right
            anchors.rightMargin: ScreenScale.w(8)
            anchors.verticalCenter: parent.verticalCenter
            name: list.benefits.pageIndex < list.benefits.pageCount - 1 ? "assets/images/next_green_icon.png"
                                                                        : "assets/images/next_gray_icon.png"
            MouseArea { anchors.fill: parent; anchors.margins: -8; onClicked: list.benefits.nextPage() }
        }
    }
}
