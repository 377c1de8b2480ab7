import QtQuick
import Cashier.Kit

// One way of accepting the platform's orders: a card with its title and description and, in the
// top right corner, whether it is the store's way now. The whole card is the tap target.
Rectangle {
    id: card
    property string title: ""
    property string description: ""
    property bool ticked: false
    signal tapped()

    height: ScreenScale.w(107)
    radius: ScreenScale.w(4)
    color: Theme.white
    border.width: 1
    border.color: Theme.borderLight

    Column {
        anchors { left: parent.left; right: mark.left; top: parent.top; margins: ScreenScale.w(16) }
        spacing: ScreenScale.w(8)
        AppText {
            width: parent.width
            text: card.title
            elide: Text.ElideRight
            size: AppText.Title
            font.bold: true
            color: Theme.textPrimary
        }
        AppText {
            width: parent.width
            text: card.description
            elide: Text.ElideRight
            size: 13
            color: Theme.textSecondary
        }
    }
    AppIcon {
        id: mark
        objectName: card.objectName + "Mark"
        anchors { right: parent.right; top: parent.top; margins: ScreenScale.w(12) }
        width: ScreenScale.w(20)
        height: width
        name: card.ticked ? "assets/images/order_receiving_type_check_icon.png"
                          : "assets/images/order_receiving_type_uncheck_icon.png"
    }
    TapHandler { onTapped: card.tapped() }
}
