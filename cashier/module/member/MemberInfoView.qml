import QtQuick
import Cashier.Intl
import Cashier.Kit
import Cashier.Member

// The member summary of the member details: the registration data (the real-name or the anonymous
// card view), then balance, points, coupons and growth side by side (3 : 2 : 3 : 2). It keeps the
// member it was first built with; the coupon count follows the benefits controller.
Column {
    id: view
    objectName: "memberInfoView"

    // memberInfoSummary of the member.
    required property var summary
    property MemberBenefitsLogic benefits: null
    property var _kept: null
    readonly property var shown: _kept !== null ? _kept : summary
    Component.onCompleted: _kept = summary
    // The same member in the new language, taken once every listener of the change (the details'
    // state among them) has made its texts anew.
    Connections {
        target: MessagesController
        function onLanguageChanged() { Qt.callLater(view.retake) }
    }
    function retake() { view._kept = view.summary }

    spacing: ScreenScale.w(14)

    // A unit some languages leave out (en_US has none after the points and coupons labels).
    function unit(id) {
        var text = qsTrId(id)
        return text === id ? "" : text
    }

    Loader {
        width: view.width
        sourceComponent: view.shown.realName ? realNameView : anonymousView
    }
    Component { id: realNameView; MemberRealNameView { cells: view.shown.cells } }
    Component { id: anonymousView; MemberAnonymousView { cells: view.shown.cells } }

    Rectangle { width: view.width; height: 1; color: Theme.surfaceGrey }

    component Block: Column {
        property string label: ""
        property string value: ""
        property string note: ""
        property string blockName: ""
        objectName: blockName
        spacing: ScreenScale.w(6)
        AppText {
            width: parent.width
            text: parent.label
            size: AppText.Caption
            color: Theme.textBodyHint
            elide: Text.ElideRight
        }
        AppText {
            objectName: parent.blockName + "Value"
            width: parent.width
            text: parent.value
            size: 22
            font.bold: true
            color: Theme.textPrimary
            elide: Text.ElideRight
        }
        AppText {
            visible: parent.note !== ""
            width: parent.width
            text: parent.note
            size: 11
            color: Theme.textBodyHint
            elide: Text.ElideRight
        }
    }
    CustomFlexRowWidget {
        width: view.width
        height: ScreenScale.w(76)
        cells: [
            { flex: 3, component: balanceBlock },
            { flex: 2, component: pointsBlock },
            { flex: 3, component: couponsBlock },
            { flex: 2, component: growthBlock }
        ]
    }
    Component { id: balanceBlock; Block { blockName: "memberInfoBalance"; label: qsTrId("label_unit").arg(qsTrId("balance")).arg(CurrencySymbol.symbol); value: view.shown.balance
                                                note: qsTrId("vip_recharge_balance") + view.shown.balanceActual + "  " + qsTrId("vip_giftBalance") + view.shown.balancePresent } }
    Component { id: pointsBlock; Block { blockName: "memberInfoPoints"; label: qsTrId("vip_points") + view.unit("vip_ge"); value: view.shown.score } }
    Component { id: couponsBlock; Block { blockName: "memberInfoCoupons"; label: qsTrId("vip_coupon") + view.unit("vip_zhang_()"); value: String(view.benefits ? view.benefits.couponTotal : 0) } }
    Component { id: growthBlock; Block { blockName: "memberInfoGrowth"; label: qsTrId("vip_growthValue"); value: view.shown.growth } }
}
