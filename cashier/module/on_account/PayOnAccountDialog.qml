import QtQuick
import Cashier.Kit
import Cashier.OnAccount

// The on-account amount: the chosen customer with the change button, the amount typed on the
// keypad (prefilled with what is due within the customer's credit) and the quick amounts. Closes
// with the amount in fen, or none.
Item {
    id: dialog
    objectName: "payOnAccountDialog"
    required property real payableAmount
    required property string payTypeInfo
    required property bool isFromQuickMeal
    required property PayNumberKeyBoardLogic logic
    readonly property real _keyW: ScreenScale.w(96)
    readonly property real _keyH: ScreenScale.w(54)

    implicitWidth: ScreenScale.w(440)
    implicitHeight: column.implicitHeight + ScreenScale.w(16)

    Component.onCompleted: dialog.logic.setPayAccount(dialog.payableAmount, dialog.isFromQuickMeal)

    Column {
        id: column
        x: ScreenScale.w(20)
        width: parent.width - ScreenScale.w(40)
        spacing: ScreenScale.w(12)
        Item {
            width: parent.width
            height: ScreenScale.w(48)
            AppText {
                anchors.centerIn: parent
                text: qsTrId("credit_makeSureCredit")
                size: 17
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: "payOnAccountClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: Dialogs.closeSelf(dialog)
            }
        }
        Rectangle {
            width: parent.width
            height: card.implicitHeight + ScreenScale.w(20)
            radius: ScreenScale.w(6)
            color: Theme.surfaceInput
            Column {
                id: card
                x: ScreenScale.w(14)
                y: ScreenScale.w(10)
                width: parent.width - ScreenScale.w(28)
                spacing: ScreenScale.w(8)
                Item {
                    width: parent.width
                    height: Math.max(customer.implicitHeight, change.height)
                    AppText {
                        id: customer
                        objectName: "payOnAccountCustomer"
                        anchors { left: parent.left; right: change.left; rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                        text: dialog.logic.customerTitle
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        size: 15
                        font.bold: true
                        color: Theme.textDark
                    }
                    Rectangle {
                        id: change
                        objectName: "payOnAccountChange"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        width: changeRow.implicitWidth + ScreenScale.w(16)
                        height: ScreenScale.w(30)
                        radius: height / 2
                        border.width: 1
                        border.color: Theme.accent
                        Row {
                            id: changeRow
                            anchors.centerIn: parent
                            spacing: ScreenScale.w(4)
                            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "assets/images/account_change_icon.png"; size: 14 }
                            AppText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: qsTrId("credit_change")
                                size: 13
                                color: Theme.accent
                            }
                        }
                        MouseArea { anchors.fill: parent; onClicked: dialog.logic.changeCustomer(dialog, dialog.payTypeInfo) }
                    }
                }
                Rectangle { width: parent.width; height: 1; color: Theme.borderLight }
                Row {
                    width: parent.width
                    AppText {
                        objectName: "payOnAccountAvailable"
                        width: parent.width / 2
                        text: qsTrId("credit_creditLimitAvailable") + " " + dialog.logic.availableText
                        elide: Text.ElideRight
                        size: 13
                        color: Theme.textDialogLabel
                    }
                    AppText {
                        width: parent.width / 2
                        text: qsTrId("credit_creditLimitUsed") + " " + dialog.logic.usedText
                        elide: Text.ElideRight
                        size: 13
                        color: Theme.textDialogLabel
                    }
                }
            }
        }
        Item {
            width: parent.width
            height: ScreenScale.w(46)
            AppText {
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                text: qsTrId("credit_creditAmount")
                size: 15
                color: Theme.textDark
            }
            AppText {
                objectName: "payOnAccountAmount"
                readonly property bool empty: dialog.logic.amountText === ""
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: empty ? qsTrId("credit_inputCreditAmount") : CurrencySymbol.run(CurrencySymbol.symbol + dialog.logic.amountText)
                font.pixelSize: empty ? ScreenScale.w(15) : ScreenScale.w(26)
                font.bold: !empty
                color: empty ? Theme.textInputEmpty : Theme.textDark
            }
        }
        Row {
            spacing: ScreenScale.w(8)
            Repeater {
                model: ["20", "50", "100"]
                DialogButton {
                    required property string modelData
                    objectName: "payOnAccountQuick" + modelData
                    width: (column.width - ScreenScale.w(16)) / 3
                    text: CurrencySymbol.run(CurrencySymbol.symbol + modelData)
                    onClicked: dialog.logic.quickAmount(modelData)
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            Grid {
                columns: 3
                Repeater {
                    model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "0", "00"]
                    CustomKeyBoardBtn {
                        id: key
                        required property string modelData
                        objectName: "payOnAccountKey_" + modelData
                        width: dialog._keyW
                        height: dialog._keyH
                        onTap: dialog.logic.changeNum(modelData)
                        KeypadLabel { text: key.modelData }
                    }
                }
            }
            Column {
                CustomKeyBoardBtn {
                    objectName: "payOnAccountClear"
                    width: dialog._keyW
                    height: dialog._keyH * 2
                    onTap: dialog.logic.clear()
                    KeypadLabel { text: qsTrId("clear"); font.pixelSize: ScreenScale.w(17) }
                }
                CustomKeyBoardBtn {
                    objectName: "payOnAccountDelete"
                    width: dialog._keyW
                    height: dialog._keyH * 2
                    onTap: dialog.logic.removeLast()
                    AppIcon { name: "assets/images/keyboard_backspace_outlined.png"; size: 24 }
                }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(16)
            DialogButton {
                objectName: "payOnAccountCancel"
                width: ScreenScale.w(180)
                text: qsTrId("cancel")
                onClicked: Dialogs.closeSelf(dialog)
            }
            DialogButton {
                objectName: "payOnAccountDetermine"
                width: ScreenScale.w(180)
                filled: true
                text: qsTrId("determine")
                onClicked: dialog.logic.confirm(dialog)
            }
        }
    }
}
