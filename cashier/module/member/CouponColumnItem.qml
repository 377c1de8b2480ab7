import QtQuick
import Cashier.Kit

// One chosen gift coupon with its count: the coupon picture and name, then at the right the count
// field (digits only), the unit "张" and the delete mark; a line under every row but the last.
// The field starts from the coupon's count each time the row is made; typing reports the text,
// submitting an empty field or tapping the mark takes the coupon out.
Item {
    id: row
    // {templateId, name, count} (MemberRechargeState::getItem).
    required property var coupon
    // True for every row but the last.
    property bool line: false
    signal edited(string text)
    signal deleteTapped()

    height: ScreenScale.w(48)

    AppIcon {
        id: picture
        anchors.left: parent.left
        anchors.leftMargin: ScreenScale.w(12)
        anchors.verticalCenter: parent.verticalCenter
        name: "assets/images/coupom_small_blue_icon.png"
    }
    AppText {
        anchors { left: picture.right; leftMargin: ScreenScale.w(8); right: countBox.left; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
        elide: Text.ElideRight
        text: row.coupon.name
        size: AppText.Body
        color: Theme.textPrimary
    }
    Item {
        id: countBox
        anchors { right: unit.left; rightMargin: ScreenScale.w(6); verticalCenter: parent.verticalCenter }
        // Wide enough for the hint in either language.
        width: ScreenScale.w(240)
        height: ScreenScale.w(32)
        AppTextInput {
            id: count
            objectName: "couponColumnCount"
            anchors.fill: parent
            horizontalAlignment: TextInput.AlignRight
            verticalAlignment: TextInput.AlignVCenter
            maximumLength: 6
            inputMethodHints: Qt.ImhDigitsOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9]*/ }
            size: AppText.Body
            color: Theme.textPrimary
            clip: true
            Component.onCompleted: text = row.coupon.count
            onTextEdited: row.edited(text)
            onAccepted: if (text.length === 0) row.deleteTapped()
            Text {
                anchors.fill: parent
                horizontalAlignment: Text.AlignRight
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideLeft
                visible: count.text.length === 0
                text: qsTrId("vip_enterGiftAmountHint")
                font: count.font
                color: Theme.textPlaceholder
            }
        }
    }
    AppText {
        id: unit
        anchors { right: remove.left; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
        // The unit is the same in every language.
        text: "张"
        size: AppText.Body
        color: Theme.textPrimary
    }
    AppIcon {
        id: remove
        objectName: "couponColumnDelete"
        anchors.right: parent.right
        anchors.rightMargin: ScreenScale.w(12)
        anchors.verticalCenter: parent.verticalCenter
        name: "assets/images/coupon_delete_icon.png"
        MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(8); onClicked: row.deleteTapped() }
    }
    Rectangle {
        visible: row.line
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: ScreenScale.w(12); rightMargin: ScreenScale.w(12) }
        height: 1
        color: Theme.divider
    }
}
