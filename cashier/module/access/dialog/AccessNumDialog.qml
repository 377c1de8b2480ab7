import QtQuick
import Cashier.Kit
import Cashier.Access

// The stored-quantity keypad: the goods name with the close icon, the kind selector (only for a
// new line), the quantity, the 3 x 4 keys and the confirm button. Closes with the quantity text,
// or none from the close icon.
Item {
    id: dialog
    objectName: "accessNumDialog"
    required property string skuName
    // Empty for a new line.
    required property string num
    // Empty: no limit of the caller's.
    required property string maxNum
    required property AccessNumDialogLogic logic
    readonly property bool _hasNum: dialog.num !== undefined && dialog.num !== null && String(dialog.num) !== ""
    readonly property real _keyW: ScreenScale.w(101)
    readonly property real _keyH: ScreenScale.w(48)

    implicitWidth: ScreenScale.w(383)
    implicitHeight: column.implicitHeight + ScreenScale.w(20)

    Component.onCompleted: {
        if (logic) {
            var limit = dialog.maxNum === undefined || dialog.maxNum === null ? "" : String(dialog.maxNum)
            logic.open(dialog._hasNum ? String(dialog.num) : "", dialog._hasNum, limit)
        }
    }

    Column {
        id: column
        x: ScreenScale.w(20)
        width: parent.width - ScreenScale.w(40)
        spacing: ScreenScale.w(14)
        Item {
            width: parent.width
            height: ScreenScale.w(52)
            AppText {
                objectName: "accessNumTitle"
                anchors { left: parent.left; right: close.left; rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                text: dialog.skuName
                elide: Text.ElideRight
                size: 17
                font.bold: true
                color: Theme.textDark
            }
            AppIcon {
                id: close
                objectName: "accessNumClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                name: "assets/images/closed_icon.png"
                size: 18
                MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(8); onClicked: Dialogs.closeSelf(dialog) }
            }
        }
        Rectangle {
            objectName: "accessNumKinds"
            visible: !dialog._hasNum
            width: parent.width
            height: ScreenScale.w(40)
            radius: ScreenScale.w(6)
            color: Theme.surfaceGrey
            Row {
                anchors.fill: parent
                anchors.margins: ScreenScale.w(3)
                Repeater {
                    model: ["access_wholeBottle", "access_crackBottle"]
                    Rectangle {
                        required property string modelData
                        required property int index
                        readonly property bool chosen: dialog.logic && dialog.logic.selectIndex === index
                        objectName: "accessNumKind_" + index
                        width: parent.width / 2
                        height: parent.height
                        radius: ScreenScale.w(5)
                        color: chosen ? Theme.white : Theme.surfaceGrey
                        AppText {
                            anchors.centerIn: parent
                            text: qsTrId(parent.modelData)
                            size: 15
                            font.bold: parent.chosen
                            color: parent.chosen ? Theme.textDark : Theme.textLabelGrey
                        }
                        MouseArea { anchors.fill: parent; onClicked: dialog.logic.changeSelectIndex(parent.index) }
                    }
                }
            }
        }
        Item {
            width: parent.width
            height: ScreenScale.w(64)
            AppText {
                objectName: "accessNumText"
                anchors.centerIn: parent
                text: dialog.logic ? dialog.logic.quantityText : ""
                size: 34
                font.bold: true
                color: Theme.textDark
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.borderLight }
        }
        Grid {
            anchors.horizontalCenter: parent.horizontalCenter
            columns: 3
            Repeater {
                model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "blank", "0", "del"]
                CustomKeyBoardBtn {
                    id: key
                    required property string modelData
                    objectName: "accessNumKey_" + modelData
                    width: dialog._keyW
                    height: dialog._keyH
                    onTap: {
                        if (key.modelData === "del")
                            dialog.logic.removeLast()
                        else if (key.modelData !== "blank")
                            dialog.logic.changeNum(key.modelData)
                    }
                    KeypadLabel { visible: key.modelData !== "del" && key.modelData !== "blank"; text: key.modelData }
                    AppIcon { visible: key.modelData === "del"; name: "assets/images/keyboard_backspace_outlined.png"; size: 26 }
                }
            }
        }
        DialogButton {
            objectName: "accessNumConfirm"
            width: parent.width
            height: ScreenScale.w(44)
            text: qsTrId("queRen")
            filled: true
            // Tappable in both looks: the confirm checks decide.
            readonly property bool blue: dialog.logic !== null && dialog.logic.confirmable
            accent: blue ? Theme.accent : Theme.textDisabled
            onClicked: dialog.logic.tryConfirm(dialog)
        }
    }
}
