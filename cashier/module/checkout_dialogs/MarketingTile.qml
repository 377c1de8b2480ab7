import QtQuick
import Cashier.CheckoutDialogs
import Cashier.Kit

// One activity tile: the name centred on at most two lines and a badge in the upper-left corner.
Item {
    id: tile
    property string text: ""
    property string badge: ""
    property bool selected: false
    signal tapped()

    AppIcon {
        anchors.fill: parent
        name: tile.selected ? "assets/images/switch_mark_label_check_pic.png" : "assets/images/switch_mark_label_uncheck_pic.png"
    }
    Rectangle {
        visible: tile.badge.length > 0
        anchors { left: parent.left; top: parent.top }
        // A long tag is cut so that the badge stays on its tile.
        width: Math.min(badgeText.implicitWidth + ScreenScale.w(8), tile.width * 0.9)
        height: ScreenScale.w(16)
        radius: ScreenScale.w(3)
        color: tile.selected ? Theme.accent : Theme.warning
        Text {
            id: badgeText
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - ScreenScale.w(8))
            elide: Text.ElideRight
            text: tile.badge
            font.pixelSize: ScreenScale.w(9)
            color: Theme.white
        }
    }
    Text {
        anchors { fill: parent; margins: ScreenScale.w(8); topMargin: ScreenScale.w(16) }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: tile.text
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pixelSize: ScreenScale.w(12)
        color: tile.selected ? Theme.accent : Theme.textPrimary
    }
    MouseArea { anchors.fill: parent; onClicked: tile.tapped() }
}
