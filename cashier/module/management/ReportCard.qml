import QtQuick
import Cashier.Kit

// A card of the analysis tab: its title over a light panel holding the card's content.
Column {
    id: card
    property string titleKey: ""
    default property alias content: panel.data
    property real panelHeight: ScreenScale.w(120)

    spacing: ScreenScale.w(10)
    AppText {
        text: qsTrId(card.titleKey)
        size: AppText.Title
        font.bold: true
        color: Theme.textTitle
    }
    Rectangle {
        id: panel
        width: card.width
        height: card.panelHeight
        radius: ScreenScale.w(6)
        color: Theme.surfaceLight
        clip: true
    }
}
