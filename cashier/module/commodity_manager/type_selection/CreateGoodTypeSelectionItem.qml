import QtQuick
import Cashier.Kit

// One card of the goods type chooser: icon, title with its example below, and the arrow.
Rectangle {
    id: card
    property string icon
    property string title
    property string example
    signal tapped()

    height: ScreenScale.w(88)
    radius: ScreenScale.w(8)

    AppIcon {
        id: picture
        anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
        name: card.icon
    }
    Column {
        anchors { left: picture.right; leftMargin: ScreenScale.w(16); right: arrow.left; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
        spacing: ScreenScale.w(6)
        AppText {
            objectName: card.objectName + "Title"
            width: parent.width
            text: card.title
            elide: Text.ElideRight
            size: AppText.Emphasis
            font.bold: true
            color: Theme.textPrimary
        }
        AppText {
            objectName: card.objectName + "Example"
            width: parent.width
            text: card.example
            elide: Text.ElideRight
            size: 13
            color: Theme.textSecondary
        }
    }
    AppIcon {
        id: arrow
        anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
        name: "assets/images/choice_icon.png"
    }
    MouseArea { anchors.fill: parent; onClicked: card.tapped() }
}
