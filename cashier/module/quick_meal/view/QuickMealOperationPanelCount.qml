import QtQuick
import Cashier.FastFood
import Cashier.Kit
import Cashier.OperationPanel

// The quantity control of the fast-food operation column: minus, the number box (a tap opens the
// quantity dialog), plus. The keys are off for weighed, n-th-piece and voucher set-meal lines
// and while a set-meal item is selected; an empty cart shows "0" between two disabled keys.
Column {
    id: stepper
    objectName: "quickMealOperationPanelCount"

    required property QuickMealOperationPanelMainLogic logic

    width: parent ? parent.width : ScreenScale.w(74)
    topPadding: ScreenScale.w(11)

    CountButton {
        objectName: "quickMealMinus"
        plus: false
        disabled: !stepper.logic.countKeysEnabled
        onTapped: stepper.logic.minusTapped()
    }
    Item {
        width: stepper.width
        height: ScreenScale.w(50)
        Rectangle {
            anchors.fill: parent
            anchors.leftMargin: ScreenScale.w(4)
            anchors.rightMargin: ScreenScale.w(4)
            color: Theme.white
            Rectangle { width: 1; height: parent.height; color: Theme.borderSeparator }
            Rectangle { width: 1; height: parent.height; anchors.right: parent.right; color: Theme.borderSeparator }
            AppText {
                objectName: "quickMealGoodsCountText"
                anchors.centerIn: parent
                text: stepper.logic.goodsNumText
                size: AppText.Body
                font.bold: true
                color: stepper.logic.countBoxEnabled ? Theme.textStrong : Theme.textHint
            }
            MouseArea {
                objectName: "quickMealGoodsCountBox"
                anchors.fill: parent
                enabled: stepper.logic.countBoxEnabled
                onClicked: stepper.logic.countBoxTapped()
            }
        }
    }
    CountButton {
        objectName: "quickMealPlus"
        plus: true
        disabled: !stepper.logic.countKeysEnabled
        onTapped: stepper.logic.plusTapped()
    }
}
