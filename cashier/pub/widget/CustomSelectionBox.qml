import QtQuick
import Cashier.Kit

// One choosable option of the goods option dialogs: name (and surcharge), blue when selected,
// with a stock badge in the top-right corner for stock-limited options. Without a tap action the
// chip is inert; a sold-out option still reports its tap (the dialog decides).
Item {
    id: chip
    property string name: ""
    property var price: 0
    property bool selected: false
    property bool stockLimited: false
    property var remainingStock: undefined
    // A JavaScript function, or null for an inert chip.
    property var tapAction: null

    CustomSelectionBoxState {
        id: box
        name: chip.name
        price: Number(chip.price) || 0
        stockLimited: chip.stockLimited
        remainingStock: chip.remainingStock
    }
    readonly property real _screenH: (Window.window ? Window.window.height : 608)

    implicitWidth: box.wide ? _screenH * 0.26 : _screenH * 0.17
    implicitHeight: _screenH * 0.075

    Rectangle {
        anchors.fill: parent
        radius: ScreenScale.w(4)
        color: box.wide ? (box.greyBackground ? Theme.surfaceGrey : Theme.white) : Theme.transparent
        border.width: 1
        border.color: chip.selected ? Theme.accentBright : Theme.borderLight
    }
    AppText {
        objectName: "selectionText"
        anchors.centerIn: parent
        width: parent.width - ScreenScale.w(8)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: box.text
        face: AppText.Design
        size: AppText.Caption
        color: chip.selected ? Theme.accentBright : Theme.textHint
    }
    Rectangle {
        objectName: "stockBadge"
        visible: box.badge !== "none"
        anchors.top: parent.top
        anchors.right: parent.right
        width: badgeText.implicitWidth + ScreenScale.w(8)
        height: badgeText.implicitHeight + ScreenScale.w(2)
        radius: ScreenScale.w(3)
        color: box.badge === "soldOut" ? Theme.borderLight : Theme.negative
        AppText {
            id: badgeText
            anchors.centerIn: parent
            text: box.badgeText
            size: 9
            color: box.badge === "soldOut" ? Theme.textHint : Theme.white
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: typeof chip.tapAction === "function"
        onClicked: chip.tapAction()
    }
}
