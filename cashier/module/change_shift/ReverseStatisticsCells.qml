import QtQuick
import Cashier.Kit

// Two equal cells of a reverse-settlement group: a name and its value.
Item {
    id: cells
    property var texts: []
    property color ink: Theme.textSecondary
    property bool bold: false
    Row {
        anchors.fill: parent
        Repeater {
            model: 2
            delegate: AppText {
                required property int index
                width: cells.width / 2
                height: cells.height
                leftPadding: ScreenScale.w(16)
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                text: index < cells.texts.length ? cells.texts[index] : ""
                size: AppText.Body
                font.bold: cells.bold
                color: cells.ink
            }
        }
    }
}
