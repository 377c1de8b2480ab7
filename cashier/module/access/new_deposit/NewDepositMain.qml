import QtQuick
import Cashier.Access
import Cashier.Kit

// The new-deposit tab: the picked goods on the left (781 parts of the width) and the deposit
// details form on the right (294 parts), a narrow grey divider between them. With no goods picked
// the left side offers "access_newAdd", which opens the goods picker behind the deposit right.
Rectangle {
    id: page
    objectName: "newDepositMain"
    color: Theme.surfacePage
    readonly property NewDepositMainLogic logic: Controllers.find("NewDepositMainLogic")
    readonly property real _unit: (width - divider.width) / (781 + 294)

    Rectangle {
        id: goods
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: Math.round(781 * page._unit)
        color: Theme.white

        Column {
            objectName: "newDepositEmpty"
            anchors.centerIn: parent
            visible: !page.logic || page.logic.count === 0
            spacing: ScreenScale.w(14)
            AppIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "assets/images/access_no_data.png"
                size: 120
            }
            AppText {
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTrId("access_noAccessProduct")
                size: AppText.Body
                color: Theme.textHint
            }
            Rectangle {
                objectName: "newDepositNewAdd"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.max(ScreenScale.w(120), addText.implicitWidth + ScreenScale.w(32))
                height: ScreenScale.w(40)
                radius: ScreenScale.w(4)
                color: Theme.accent
                AppText {
                    id: addText
                    anchors.centerIn: parent
                    text: qsTrId("access_newAdd")
                    size: 15
                    color: Theme.white
                }
                TapHandler { onTapped: page.logic.openPicker(true) }
            }
        }
        AccessView {
            anchors.fill: parent
            visible: page.logic && page.logic.count > 0
            logic: page.logic
        }
    }
    Rectangle {
        id: divider
        anchors { left: goods.right; top: parent.top; bottom: parent.bottom }
        width: ScreenScale.w(6)
        color: Theme.surfacePage
    }
    AccessInfoView {
        anchors { left: divider.right; right: parent.right; top: parent.top; bottom: parent.bottom }
        logic: page.logic
    }
}
