import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// The chips of a choice of five options or more: a back arrow, a scrolling row of four chips a
// page (356 wide) and a forward arrow; the row opens on the page of the selected option.
Row {
    id: turn
    property var options: []
    property string selected: ""
    property string namePrefix: "pageTurn"
    signal chosen(string text)
    spacing: ScreenScale.w(8)

    readonly property alias contentX: strip.contentX
    PageTurnState { id: pages; optionCount: turn.options.length }

    function scrollTo(offset, animated) {
        if (offset < 0)
            return
        scroll.stop()
        if (animated) {
            scroll.to = ScreenScale.w(offset)
            scroll.start()
        } else {
            strip.contentX = ScreenScale.w(offset)
        }
    }
    Timer {
        interval: 0
        running: true
        onTriggered: turn.scrollTo(pages.initialOffset(turn.options.indexOf(turn.selected)), false)
    }
    NumberAnimation {
        id: scroll
        target: strip
        property: "contentX"
        duration: 300
        easing.type: Easing.Linear
    }

    Item {
        objectName: turn.namePrefix + "_back"
        width: ScreenScale.w(24); height: ScreenScale.w(34)
        AppIcon { anchors.centerIn: parent; name: "assets/images/return_icon.png"; size: 16 }
        TapHandler { onTapped: turn.scrollTo(pages.back(), true) }
    }
    ListView {
        id: strip
        objectName: turn.namePrefix + "_strip"
        width: ScreenScale.w(356)
        height: ScreenScale.w(34)
        orientation: ListView.Horizontal
        interactive: false
        clip: true
        spacing: ScreenScale.w(12)
        model: turn.options
        delegate: GroupTagChip {
            required property string modelData
            required property int index
            objectName: turn.namePrefix + "_" + index
            text: modelData
            marked: modelData === turn.selected
            onTapped: turn.chosen(modelData)
        }
    }
    Item {
        objectName: turn.namePrefix + "_forward"
        width: ScreenScale.w(24); height: ScreenScale.w(34)
        AppIcon { anchors.centerIn: parent; name: "assets/images/return_icon.png"; size: 16; rotation: 180 }
        TapHandler { onTapped: turn.scrollTo(pages.forward(), true) }
    }
}
