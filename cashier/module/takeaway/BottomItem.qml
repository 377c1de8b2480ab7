import QtQuick
import Cashier.Kit

// A feature tile of the binding view: icon, title and, centred below, the grey subtitle; a line
// too long for the tile wraps between words.
Column {
    id: tile
    property string icon: ""
    property string title: ""
    property string subtitle: ""
    width: ScreenScale.w(178)
    spacing: ScreenScale.w(8)

    AppIcon {
        anchors.horizontalCenter: parent.horizontalCenter
        name: tile.icon
        size: 56
    }
    AppText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: tile.title
        size: AppText.Emphasis
        font.bold: true
        color: Theme.textPrimary
    }
    AppText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: LineBreaks.keepKanaWhole(tile.subtitle)
        size: 13
        color: Theme.textSecondary
    }
}
