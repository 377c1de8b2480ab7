import QtQuick
import Cashier.CheckoutRows
import Cashier.Kit

// The tab area of the line discount dialog: "singleDiscount" (rate) and "singleReduction"
// (amount); the chosen tab's content shows in place of the other.
Item {
    id: container
    objectName: "optionsDiscountsContainer"
    required property OptionsDiscountsState rules

    Row {
        id: tabs
        height: ScreenScale.w(50)
        spacing: ScreenScale.w(29)
        Repeater {
            model: ["singleDiscount", "singleReduction"]
            delegate: CustomUnderlineButton {
                required property string modelData
                required property int index
                objectName: "discountsTab_" + modelData
                height: tabs.height
                text: qsTrId(modelData)
                selected: container.rules.tab === index
                onTapped: container.rules.tab = index
            }
        }
    }
    Rectangle {
        anchors.top: tabs.bottom
        width: parent.width
        height: 1
        color: Theme.divider
    }
    OptionsDiscountsPreferential {
        visible: container.rules.tab === 0
        anchors { top: tabs.bottom; topMargin: ScreenScale.w(16) }
        width: parent.width
        rules: container.rules.rate
    }
    OptionsDiscountsReduction {
        visible: container.rules.tab === 1
        anchors { top: tabs.bottom; topMargin: ScreenScale.w(16) }
        width: parent.width
        rules: container.rules.reduction
    }
}
