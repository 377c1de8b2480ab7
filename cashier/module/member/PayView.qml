import QtQuick
import Cashier.Kit
import Cashier.Member

// The payment choices of the member on this bill: member benefits (with what the bill got of
// them), points deduction (when the level allows it) with the points box, balance pay with the
// amount box and the balance, and the link to recharge.
Column {
    id: pay
    objectName: "memberPayView"

    required property MemberDetailPayState payState
    readonly property MemberBenefitsLogic benefits: payState.benefits
    readonly property var member: payState.member
    // The switch labels share one column, as wide as the longest of them as drawn (the full-width
    // colon's ink is narrower than the room it takes, so the ink's width falls short).
    readonly property real labelWidth: Math.max(benefitsLabel.implicitWidth, pointsLabel.implicitWidth, balanceLabel.implicitWidth)
                                       + ScreenScale.w(8)

    spacing: ScreenScale.w(14)

    component Label: AppText {
        width: pay.labelWidth
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        size: AppText.Body
        color: Theme.textPrimary
    }
    component Plain: AppText {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        size: AppText.Body
        color: Theme.textPrimary
    }
    component Hint: AppText {
        x: pay.labelWidth
        size: AppText.Caption
        color: Theme.textBodyHint
    }
    // A switch that reads "vip_yes" or "vip_no".
    component YesNo: CustomSwitchButton {
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        implicitWidth: ScreenScale.w(60)
        implicitHeight: ScreenScale.w(26)
        text: value ? qsTrId("vip_yes") : qsTrId("vip_no")
    }
    // The points or amount box: tappable while its switch is on, "0" greyed while off.
    component Box: Rectangle {
        id: box
        property string text: ""
        property bool active: false
        property string textName: ""
        signal tapped()
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        width: Math.max(ScreenScale.w(110), boxText.implicitWidth + ScreenScale.w(24))
        height: ScreenScale.w(34)
        radius: ScreenScale.w(4)
        color: active ? Theme.white : Theme.disabledFill
        border.width: 1
        border.color: active ? Theme.accent : Theme.borderLight
        AppText {
            id: boxText
            objectName: box.textName
            anchors.centerIn: parent
            text: box.text
            size: 15
            font.bold: box.active
            color: box.active ? Theme.accent : Theme.textPlaceholder
        }
        MouseArea { anchors.fill: parent; enabled: box.active; onClicked: box.tapped() }
    }

    Row {
        height: ScreenScale.w(34)
        spacing: ScreenScale.w(12)
        Label { id: benefitsLabel; text: qsTrId("label_colon").arg(qsTrId("use_vip_benefits")) }
        YesNo {
            objectName: "memberPayUseBenefits"
            value: pay.benefits.useVipBenefits
            onTapped: pay.benefits.switchVipBenefits(!value, pay.payState.isFromQuickMeal, pay.payState.orderFastFoodPay)
        }
        Item { width: ScreenScale.w(12); height: 1 }
        Plain {
            objectName: "memberPayBenefitLabel"
            visible: pay.payState.benefitLabel !== ""
            text: pay.payState.benefitLabel
        }
        Plain {
            objectName: "memberPayBenefitValue"
            visible: pay.payState.benefitLabel !== ""
            text: pay.payState.benefitValue
            color: Theme.negativeBright
        }
    }

    Column {
        visible: pay.member.discountable
        width: pay.width
        spacing: ScreenScale.w(6)
        Row {
            height: ScreenScale.w(34)
            spacing: ScreenScale.w(12)
            Label { id: pointsLabel; text: qsTrId("label_colon").arg(qsTrId("jifen_use_deduct")) }
            YesNo {
                objectName: "memberPayUsePoints"
                value: pay.benefits.useDiscountable
                onTapped: pay.benefits.switchDiscountable(!value, pay.payState.isFromQuickMeal, pay.payState.orderFastFoodPay)
            }
            Item { width: ScreenScale.w(12); height: 1 }
            Plain { text: qsTrId("use") }
            Box {
                objectName: "memberPayPointsBox"
                textName: "memberPayPoints"
                active: pay.benefits.useDiscountable
                text: pay.payState.pointsText
                onTapped: pay.payState.openPoints()
            }
            Plain { objectName: "memberPayDeduct"; text: pay.payState.deductText }
        }
        Hint { objectName: "memberPayScoreLine"; text: pay.payState.scoreLine }
    }

    Column {
        width: pay.width
        spacing: ScreenScale.w(6)
        Row {
            height: ScreenScale.w(34)
            spacing: ScreenScale.w(12)
            Label { id: balanceLabel; text: qsTrId("label_colon").arg(qsTrId("use_vip_pay")) }
            YesNo {
                objectName: "memberPayUseBalance"
                value: pay.benefits.usePay
                onTapped: pay.benefits.switchUsePay(!value, pay.payState.isFromQuickMeal, pay.payState.orderFastFoodPay)
            }
            Item { width: ScreenScale.w(12); height: 1 }
            Plain { text: qsTrId("vip_balance_pay") + " " + CurrencySymbol.symbol }
            Box {
                objectName: "memberPayAmountBox"
                textName: "memberPayAmount"
                active: pay.benefits.usePay
                text: pay.benefits.payAmtStr
                onTapped: pay.payState.openBalanceKeypad()
            }
        }
        Item {
            width: pay.width
            height: balanceLine.implicitHeight
            Hint { id: balanceLine; objectName: "memberPayBalance"; text: qsTrId("label_value").arg(qsTrId("vip_balance")).arg(pay.payState.balanceText) }
            AppText {
                objectName: "memberPayRecharge"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("vip_recharge")
                size: AppText.Body
                color: Theme.accent
                MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(6); onClicked: pay.payState.recharge() }
            }
        }
    }
}
