import QtQuick
import Cashier.Kit
import Cashier.CallFoodPickUp

// The expiry dialog: the title with the close mark, the typed minutes (or the grey hint), the
// digit keys 1-9, 0 between two blank keys, the clear and backspace keys two rows high at the
// right, and cancel and confirm. Confirm closes only when the minutes are above zero.
Item {
    id: dialog
    objectName: "callFoodPickUpSetupTimeoutDialog"
    required property CallFoodPickUpSetupTimeoutLogic logic

    readonly property real keyWidth: ScreenScale.w(101)
    readonly property real keyHeight: ScreenScale.w(48)
    readonly property real gap: ScreenScale.w(10)
    readonly property var keys: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "", "0", ""]

    implicitWidth: 4 * keyWidth + 3 * gap + ScreenScale.w(40)
    implicitHeight: header.height + input.height + keypad.height + footer.height + ScreenScale.w(36)

    Rectangle {
        id: header
        width: parent.width
        height: ScreenScale.w(52)
        color: Theme.surfaceGrey
        radius: ScreenScale.w(8)
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: parent.radius
            color: parent.color
        }
        AppText {
            anchors.left: parent.left
            anchors.leftMargin: ScreenScale.w(20)
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("call_food_pick_up_setup_timeout")
            size: AppText.Emphasis
            font.bold: true
            color: Theme.textPrimary
        }
        DialogCloseMark {
            objectName: "callFoodPickUpSetupTimeoutClose"
            anchors.right: parent.right
            anchors.rightMargin: ScreenScale.w(16)
            anchors.verticalCenter: parent.verticalCenter
            onTapped: dialog.logic.close()
        }
    }
    Rectangle {
        id: input
        x: ScreenScale.w(20)
        y: header.height + ScreenScale.w(16)
        width: parent.width - 2 * x
        height: ScreenScale.w(56)
        radius: ScreenScale.w(4)
        color: Theme.white
        border.color: Theme.borderLight
        border.width: 1
        AppText {
            objectName: "callFoodPickUpSetupTimeoutText"
            anchors.left: parent.left
            anchors.leftMargin: ScreenScale.w(16)
            anchors.verticalCenter: parent.verticalCenter
            readonly property bool empty: dialog.logic ? dialog.logic.inputText === "" : true
            text: empty ? qsTrId("call_food_pick_up_setup_timeout_input_hint") : dialog.logic.inputText
            font.pixelSize: ScreenScale.w(empty ? 16 : 26)
            font.bold: !empty
            color: empty ? Theme.textHint : Theme.textStrong
        }
    }
    Item {
        id: keypad
        x: ScreenScale.w(20)
        y: input.y + input.height + ScreenScale.w(16)
        width: parent.width - 2 * x
        height: 4 * dialog.keyHeight + 3 * dialog.gap
        Grid {
            id: digits
            columns: 3
            spacing: dialog.gap
            Repeater {
                model: dialog.keys
                delegate: CallFoodPickUpSetupTimeoutKey {
                    required property int index
                    required property string modelData
                    objectName: "callFoodPickUpSetupTimeoutKey:" + (modelData === "" ? "blank" + index : modelData)
                    width: dialog.keyWidth
                    height: dialog.keyHeight
                    label: modelData
                    onTapped: if (modelData !== "") dialog.logic.timeoutNumberInput(modelData)
                }
            }
        }
        Column {
            anchors.right: parent.right
            spacing: dialog.gap
            CallFoodPickUpSetupTimeoutKey {
                objectName: "callFoodPickUpSetupTimeoutClear"
                width: dialog.keyWidth
                height: 2 * dialog.keyHeight + dialog.gap
                label: qsTrId("call_food_pick_up_setup_timeout_clear")
                onTapped: dialog.logic.timeoutNumberClear()
            }
            CallFoodPickUpSetupTimeoutKey {
                objectName: "callFoodPickUpSetupTimeoutBackSpace"
                width: dialog.keyWidth
                height: 2 * dialog.keyHeight + dialog.gap
                label: "backSpace"
                onTapped: dialog.logic.timeoutNumberBackSpace()
            }
        }
    }
    Row {
        id: footer
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        anchors.rightMargin: ScreenScale.w(20)
        height: ScreenScale.w(72)
        spacing: ScreenScale.w(12)
        Rectangle {
            objectName: "callFoodPickUpSetupTimeoutCancel"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(ScreenScale.w(100), cancelLabel.implicitWidth + ScreenScale.w(32))
            height: ScreenScale.w(40)
            radius: ScreenScale.w(4)
            color: Theme.white
            border.color: Theme.borderLight
            border.width: 1
            AppText {
                id: cancelLabel
                anchors.centerIn: parent
                text: qsTrId("call_food_pick_up_setup_timeout_cancel")
                size: AppText.Body
                color: Theme.textPrimary
            }
            MouseArea { anchors.fill: parent; onClicked: dialog.logic.close() }
        }
        Rectangle {
            objectName: "callFoodPickUpSetupTimeoutConfirm"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(ScreenScale.w(100), confirmLabel.implicitWidth + ScreenScale.w(32))
            height: ScreenScale.w(40)
            radius: ScreenScale.w(4)
            color: Theme.accent
            AppText {
                id: confirmLabel
                anchors.centerIn: parent
                text: qsTrId("call_food_pick_up_setup_order_source_confirm")
                size: AppText.Body
                color: Theme.white
            }
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    const logic = dialog.logic
                    if (logic.confirmButtonClick())
                        logic.close()
                }
            }
        }
    }
}
