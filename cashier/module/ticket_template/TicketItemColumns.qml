import QtQuick
import Cashier.Kit

// A preview row of several columns: one part per column, its width out of twelve, every part in the
// first column's style.
Row {
    id: item
    property var entry: ({})
    signal partTapped()
    readonly property int total: {
        let t = 0
        for (const p of (entry.parts || []))
            t += p.width
        return t > 0 ? t : 12
    }
    Repeater {
        model: item.entry.parts || []
        delegate: Text {
            required property var modelData
            width: item.width * modelData.width / item.total
            text: modelData.text
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: modelData.align === "center" ? Text.AlignHCenter
                                 : modelData.align === "right" ? Text.AlignRight : Text.AlignLeft
            font.pixelSize: ScreenScale.w(item.entry.fontSize || 12)
            font.bold: !!item.entry.bold
            color: item.entry.color || Theme.textPrimary
            TapHandler { enabled: modelData.tappable; onTapped: item.partTapped() }
        }
    }
}
