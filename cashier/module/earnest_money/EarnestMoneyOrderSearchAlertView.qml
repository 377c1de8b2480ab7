import QtQuick
import Cashier.Kit
import Cashier.EarnestMoney

// The deposit search: the deposit number or the customer's phone number, typed on the keypad (or
// the keyboard's digits); confirming closes with the text.
FocusScope {
    id: view
    objectName: "earnestMoneyOrderSearch"
    readonly property bool readsHardwareKeys: true
    implicitWidth: ScreenScale.w(420)
    implicitHeight: column.implicitHeight + ScreenScale.w(20)

    TextEditingController { id: input }
    EarnestMoneyDialogState { id: deposits }

    Rectangle { anchors.fill: parent; radius: ScreenScale.w(8); color: Theme.white }
    Column {
        id: column
        width: parent.width
        spacing: ScreenScale.w(14)
        EarnestMoneyDialogHeader {
            namePrefix: "earnestMoneyOrderSearch"
            title: qsTrId("earnest_money_search_order_title")
            onCloseTapped: Dialogs.closeSelf(view)
        }
        Rectangle {
            x: ScreenScale.w(20)
            width: parent.width - ScreenScale.w(40)
            height: ScreenScale.w(48)
            radius: ScreenScale.w(6)
            border.width: 1
            border.color: Theme.accent
            AppText {
                objectName: "earnestMoneyOrderSearchInput"
                anchors { fill: parent; leftMargin: ScreenScale.w(14); rightMargin: ScreenScale.w(14) }
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideLeft
                text: input.text === "" ? qsTrId("earnest_money_search_order_input_hint") : input.text
                font.pixelSize: input.text === "" ? ScreenScale.w(15) : ScreenScale.w(20)
                color: input.text === "" ? Theme.textHint : Theme.textDark
            }
        }
        CustomNumericConfirmKeyboard {
            objectName: "earnestMoneyOrderSearchKeypad"
            anchors.horizontalCenter: parent.horizontalCenter
            buttonWidth: 95
            buttonHeight: 56
            textController: input
            emptyHint: qsTrId("earnest_money_search_order_input_empty_hint")
            onConfirm: Dialogs.closeSelf(view, input.text)
        }
    }
}
