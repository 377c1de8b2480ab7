import QtQuick
import Cashier.Kit
import Cashier.OrderDetail

// A member-balance payment's two parts: from the actual balance and from the gift balance.
Rectangle {
    id: box
    objectName: "memberPayItem"
    property var actualBalance
    property var giftBalance
    width: parent ? parent.width : 0
    implicitHeight: parts.implicitHeight + ScreenScale.w(8)
    radius: ScreenScale.w(4)
    color: Theme.white
    Column {
        id: parts
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: ScreenScale.w(10); rightMargin: ScreenScale.w(10) }
        Repeater {
            model: [["actual_balance_pay", box.actualBalance], ["gift_balance_pay", box.giftBalance]]
            Item {
                required property var modelData
                width: parts.width
                height: ScreenScale.w(24)
                AppText {
                    anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                    text: qsTrId(parent.modelData[0])
                    size: AppText.Caption
                    color: Theme.textHint
                }
                AppText {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    text: CurrencySymbol.run(CurrencySymbol.symbol + " " + OrderDetailTexts.majorText(parent.modelData[1]))
                    textFormat: Text.PlainText
                    size: AppText.Caption
                    color: Theme.textSecondary
                }
            }
        }
    }
}
