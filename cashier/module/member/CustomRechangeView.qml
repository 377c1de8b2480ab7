import QtQuick
import Cashier.Kit
import Cashier.Member

// The custom recharge form: amount and gift amount, the gift coupons (not for an anonymous card),
// then gift points and growth value.
Column {
    id: form
    objectName: "customRechangeView"

    required property MemberRechargeState recharge

    spacing: ScreenScale.w(16)

    component Caption: Row {
        property string text: ""
        property bool required: false
        height: ScreenScale.w(24)
        spacing: ScreenScale.w(2)
        AppText {
            visible: parent.required
            text: "*"
            size: AppText.Body
            color: Theme.negativeBright
        }
        AppText {
            text: parent.text
            size: AppText.Body
            color: Theme.textPrimary
        }
    }
    // A field of the form; `value` is the state's text, `edited` reports what is kept.
    component Field: Rectangle {
        id: field
        property string value: ""
        property string hint: ""
        property bool digits: false
        property var filter: null
        signal edited(string text)
        width: parent ? parent.width : 0
        height: ScreenScale.w(40)
        radius: ScreenScale.w(4)
        color: Theme.white
        border.width: 1
        border.color: input.activeFocus ? Theme.accentBright : Theme.borderLight
        onValueChanged: if (input.text !== value) input.text = value
        Component.onCompleted: input.text = value
        AppTextInput {
            id: input
            objectName: field.objectName + "Input"
            anchors { fill: parent; leftMargin: ScreenScale.w(12); rightMargin: ScreenScale.w(12) }
            verticalAlignment: TextInput.AlignVCenter
            maximumLength: 12
            inputMethodHints: field.digits ? Qt.ImhDigitsOnly : Qt.ImhFormattedNumbersOnly
            validator: RegularExpressionValidator { regularExpression: field.digits ? /[0-9]*/ : /[0-9.]*/ }
            size: AppText.Body
            color: Theme.textPrimary
            clip: true
            onTextEdited: {
                if (typeof field.filter === "function") {
                    const kept = field.filter(field.value, text)
                    if (kept !== text)
                        text = kept
                }
                field.edited(text)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                elide: Text.ElideRight
                visible: input.text.length === 0
                text: field.hint
                font: input.font
                color: Theme.textPlaceholder
            }
        }
    }
    component Pair: Row {
        width: form.width
        spacing: ScreenScale.w(24)
        readonly property real half: (width - spacing) / 2
    }

    Pair {
        id: amounts
        Column {
            width: amounts.half
            spacing: ScreenScale.w(6)
            Caption { text: qsTrId("vip_rechargeAmount"); required: true }
            Field {
                objectName: "rechargeAmount"
                value: form.recharge.amount
                hint: qsTrId("vip_enterRechargeAmountHint")
                filter: function(oldText, newText) { return form.recharge.filterAmount(oldText, newText) }
                onEdited: (text) => form.recharge.amount = text
            }
        }
        Column {
            width: amounts.half
            spacing: ScreenScale.w(6)
            Caption { text: qsTrId("vip_giftAmount") }
            Field {
                objectName: "rechargeGiftAmount"
                value: form.recharge.giftAmount
                hint: qsTrId("vip_enterGiftAmountHint")
                filter: function(oldText, newText) { return form.recharge.filterAmount(oldText, newText) }
                onEdited: (text) => form.recharge.giftAmount = text
            }
        }
    }

    Column {
        visible: !form.recharge.anonymous
        width: form.width
        spacing: ScreenScale.w(6)
        Caption { text: qsTrId("vip_sendCoupon") }
        // The coupon picker: its face shows the chosen coupons; open, it lists the templates.
        ToggledChild {
            id: couponBox
            objectName: "rechargeCouponBox"
            width: parent.width
            items: form.recharge.chosenCoupons
            onToggled: open = !open
            onChipTapped: (templateId) => form.recharge.deleteCoupon(templateId)
        }
        Rectangle {
            objectName: "rechargeCouponList"
            visible: couponBox.open
            width: parent.width
            height: Math.min(templates.contentHeight, ScreenScale.w(200))
            color: Theme.white
            border.width: 1
            border.color: Theme.borderLight
            ListView {
                id: templates
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: form.recharge.couponTemplates
                delegate: Item {
                    required property int index
                    required property var modelData
                    objectName: "rechargeCouponTemplate" + index
                    width: templates.width
                    height: ScreenScale.w(40)
                    AppText {
                        anchors { left: parent.left; leftMargin: ScreenScale.w(12); right: check.left; rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                        elide: Text.ElideRight
                        text: modelData.name
                        size: AppText.Body
                        color: Theme.textPrimary
                    }
                    AppIcon {
                        id: check
                        anchors.right: parent.right
                        anchors.rightMargin: ScreenScale.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        name: modelData.checked ? "assets/images/check_icon.png" : "assets/images/no_check_icon.png"
                    }
                    TapHandler { onTapped: form.recharge.tapTemplate(index) }
                }
            }
        }
        // The chosen coupons with their counts, in the order they were chosen.
        Rectangle {
            objectName: "rechargeCouponRows"
            visible: form.recharge.chosenCoupons.length > 0
            width: parent.width
            height: countRows.height
            radius: ScreenScale.w(4)
            color: Theme.white
            border.width: 1
            border.color: Theme.borderLight
            Column {
                id: countRows
                width: parent.width
                Repeater {
                    model: form.recharge.chosenCoupons
                    delegate: CouponColumnItem {
                        required property int index
                        required property var modelData
                        objectName: "rechargeCouponRow" + index
                        width: countRows.width
                        coupon: modelData
                        line: index < form.recharge.chosenCoupons.length - 1
                        onEdited: (text) => form.recharge.editCoupon(modelData.templateId, text)
                        onDeleteTapped: form.recharge.deleteCoupon(modelData.templateId)
                    }
                }
            }
        }
    }

    Pair {
        id: gifts
        Column {
            width: gifts.half
            spacing: ScreenScale.w(6)
            Caption { text: qsTrId("vip_rewardPoints") }
            Field {
                objectName: "rechargePoints"
                value: form.recharge.points
                hint: qsTrId("vip_enterPointsHint")
                digits: true
                onEdited: (text) => form.recharge.points = text
            }
        }
        Column {
            width: gifts.half
            spacing: ScreenScale.w(6)
            Caption { text: qsTrId("vip_giftGrowthValue") }
            Field {
                objectName: "rechargeGrowth"
                value: form.recharge.growth
                hint: qsTrId("vip_enterGrowthValueHint")
                digits: true
                onEdited: (text) => form.recharge.growth = text
            }
        }
    }
}
