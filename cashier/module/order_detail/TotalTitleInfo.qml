import QtQuick
import Cashier.Kit
import Cashier.OrderDetail

// The totals of the filtered orders over the list: an information icon and the label and value
// pairs, on one line where they fit and on more where a language's labels are longer (each pair
// stays whole), read again on every update of the records controller.
Item {
    id: strip
    objectName: "orderTotals"
    property OrderDetailMainLogic logic: Controllers.find("OrderDetailMainLogic")
    readonly property var pairs: logic ? logic.totals : []
    implicitHeight: Math.max(ScreenScale.w(42), line.height + 2 * ScreenScale.w(10)) + 2 * ScreenScale.w(8)

    Rectangle {
        id: bar
        anchors { fill: parent; leftMargin: ScreenScale.w(12); rightMargin: ScreenScale.w(12); topMargin: ScreenScale.w(8)
                  bottomMargin: ScreenScale.w(8) }
        radius: ScreenScale.w(6)
        color: Theme.accentTint
        clip: true

        AppIcon {
            id: info
            anchors { left: parent.left; leftMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
            name: "assets/images/tishi_icon.png"
            size: 16
            tint: Theme.accent
        }
        Flow {
            id: line
            objectName: "orderTotalsLine"
            anchors { left: info.right; leftMargin: ScreenScale.w(8); right: parent.right; rightMargin: ScreenScale.w(12)
                      verticalCenter: parent.verticalCenter }
            Repeater {
                model: strip.pairs
                Row {
                    required property var modelData
                    objectName: "orderTotals_" + modelData.key
                    readonly property string shownText: modelData.label + modelData.value
                    AppText {
                        text: modelData.label
                        textFormat: Text.PlainText
                        size: 13
                        color: Theme.textSecondary
                    }
                    // Each value is followed by two blanks.
                    AppText {
                        text: modelData.value + "  "
                        textFormat: Text.PlainText
                        size: 13
                        color: Theme.textPrimary
                    }
                }
            }
        }
    }
}
