import QtQuick
import Cashier.Kit

// One period tile: its label centred; blue border and text when selected, grey border and dark
// text otherwise. A tap hands the tile's item to tap.
Rectangle {
    id: tile
    property var item: ({})
    property bool selected: false
    signal tap(var item)

    implicitWidth: ScreenScale.w(104)
    implicitHeight: ScreenScale.w(44)
    radius: ScreenScale.w(6)
    color: tile.selected ? Theme.accentTint : Theme.white
    border.width: 1
    border.color: tile.selected ? Theme.accent : Theme.borderGrey
    AppText {
        anchors.centerIn: parent
        width: parent.width - ScreenScale.w(8)
        horizontalAlignment: Text.AlignHCenter
        text: tile.item.dayLabel !== undefined ? tile.item.dayLabel : ""
        elide: Text.ElideRight
        size: 15
        color: tile.selected ? Theme.accent : Theme.textDark
    }
    MouseArea { anchors.fill: parent; onClicked: tile.tap(tile.item) }
}
