import QtQuick
import Cashier.Kit
import Cashier.OperationPanel

// The number stepper of the pay-first counter: minus, the count box, plus; nothing without the
// pay-first cart.
Column {
    id: stepper
    objectName: "operationPanelGoodsCount"

    width: parent ? parent.width : ScreenScale.w(74)
    visible: counter.shown
    topPadding: ScreenScale.w(11)

    OperationPanelGoodsCountState {
        id: counter
    }
    // The cart changed: the count and the lock are read again.
    function refresh() { counter.refresh() }

    CountButton {
        plus: false
        disabled: counter.stepLocked
        onTapped: counter.minus()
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
                objectName: "goodsCountText"
                anchors.centerIn: parent
                text: counter.countText
                size: AppText.Body
                font.bold: true
                color: Theme.textStrong
            }
            MouseArea {
                objectName: "goodsCountBox"
                anchors.fill: parent
                onClicked: counter.countTapped()
            }
        }
    }
    CountButton {
        plus: true
        disabled: counter.stepLocked
        onTapped: counter.plus()
    }
}
