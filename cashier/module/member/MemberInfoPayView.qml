import QtQuick
import Cashier.Kit
import Cashier.Member

// The member part of the balance-payment dialog: who the member is and the payment choices, each
// switched on the benefits controller. A plain layout until the full view lands.
Column {
    id: view
    objectName: "memberInfoPayView"

    required property MemberDetailPayState payState
    readonly property var member: payState.member
    readonly property MemberBenefitsLogic benefits: payState.benefits

    spacing: ScreenScale.w(10)

    component InfoRow: Row {
        property string label: ""
        property string value: ""
        spacing: ScreenScale.w(6)
        Text {
            text: parent.label + ":"
            font.family: Theme.fontFamily
            font.pixelSize: ScreenScale.w(13)
            color: Theme.textBodyHint
        }
        Text {
            text: parent.value
            font.family: Theme.fontFamily
            font.pixelSize: ScreenScale.w(13)
            color: Theme.textPrimary
        }
    }
    component Choice: Row {
        property string label: ""
        property bool value: false
        property string choiceName: ""
        signal switched(bool on)
        spacing: ScreenScale.w(10)
        Text {
            width: ScreenScale.w(150)
            text: parent.label
            font.family: Theme.fontFamily
            font.pixelSize: ScreenScale.w(13)
            color: Theme.textPrimary
        }
        SwitchButton {
            objectName: parent.choiceName
            value: parent.value
            onTapped: parent.switched(!parent.value)
        }
    }

    Rectangle {
        width: view.width
        height: info.height + ScreenScale.w(24)
        radius: ScreenScale.w(8)
        color: Theme.fillLight
        Grid {
            id: info
            x: ScreenScale.w(16)
            y: ScreenScale.w(12)
            columns: 3
            columnSpacing: ScreenScale.w(24)
            rowSpacing: ScreenScale.w(8)
            InfoRow { label: qsTrId("vip_name"); value: view.member.name }
            InfoRow { label: qsTrId("phoneNumber"); value: view.member.tel }
            InfoRow { label: qsTrId("vip_card_type"); value: view.member.cardType }
            InfoRow { label: qsTrId("vip_membershipLevel"); value: view.member.level }
            InfoRow { label: qsTrId("vip_real_card_no"); value: view.member.cardNo }
            InfoRow { objectName: "memberPayBalance"; label: qsTrId("vip_balance"); value: view.member.balance }
        }
    }

    Choice {
        choiceName: "memberPayUseBenefits"
        label: qsTrId("use_vip_benefits")
        value: view.benefits.useVipBenefits
        onSwitched: (on) => view.benefits.switchVipBenefits(on, view.payState.isFromQuickMeal, view.payState.orderFastFoodPay)
    }
    Row {
        visible: view.member.discountable
        spacing: ScreenScale.w(24)
        Choice {
            choiceName: "memberPayUsePoints"
            label: qsTrId("jifen_use_deduct")
            value: view.benefits.useDiscountable
            onSwitched: (on) => view.benefits.switchDiscountable(on, view.payState.isFromQuickMeal, view.payState.orderFastFoodPay)
        }
        InfoRow { label: qsTrId("jifen_points_deduct"); value: CurrencySymbol.moneyText(view.benefits.scoreToAmt) }
        InfoRow { label: qsTrId("jifen_current_score"); value: String(view.benefits.score) }
        InfoRow { label: qsTrId("jifen_max_use_available"); value: String(view.benefits.maxUseScore) }
    }
    Row {
        spacing: ScreenScale.w(24)
        Choice {
            choiceName: "memberPayUseBalance"
            label: qsTrId("use_vip_pay")
            value: view.benefits.usePay
            onSwitched: (on) => view.benefits.switchUsePay(on, view.payState.isFromQuickMeal, view.payState.orderFastFoodPay)
        }
        InfoRow { objectName: "memberPayAmount"; label: qsTrId("vip_balance_pay"); value: CurrencySymbol.symbol + view.benefits.payAmtStr }
    }
}
