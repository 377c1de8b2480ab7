import QtQuick
import Cashier.Kit
import Cashier.UserInfo

// Whether this register is to become the shop's main cashier: what that means, then "cancel"
// (false) and "determine" (true). A tap outside closes it without an answer.
Rectangle {
    id: dialog
    objectName: "mainCashierDialog"
    width: ScreenScale.w(368)
    height: Math.max(ScreenScale.w(340), column.height)
    radius: ScreenScale.w(8)
    color: Theme.white
    clip: true

    Column {
        id: column
        width: parent.width
        MainCashierTitle { width: parent.width }
        Item { width: 1; height: ScreenScale.w(16) }
        MainCashierBody {
            x: ScreenScale.w(20)
            width: parent.width - ScreenScale.w(40)
        }
        Item { width: 1; height: ScreenScale.w(20) }
        Row {
            x: ScreenScale.w(20)
            width: parent.width - ScreenScale.w(40)
            spacing: ScreenScale.w(16)
            Rectangle {
                objectName: "mainCashierCancel"
                width: (parent.width - parent.spacing) / 2
                height: ScreenScale.w(40)
                radius: ScreenScale.w(4)
                border.width: 1
                border.color: Theme.borderLight
                color: Theme.white
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId("cancel")
                    size: AppText.Body
                    color: Theme.textPrimary
                }
                MouseArea { anchors.fill: parent; onClicked: Dialogs.closeSelf(dialog, false) }
            }
            Rectangle {
                objectName: "mainCashierDetermine"
                width: (parent.width - parent.spacing) / 2
                height: ScreenScale.w(40)
                radius: ScreenScale.w(4)
                color: Theme.accent
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId("determine")
                    size: AppText.Body
                    color: Theme.white
                }
                MouseArea { anchors.fill: parent; onClicked: Dialogs.closeSelf(dialog, true) }
            }
        }
        Item { width: 1; height: ScreenScale.w(20) }
    }
}
