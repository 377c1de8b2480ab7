import QtQuick
import Cashier.Kit
import Cashier.Member

// The member's coupons as a strip of cards, two a page, paged by the arrows. Outside detail mode a
// tap on a usable card chooses it (or drops it again); a tap on an unusable one tells why. In detail
// mode (the back office's member details) two tabs: the coupons, shown only, and the level's
// recharge benefits.
Rectangle {
    id: list
    objectName: "memberCouponList"

    required property MemberBenefitsLogic benefits
    property bool isDetail: false
    property var isFromQuickMeal: undefined
    // The level benefits rows (level_view::rows) of the detail mode's second tab.
    property var levelRows: []
    property int tab: 0

    readonly property int cardSpacing: ScreenScale.w(8)
    // Two cards fill a page of the strip.
    readonly property real cardWidth: Math.max(0, (strip.width - cardSpacing) / 2)

    height: ScreenScale.w(150)
    radius: ScreenScale.w(8)
    color: Theme.white

    AppText {
        id: heading
        objectName: "memberCouponHeading"
        visible: !list.isDetail
        x: ScreenScale.w(16)
        y: ScreenScale.w(12)
        text: qsTrId("vip_coupon") + "(" + list.benefits.couponTotal + ")"
        size: AppText.Body
        font.bold: true
        color: Theme.textPrimary
    }
    Row {
        id: tabs
        visible: list.isDetail
        x: ScreenScale.w(16)
        y: ScreenScale.w(6)
        spacing: ScreenScale.w(28)
        Repeater {
            model: [qsTrId("label_unit").arg(qsTrId("vip_coupon")).arg(list.benefits.couponTotal), qsTrId("vip_recharge_benefits")]
            delegate: Item {
                required property string modelData
                required property int index
                objectName: "memberCouponTab_" + index
                width: tabText.implicitWidth
                height: ScreenScale.w(32)
                AppText {
                    id: tabText
                    anchors.verticalCenter: parent.verticalCenter
                    text: parent.modelData
                    size: AppText.Body
                    font.bold: list.tab === parent.index
                    color: list.tab === parent.index ? Theme.accent : Theme.textBody
                }
                Rectangle {
                    visible: list.tab === parent.index
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: ScreenScale.w(2)
                    color: Theme.accent
                }
                MouseArea { anchors.fill: parent; onClicked: list.tab = parent.index }
            }
        }
    }
    Rectangle {
        id: divider
        y: list.isDetail ? tabs.y + tabs.height : heading.y + heading.height + ScreenScale.w(8)
        width: parent.width
        height: 1
        color: Theme.surfaceGrey
    }

    Item {
        objectName: "memberCouponPage"
        visible: list.tab === 0 || !list.isDetail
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
            anchors.left: parent.left
            anchors.leftMargin: ScreenScale.w(40)
            anchors.right: parent.right
            anchors.rightMargin: ScreenScale.w(40)
            anchors.verticalCenter: parent.verticalCenter
            height: ScreenScale.w(90)
            clip: true
            interactive: false
            contentWidth: cards.width
            // The strip follows the controller's page, two cards a page.
            readonly property real target: Math.min(Math.max(0, contentWidth - width),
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
                        width: list.cardWidth
                        coupon: modelData
                        selectable: !list.isDetail
                        selected: modelData.id !== "" && modelData.id === list.benefits.selectedCouponId
                        onTapped: if (!list.isDetail) list.benefits.tapCoupon(index, list.isFromQuickMeal)
                        onRulesTapped: list.benefits.openCouponRules(index)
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
    LevelView {
        objectName: "memberLevelPage"
        visible: list.isDetail && list.tab === 1
        anchors.top: divider.bottom
        anchors.topMargin: ScreenScale.w(8)
        x: ScreenScale.w(16)
        width: parent.width - ScreenScale.w(32)
        rows: list.levelRows
    }
}
