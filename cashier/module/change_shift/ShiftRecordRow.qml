import QtQuick
import Cashier.Kit

// A row of the shift history: texts in the given relative widths; a cell whose text is empty and
// that has a component shows that component instead (the links of the last column).
Rectangle {
    id: row
    property var texts: []
    property var weights: []
    property Component lastCell: null
    property bool header: false
    readonly property real _sum: {
        var s = 0
        for (var i = 0; i < weights.length; ++i)
            s += weights[i]
        return s
    }
    height: ScreenScale.w(header ? 44 : 48)
    Row {
        anchors.fill: parent
        Repeater {
            model: row.weights.length
            delegate: Item {
                required property int index
                width: row._sum > 0 ? row.width * row.weights[index] / row._sum : 0
                height: row.height
                readonly property bool isLast: index === row.weights.length - 1
                AppText {
                    anchors { fill: parent; leftMargin: ScreenScale.w(8); rightMargin: ScreenScale.w(2) }
                    visible: !(parent.isLast && row.lastCell !== null && !row.header)
                    verticalAlignment: Text.AlignVCenter
                    // A heading too long for its column (in some languages) takes two lines.
                    wrapMode: row.header ? Text.WordWrap : Text.NoWrap
                    maximumLineCount: row.header ? 2 : 1
                    elide: Text.ElideRight
                    text: parent.index < row.texts.length ? row.texts[parent.index] : ""
                    size: AppText.Caption
                    font.bold: row.header
                    color: row.header ? Theme.textPrimary : Theme.textSecondary
                }
                Loader {
                    anchors { fill: parent; leftMargin: ScreenScale.w(8) }
                    active: parent.isLast && row.lastCell !== null && !row.header
                    sourceComponent: row.lastCell
                }
            }
        }
    }
}
