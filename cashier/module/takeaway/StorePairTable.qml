import QtQuick
import Cashier.Kit

// The Douyin and JD store tables: rows of two label and value pairs, the values twice as wide as
// the labels, the first and third rows pale grey, the pairs apart by a thin line.
Rectangle {
    id: table
    // Rows of four texts: label, value, label, value.
    property var rows: []

    implicitHeight: column.height + 2
    color: Theme.white
    border.width: 1
    border.color: Theme.borderLight

    Column {
        id: column
        x: 1
        y: 1
        width: table.width - 2
        Repeater {
            model: table.rows
            delegate: Rectangle {
                id: line
                required property int index
                required property var modelData
                width: column.width
                height: ScreenScale.w(44)
                color: index % 2 === 0 ? Theme.surfaceLight : Theme.white
                Row {
                    anchors.fill: parent
                    Repeater {
                        model: 4
                        delegate: AppText {
                            required property int index
                            width: line.width * (index % 2 === 0 ? 1 : 2) / 6
                            height: line.height
                            leftPadding: ScreenScale.w(16)
                            rightPadding: ScreenScale.w(8)
                            verticalAlignment: Text.AlignVCenter
                            text: line.modelData[index] || ""
                            elide: Text.ElideRight
                            size: AppText.Body
                            color: index % 2 === 0 ? Theme.textSecondary : Theme.textPrimary
                        }
                    }
                }
                Rectangle {
                    x: line.width / 2
                    width: 1
                    height: line.height
                    color: Theme.borderLight
                }
            }
        }
    }
}
