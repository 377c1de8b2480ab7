import QtQuick
import Cashier.Kit

// A preview text in its style and alignment, with the extra space below it.
Rectangle {
    id: item
    property var entry: ({})
    property bool highlighted: false
    implicitHeight: label.implicitHeight + (entry.bottomSpace || 0)
    color: highlighted ? Theme.selectedRowSoft : "transparent"
    Text {
        id: label
        width: parent.width
        text: item.entry.text || ""
        wrapMode: Text.Wrap
        horizontalAlignment: item.entry.align === "center" ? Text.AlignHCenter
                             : item.entry.align === "right" ? Text.AlignRight : Text.AlignLeft
        font.pixelSize: ScreenScale.w(item.entry.fontSize || 12)
        font.bold: !!item.entry.bold
        color: item.entry.color || Theme.textPrimary
    }
}
