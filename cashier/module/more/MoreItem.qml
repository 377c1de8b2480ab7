import QtQuick
import Cashier.Kit

// One tile of the More page: the icon above the title (a second line for a long one). The whole
// tile takes the tap.
Item {
    id: tile
    required property string title
    required property string icon
    signal tapped()

    AppIcon {
        id: picture
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: ScreenScale.w(16) }
        name: tile.icon
        size: 40
    }
    AppText {
        objectName: "moreItemTitle"
        anchors { left: parent.left; right: parent.right; top: picture.bottom; topMargin: ScreenScale.w(10)
                  leftMargin: ScreenScale.w(4); rightMargin: ScreenScale.w(4) }
        horizontalAlignment: Text.AlignHCenter
        text: tile.title
        // A long title takes a second line between words (the tile has room under its picture).
        wrapMode: Text.WordWrap
        lineHeight: 0.9
        size: AppText.Body
        color: Theme.textPrimary
    }
    TapHandler { onTapped: tile.tapped() }
}
