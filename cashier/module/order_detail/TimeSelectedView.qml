import QtQuick
import Cashier.Kit
import Cashier.OrderDetail

// The status tabs of the order records: all, unpaid, paid, refunded, cancelled; a tap reloads the
// first page with that status.
Item {
    id: tabs
    objectName: "timeSelectedView"
    required property OrderDetailMainLogic logic
    implicitHeight: ScreenScale.w(52)

    Row {
        anchors { left: parent.left; leftMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
        Repeater {
            model: tabs.logic ? tabs.logic.orderStateNames : []
            Rectangle {
                id: tab
                required property string modelData
                required property int index
                readonly property bool chosen: tabs.logic && tabs.logic.orderStateIndex === index
                objectName: "orderStateTab_" + index
                width: Math.max(ScreenScale.w(96), label.implicitWidth + ScreenScale.w(28))
                height: ScreenScale.w(36)
                color: chosen ? Theme.accent : Theme.white
                border.width: 1
                border.color: chosen ? Theme.accent : Theme.borderLight
                AppText {
                    id: label
                    anchors.centerIn: parent
                    text: tab.modelData
                    size: AppText.Body
                    color: tab.chosen ? Theme.white : Theme.textPrimary
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (tabs.logic) tabs.logic.changeOrderState(tab.index)
                }
            }
        }
    }
}
