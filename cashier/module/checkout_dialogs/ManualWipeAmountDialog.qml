import QtQuick
import Cashier.CheckoutDialogs
import Cashier.Kit

// The custom round-off amount, typed on a keypad; at most the receivable.
Rectangle {
    id: root
    objectName: "manualWipeAmountDialog"
    property int maximum: 0

    implicitWidth: ScreenScale.w(390)
    implicitHeight: body.implicitHeight + ScreenScale.w(32)
    color: Theme.white

    ManualWipeAmountState { id: amountState; maximum: root.maximum }

    Column {
        id: body
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(16) }
        spacing: ScreenScale.w(12)
        Item {
            width: parent.width
            height: ScreenScale.w(28)
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("manualWipeAmountTitle")
                font.pixelSize: ScreenScale.w(16)
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: "manualWipeAmountClose"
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
            border.color: Theme.accent
            Text {
                objectName: "manualWipeAmountEntry"
                anchors { left: parent.left; leftMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                text: CurrencySymbol.run(CurrencySymbol.symbol + " " + (amountState.entry.length > 0 ? amountState.entry : "0"))
                font.pixelSize: ScreenScale.w(20)
                color: Theme.textDark
            }
        }
        Text {
            width: parent.width
            text: qsTrId("manualWipeAmountTip")
            wrapMode: Text.Wrap
            font.pixelSize: ScreenScale.w(11)
            color: Theme.textHint
        }
        Rectangle { width: parent.width; height: 1; color: Theme.divider }
        ManualWipeAmountKeyboard {
            anchors.horizontalCenter: parent.horizontalCenter
            valid: amountState.valid
            onKeyTapped: (key) => amountState.key(key)
            onDeleteTapped: amountState.backspace()
            onClearTapped: amountState.clear()
            onConfirmTapped: amountState.confirm(root)
        }
    }
}
