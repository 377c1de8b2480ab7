import QtQuick
import Cashier.Kit

// A kind selector of the stall tab: a card with a title and a description that shows whether it
// is chosen. A tap tells `info.onChanged` the opposite of `info.selected`; the parent decides and
// hands a new `info`.
Item {
    id: tile
    // { selected, title, description, onChanged(bool) }
    required property var info
    readonly property bool chosen: tile.info.selected === true
    readonly property real padding: ScreenScale.w(16)

    // 200 by 128 units; a longer description widens the card rather than being cut (the parent
    // gives every selector the widest one's width).
    implicitWidth: Math.max(ScreenScale.w(200), Math.max(title.implicitWidth, description.implicitWidth) + 2 * padding)
    implicitHeight: ScreenScale.w(128)

    AppIcon {
        anchors.fill: parent
        size: 0
        visible: tile.chosen
        name: "assets/images/dkgl_check_button.png"
    }
    Rectangle {
        anchors.fill: parent
        visible: !tile.chosen
        color: Theme.white
        radius: ScreenScale.w(5)
        border.width: 1
        border.color: Theme.borderGrey
    }
    Column {
        anchors { left: parent.left; leftMargin: tile.padding; verticalCenter: parent.verticalCenter }
        spacing: ScreenScale.w(8)
        AppText {
            id: title
            objectName: "boothSelectorTitle"
            text: tile.info.title
            size: 25
            color: tile.chosen ? Theme.accent : Theme.textPrimary
        }
        AppText {
            id: description
            objectName: "boothSelectorDescription"
            text: tile.info.description
            size: AppText.Body
            color: tile.chosen ? Theme.accent : Theme.textPrimary
        }
    }
    TapHandler { onTapped: tile.info.onChanged(!tile.chosen) }
}
