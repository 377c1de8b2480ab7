import QtQuick
import Cashier.Kit

// An amount row of the order detail: the caption and, at the right, the amount after the
// currency symbol. A deduction shows a "-" in front of the symbol.
Item {
    id: item
    property string label: ""
    property string amount: ""
    property bool deduction: false
    // Set when the row starts: "-" stays only for a deduction.
    property string prefix: "-"
    readonly property string shownAmount: prefix + CurrencySymbol.symbol + amount
    implicitHeight: ScreenScale.w(24)

    Component.onCompleted: if (!deduction) prefix = ""

    Text {
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        text: item.label
        font.family: Theme.fontFamily
        font.pixelSize: ScreenScale.w(14)
        color: Theme.textSecondary
    }
    Text {
        objectName: "orderDetailAmountValue"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        text: item.shownAmount
        textFormat: Text.PlainText
        font.family: Theme.fontFamily
        font.pixelSize: ScreenScale.w(14)
        color: Theme.textPrimary
    }
}
