import QtQuick
import Cashier.CartDialogs
import Cashier.Kit

// The change-quantity dialog: the line's count shown selected, a keypad of whole numbers, and the
// checks of the controller on "determine".
Item {
    id: root
    objectName: "updateDishesDialog"
    required property string goodsInfo
    required property QtObject logic

    implicitWidth: ScreenScale.w(484)
    implicitHeight: content.implicitHeight + ScreenScale.w(40)

    Component.onCompleted: if (root.logic) root.logic.setGoods(root.goodsInfo)

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(20) }
        spacing: ScreenScale.w(14)
        Item {
            width: parent.width
            height: ScreenScale.w(28)
            Text {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                text: qsTrId("dialog_editProductNum")
                font.pixelSize: ScreenScale.w(16)
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: "updateDishesClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: Dialogs.closeSelf(root)
            }
        }
        Rectangle {
            width: parent.width
            height: ScreenScale.w(46)
            radius: ScreenScale.w(4)
            border.width: 1
            border.color: Theme.borderInput
            Rectangle {
                objectName: "updateDishesSelection"
                visible: !!root.logic && root.logic.isSelectAll
                anchors { right: shown.right; verticalCenter: parent.verticalCenter }
                width: shown.contentWidth + ScreenScale.w(4)
                height: shown.contentHeight
                color: Theme.accentLight
            }
            Text {
                id: shown
                objectName: "updateDishesDisplay"
                anchors { right: parent.right; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                text: root.logic ? root.logic.shownNum : ""
                color: !!root.logic && root.logic.numText.length > 0 ? Theme.textPrimary : Theme.textPlaceholder
                font.pixelSize: ScreenScale.w(20)
            }
        }
        Grid {
            columns: 3
            spacing: ScreenScale.w(2)
            anchors.horizontalCenter: parent.horizontalCenter
            Repeater {
                model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "clear", "0", "del"]
                delegate: CustomKeyBoardBtn {
                    required property string modelData
                    objectName: "updateDishesKey_" + modelData
                    width: ScreenScale.w(146)
                    height: ScreenScale.w(50)
                    color: modelData === "clear" || modelData === "del" ? Theme.surfaceGrey : Theme.white
                    onTap: {
                        if (modelData === "clear") root.logic.clearNum()
                        else if (modelData === "del") root.logic.deleteNum()
                        else root.logic.appendNum(modelData)
                    }
                    Text {
                        visible: modelData !== "del"
                        text: modelData === "clear" ? qsTrId("clear") : modelData
                        color: Theme.textPrimary
                        font.pixelSize: ScreenScale.w(18)
                    }
                    AppIcon { visible: modelData === "del"; name: "assets/images/keyboard_backspace_outlined.png"; size: 24 }
                }
            }
        }
        Row {
            anchors.right: parent.right
            spacing: ScreenScale.w(12)
            DialogButton { objectName: "updateDishesCancel"; text: qsTrId("cancel"); onClicked: Dialogs.closeSelf(root) }
            DialogButton { objectName: "updateDishesConfirm"; filled: true; text: qsTrId("determine"); onClicked: root.logic.confirm(root) }
        }
    }
}
