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
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: tile.title
        font.family: Theme.fontFamily
        font.pixelSize: ScreenScale.w(16)
        font.bold: true
        color: Theme.textPrimary
    }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        text: tile.subtitle
        font.family: Theme.fontFamily
        font.pixelSize: ScreenScale.w(13)
        color: Theme.textSecondary
    }
}
