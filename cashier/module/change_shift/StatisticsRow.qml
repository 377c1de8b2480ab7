import QtQuick
import Cashier.Kit

// A row of a statistics card, 41 units high: its texts in cells sharing the width by `weights`.
// `row` is one painted row of the card's controller: {texts, fill, ink, bold, first}.
Item {
    id: line
    property var weights: []
    property var row: ({})
    readonly property var texts: row.texts || []
    readonly property real _total: {
        var sum = 0
        for (var i = 0; i < weights.length; ++i)
            sum += weights[i]
        return sum
    }
    readonly property color _fill: row.fill === "blueTint" ? Theme.accentTint
                                 : row.fill === "lightTint" ? Theme.surfaceLight : Theme.white
    height: ScreenScale.w(41)
    Rectangle {
        anchors.fill: parent
        visible: !line.row.first
        color: line._fill
    }
    CornerBox {
        anchors.fill: parent
        visible: line.row.first === true
        topLeftRadius: ScreenScale.w(8)
        topRightRadius: ScreenScale.w(8)
        color: line._fill
    }
    Row {
        anchors.fill: parent
        Repeater {
            model: line.weights.length
            delegate: AppText {
                required property int index
                width: line._total > 0 ? line.width * line.weights[index] / line._total : 0
                height: line.height
                leftPadding: ScreenScale.w(16)
                rightPadding: ScreenScale.w(8)
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: index < line.texts.length ? line.texts[index] : ""
                size: AppText.Body
                font.bold: line.row.bold === true
                color: line.row.ink === "heading" ? Theme.accent : line.row.ink === "strong" ? Theme.textPrimary : Theme.textSecondary
            }
        }
    }
}
