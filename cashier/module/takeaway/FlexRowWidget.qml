import QtQuick
import Cashier.Kit

// A row of a store table: label, value, label, value, each in a cell of equal width. The second
// label can take its own colour.
Item {
    id: row
    property string firstLabel: ""
    property string firstValue: ""
    property string secondLabel: ""
    property color secondLabelColor: Theme.textSecondary
    property string secondValue: ""

    height: ScreenScale.w(44)

    Row {
        anchors.fill: parent
        Repeater {
            model: [row.firstLabel, row.firstValue, row.secondLabel, row.secondValue]
            delegate: AppText {
                required property int index
                required property string modelData
                width: row.width / 4
                height: row.height
                leftPadding: ScreenScale.w(16)
                rightPadding: ScreenScale.w(8)
                verticalAlignment: Text.AlignVCenter
                text: modelData
                elide: Text.ElideRight
                size: AppText.Body
                color: index === 2 ? row.secondLabelColor : index % 2 === 0 ? Theme.textSecondary : Theme.textPrimary
            }
        }
    }
}
