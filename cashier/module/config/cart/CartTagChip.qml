import QtQuick
import Cashier.SellingCore
import Cashier.Kit

// A small labelled chip of a cart row: solid (wait, pack), outlined on a light fill (gift) or
// outlined only (missing choices).
Rectangle {
    id: chip
    property string label: ""
    property color textColor: Theme.white
    property color fill: Theme.transparent
    property color outline: Theme.transparent
    // 0: as wide as the text needs.
    property real fixedWidth: 0

    height: ScreenScale.w(14)
    width: fixedWidth > 0 ? fixedWidth : chipText.implicitWidth + ScreenScale.w(6)
    radius: ScreenScale.w(2)
    color: fill
    border.color: outline
    border.width: outline.a > 0 ? 1 : 0

    AppText {
        id: chipText
        anchors.centerIn: parent
        text: chip.label
        color: chip.textColor
        size: 9
    }
}
