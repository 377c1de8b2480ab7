import QtQuick
import Cashier.DineInCheckout
import Cashier.Kit

// Into how many bills the order is split: a keypad from 2 to 26, closed with the count.
Rectangle {
    id: root
    objectName: "splitNumDialog"
    readonly property real _key: ScreenScale.w(52)

    implicitWidth: ScreenScale.w(360)
    implicitHeight: body.implicitHeight + ScreenScale.w(32)
    color: Theme.white
    radius: ScreenScale.w(10)

    SplitNumDialogState { id: count }

    Column {
        id: body
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(16) }
        spacing: ScreenScale.w(12)
        Item {
            width: parent.width
            height: ScreenScale.w(28)
            Text {
                anchors.centerIn: parent
                text: qsTrId("aa_confirm_split_num")
                font.pixelSize: ScreenScale.w(16)
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: "splitNumClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: Dialogs.closeSelf(root)
            }
        }
        Rectangle {
            width: parent.width
            height: ScreenScale.w(48)
            radius: ScreenScale.w(4)
            border.width: 1
            border.color: Theme.borderGrey
            Rectangle {
                anchors { fill: shown; margins: -ScreenScale.w(2) }
                visible: count.replacing && count.input.length > 0
                color: Theme.selectedPressed
            }
            Text {
                id: shown
                objectName: "splitNumText"
                anchors { right: parent.right; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                text: count.num
                font.pixelSize: ScreenScale.w(count.input.length > 0 ? 22 : 15)
                color: count.input.length > 0 ? Theme.textDark : Theme.textInputHint
            }
        }
        Grid {
            columns: 3
            Repeater {
                model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "clear", "0", "back"]
                CustomKbBtn {
                    id: key
                    required property string modelData
                    objectName: "splitNumKey_" + modelData
                    btnWidth: body.width / 3
                    btnHeight: root._key
                    onTap: {
                        if (key.modelData === "clear")
                            count.clear()
                        else if (key.modelData === "back")
                            count.removeLast()
                        else
                            count.appendNum(key.modelData)
                    }
                    KeypadLabel {
                        visible: key.modelData !== "back"
                        text: key.modelData === "clear" ? qsTrId("clear") : key.modelData
                    }
                    AppIcon { visible: key.modelData === "back"; name: "assets/images/keyboard_backspace_outlined.png" }
                }
            }
        }
        Row {
            width: parent.width
            spacing: ScreenScale.w(12)
            Rectangle {
                objectName: "splitNumCancel"
                width: (parent.width - parent.spacing) / 2
                height: ScreenScale.w(44)
                radius: ScreenScale.w(4)
                color: Theme.accentTint
                border.color: Theme.accent
                Text { anchors.centerIn: parent; text: qsTrId("cancel"); color: Theme.accent; font.pixelSize: ScreenScale.w(15) }
                MouseArea { anchors.fill: parent; onClicked: Dialogs.closeSelf(root) }
            }
            Rectangle {
                objectName: "splitNumDetermine"
                width: (parent.width - parent.spacing) / 2
                height: ScreenScale.w(44)
                radius: ScreenScale.w(4)
                color: Theme.accent
                Text { anchors.centerIn: parent; text: qsTrId("determine"); color: Theme.white; font.pixelSize: ScreenScale.w(15) }
                MouseArea { anchors.fill: parent; onClicked: count.confirmAndClose(root) }
            }
        }
    }
}
