import QtQuick
import Cashier.Intl
import Cashier.Kit
import Cashier.SellingCore

// The amount keypad of one payment: the amount typed in yuan, the change or the amount still
// lacking for cash, quick amounts and the keypad. It closes with the amount in fen.
Item {
    id: dialog
    objectName: "payOrderCrashDialog"
    required property string title
    required property real remainAmount
    required property real vipBalanceSum
    required property real orderAmount
    required property bool isVip
    required property string paymentType
    required property string memberId
    required property real defaultPaymentAmount
    required property bool isAaPay
    readonly property alias crashLogic: crash
    readonly property real _key: ScreenScale.w(64)
    // The keypad's side column is a quarter of it, or wider where a language's word for clear
    // needs it at the key's own size; the digit keys give up the room, down to a fifth each.
    readonly property real _padWidth: column.width - ScreenScale.w(4)
    readonly property real _sideKey: Math.min(Math.max(_padWidth / 4, clearMetrics.advanceWidth(qsTrId("clear")) + ScreenScale.w(14)),
                                              _padWidth * 0.4)
    readonly property real _digitKey: (_padWidth - _sideKey) / 3

    implicitWidth: ScreenScale.w(400)
    implicitHeight: column.implicitHeight + ScreenScale.w(20)

    PayOrderCrashDialogState { id: crash }
    AppFontMetrics { id: clearMetrics; size: AppText.Amount }
    Component.onCompleted: crash.start(dialog, {
        title: dialog.title, remainAmount: dialog.remainAmount, vipBalanceSum: dialog.vipBalanceSum,
        orderAmount: dialog.orderAmount, isVip: dialog.isVip, paymentType: dialog.paymentType,
        memberId: dialog.memberId, defaultPaymentAmount: dialog.defaultPaymentAmount, isAaPay: dialog.isAaPay })

    Column {
        id: column
        x: ScreenScale.w(20)
        y: ScreenScale.w(12)
        width: parent.width - ScreenScale.w(40)
        spacing: ScreenScale.w(10)
        Item {
            width: parent.width
            height: ScreenScale.w(36)
            Text {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                text: dialog.title
                font.pixelSize: ScreenScale.w(17)
                font.bold: true
                color: Theme.textDark
            }
            DialogCloseMark {
                objectName: "payOrderCrashClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: Dialogs.closeSelf(dialog)
            }
        }
        Rectangle {
            width: parent.width
            height: ScreenScale.w(48)
            radius: ScreenScale.w(4)
            border.color: Theme.accent
            Text {
                objectName: "payOrderCrashAmount"
                anchors { fill: parent; leftMargin: ScreenScale.w(12); rightMargin: ScreenScale.w(12) }
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: CurrencySymbol.run(CurrencySymbol.symbol + crash.amountText)
                font.pixelSize: ScreenScale.w(22)
                font.bold: true
                color: Theme.textDark
            }
        }
        Text {
            objectName: "payOrderCrashCashLine"
            visible: crash.isCash
            width: parent.width
            wrapMode: Text.Wrap
            text: crash.cashLine
            font.pixelSize: ScreenScale.w(14)
            color: Theme.warning
        }
        Row {
            spacing: ScreenScale.w(8)
            Repeater {
                model: [20, 50, 100]
                DialogButton {
                    required property int modelData
                    objectName: "payOrderCrashQuick" + modelData
                    width: (column.width - ScreenScale.w(16)) / 3
                    text: CurrencySymbol.run(CurrencySymbol.symbol + modelData)
                    onClicked: crash.pressQuick(modelData)
                }
            }
        }
        Row {
            Grid {
                columns: 3
                Repeater {
                    model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", ".", "0", "00"]
                    CustomKbBtn {
                        id: key
                        required property string modelData
                        objectName: "payOrderCrashKey_" + modelData
                        btnWidth: dialog._digitKey
                        btnHeight: dialog._key
                        onTap: crash.pressKey(modelData)
                        KeypadLabel { text: key.modelData }
                    }
                }
            }
            Column {
                CustomKbBtn {
                    objectName: "payOrderCrashDelete"
                    btnWidth: dialog._sideKey
                    btnHeight: dialog._key
                    onTap: crash.deleteKey()
                    AppIcon { name: "assets/images/keyboard_backspace_outlined.png" }
                }
                CustomKbBtn {
                    id: clearButton
                    objectName: "payOrderCrashClear"
                    btnWidth: dialog._sideKey
                    btnHeight: dialog._key
                    onTap: crash.clearKey()
                    KeypadLabel { text: qsTrId("clear"); fitWidth: clearButton.width - ScreenScale.w(8) }
                }
                Rectangle {
                    objectName: "payOrderCrashConfirm"
                    width: dialog._sideKey
                    height: dialog._key * 2
                    radius: ScreenScale.w(4)
                    color: Theme.accent
                    Text {
                        anchors.centerIn: parent
                        text: MessagesController.languageCode === "zh" ? qsTrId("determine") : "\u21B5"
                        font.pixelSize: ScreenScale.w(18)
                        color: Theme.white
                    }
                    MouseArea { anchors.fill: parent; onClicked: crash.confirm() }
                }
            }
        }
    }
}
