import QtQuick
import Cashier.Kit
import Cashier.Vip

// The member order detail drawer: the order picked in the transactions table, its member, time and
// operator, its amounts and payment method, the benefits granted and, for a recharge of today or
// an import of a positive amount, "vip_cancelRecharge". Without the transactions controller it is
// an empty box.
Rectangle {
    id: drawer
    objectName: "vipTransactionsEndDrawer"
    property VipManagerTransactionsLogic logic: Controllers.contains("VipManagerTransactionsLogic")
                                                ? Controllers.find("VipManagerTransactionsLogic") : null
    readonly property var order: logic ? logic.drawer : ({})
    signal closeRequested()
    // Called by the controller once a cancel has been asked.
    function close() { closeRequested() }
    color: Theme.surfacePage

    readonly property var badge: {
        switch (order.badge) {
        case "green": return { ink: Theme.positiveDeep, fill: Theme.positiveTint }
        case "blue": return { ink: Theme.accent, fill: Theme.accentTint }
        case "orange": return { ink: Theme.warning, fill: Theme.warningTintStrong }
        case "grey": return { ink: Theme.textSecondary, fill: Theme.surfaceGrey }
        case "violet": return { ink: Theme.tagPurple, fill: Theme.surfaceGrey }
        default: return { ink: Theme.white, fill: Theme.textDark }
        }
    }

    component InfoRow: Item {
        property string label: ""
        property string value: ""
        property bool last: false
        width: parent ? parent.width : 0
        height: ScreenScale.w(34)
        AppText {
            id: labelText
            anchors { left: parent.left; leftMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
            text: parent.label
            size: 13
            color: Theme.textSecondary
        }
        AppText {
            objectName: parent.objectName + "Value"
            anchors { left: labelText.right; right: parent.right; leftMargin: ScreenScale.w(12)
                      rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            text: parent.value
            size: 13
            color: Theme.textPrimary
        }
        Rectangle {
            visible: !parent.last
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: ScreenScale.w(16)
                      rightMargin: ScreenScale.w(16) }
            height: 1
            color: Theme.divider
        }
    }
    component Box: Rectangle {
        default property alias rows: boxColumn.data
        width: parent ? parent.width : 0
        height: boxColumn.implicitHeight
        radius: ScreenScale.w(8)
        color: Theme.white
        Column { id: boxColumn; width: parent.width }
    }

    Flickable {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: cancel.top
                  margins: ScreenScale.w(16) }
        contentHeight: content.implicitHeight
        clip: true
        visible: drawer.logic !== null
        Column {
            id: content
            width: parent.width
            spacing: ScreenScale.w(10)
            Item {
                width: parent.width
                height: ScreenScale.w(36)
                AppText {
                    objectName: "vipDrawerOrderId"
                    anchors { left: parent.left; right: typeBadge.left; rightMargin: ScreenScale.w(8)
                              verticalCenter: parent.verticalCenter }
                    elide: Text.ElideRight
                    text: qsTrId("label_value").arg(qsTrId("orderNumber")).arg((drawer.order.orderId || ""))
                    size: 15
                    font.bold: true
                    color: Theme.textPrimary
                }
                Rectangle {
                    id: typeBadge
                    objectName: "vipDrawerTypeBadge"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: Math.max(ScreenScale.w(40), badgeText.implicitWidth + ScreenScale.w(16))
                    height: ScreenScale.w(24)
                    radius: ScreenScale.w(4)
                    color: drawer.badge.fill
                    AppText {
                        id: badgeText
                        objectName: "vipDrawerTypeText"
                        anchors.centerIn: parent
                        text: drawer.order.typeLabel || ""
                        size: AppText.Caption
                        color: drawer.badge.ink
                    }
                }
            }
            Box {
                InfoRow { objectName: "vipDrawerPhone"; label: qsTrId("vip_mobilePhone"); value: drawer.order.phone || "" }
                InfoRow { objectName: "vipDrawerCard"; label: qsTrId("vip_real_card_no"); value: drawer.order.cardNo || "" }
                InfoRow { objectName: "vipDrawerTime"; label: qsTrId("vip_tradingHours"); value: drawer.order.time || "" }
                InfoRow { objectName: "vipDrawerOperator"; label: qsTrId("vip_operator"); value: drawer.order.operatorName || ""; last: true }
            }
            Box {
                InfoRow { objectName: "vipDrawerTotal"; label: qsTrId(drawer.order.totalKey || "vip_totalRechargeAmount"); value: drawer.order.total || "" }
                InfoRow { objectName: "vipDrawerActual"; label: qsTrId("vip_actualRechargeAmount"); value: drawer.order.actual || "" }
                InfoRow { objectName: "vipDrawerPresent"; label: qsTrId("vip_giftAmount"); value: drawer.order.present || "" }
                InfoRow { objectName: "vipDrawerPayment"; label: qsTrId("vip_paymentMethod"); value: drawer.order.payment || ""; last: true }
            }
            AppText {
                text: qsTrId("vip_equity")
                size: 15
                font.bold: true
                color: Theme.textPrimary
            }
            Box {
                InfoRow { objectName: "vipDrawerCoupons"; label: qsTrId("vip_sendCoupon"); value: drawer.order.coupons || "" }
                InfoRow { objectName: "vipDrawerScore"; label: qsTrId("vip_rewardPoints"); value: drawer.order.score || "" }
                InfoRow { objectName: "vipDrawerGrowth"; label: qsTrId("vip_giftGrowthValue"); value: drawer.order.growth || ""; last: true }
            }
        }
    }
    Rectangle {
        id: cancel
        objectName: "vipDrawerCancel"
        visible: drawer.order.canCancel === true
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(16) }
        height: visible ? ScreenScale.w(56) : 0
        radius: ScreenScale.w(6)
        color: Theme.accent
        AppText {
            anchors.centerIn: parent
            text: qsTrId("vip_cancelRecharge")
            size: AppText.Emphasis
            color: Theme.white
        }
        TapHandler { onTapped: if (drawer.logic) drawer.logic.cancelFromDrawer(drawer) }
    }
}
