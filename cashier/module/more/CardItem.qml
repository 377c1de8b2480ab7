import QtQuick
import Cashier.Kit

// One goods-card style: the title and description above the style's picture, on the chosen or
// the plain frame.
AppIcon {
    id: card
    required property bool chosen
    // The style's texts (translation keys) and picture.
    required property string titleKey
    required property string contentKey
    required property string image
    signal tapped()

    name: card.chosen ? "assets/images/product_card_set_select_icon.png" : "assets/images/product_card_set_normal_icon.png"

    Row {
        id: head
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(16) }
        spacing: ScreenScale.w(10)
        AppText {
            id: title
            objectName: "cardItemTitle"
            text: qsTrId(card.titleKey)
            size: AppText.Emphasis
            font.bold: true
            color: card.chosen ? Theme.accent : Theme.textPrimary
        }
        AppText {
            objectName: "cardItemContent"
            anchors.baseline: title.baseline
            width: head.width - title.width - head.spacing
            text: qsTrId(card.contentKey)
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            size: AppText.Caption
            color: card.chosen ? Theme.accent : Theme.textSecondary
        }
    }
    AppIcon {
        objectName: "cardItemImage"
        anchors { horizontalCenter: parent.horizontalCenter; top: head.bottom; topMargin: ScreenScale.w(12) }
        name: card.image
        size: 72
    }
    TapHandler { onTapped: card.tapped() }
}
