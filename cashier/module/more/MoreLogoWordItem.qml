import QtQuick
import Cashier.Kit

// The web back office's tile: the word logo of the interface language centred on the icon's
// backdrop (wider for English, whose lettering runs longer), the title below in one line.
Item {
    id: tile
    required property string title
    required property string backdrop
    required property string logo
    // The word logo is drawn wider for English (or no language set).
    property bool wideLogo: false
    signal tapped()

    AppIcon {
        id: picture
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: ScreenScale.w(16) }
        width: ScreenScale.w(tile.wideLogo ? 64 : 48)
        height: ScreenScale.w(40)
        name: tile.backdrop
        AppIcon {
            objectName: "moreLogoWord"
            anchors.centerIn: parent
            name: tile.logo
            size: 28
        }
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
