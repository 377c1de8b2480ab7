import QtQuick
import Cashier.Kit
import Cashier.More

// The goods-card section of the settings page: the four styles in two rows inside a framed box,
// then "set_default" and "save" at the right.
Item {
    id: section
    objectName: "productCardSetView"

    readonly property var setUp: Controllers.find("SetUpMainLogic")

    ProductCardSetLogic { id: logic }

    Rectangle {
        id: box
        x: ScreenScale.w(24)
        y: ScreenScale.w(24)
        width: parent.width - 2 * x
        height: cards.y + cards.height + ScreenScale.w(24)
        radius: ScreenScale.w(8)
        color: Theme.white
        border.color: Theme.borderLight
        AppText {
            id: heading
            x: ScreenScale.w(24)
            y: ScreenScale.w(20)
            text: qsTrId("label_colon").arg(qsTrId("set_card_style"))
            size: AppText.Emphasis
            font.bold: true
            color: Theme.textPrimary
        }
        Grid {
            id: cards
            x: ScreenScale.w(24)
            y: heading.y + heading.height + ScreenScale.w(16)
            columns: 2
            spacing: ScreenScale.w(20)
            readonly property real cardWidth: (box.width - 2 * x - spacing) / 2
            Repeater {
                model: 4
                delegate: CardItem {
                    required property int index
                    objectName: "cardItem_" + index
                    width: cards.cardWidth
                    height: ScreenScale.w(150)
                    chosen: section.setUp !== null && section.setUp.cardStyle === index
                    titleKey: logic.title(index)
                    contentKey: logic.content(index)
                    image: logic.image(index, chosen)
                    onTapped: logic.choose(index)
                }
            }
        }
    }
    Row {
        anchors { right: box.right; top: box.bottom; topMargin: ScreenScale.w(20) }
        spacing: ScreenScale.w(16)
        Rectangle {
            objectName: "cardSetDefault"
            width: Math.max(ScreenScale.w(140), defaultColumn.implicitWidth + ScreenScale.w(32))
            height: ScreenScale.w(52)
            radius: ScreenScale.w(6)
            color: Theme.white
            border.color: Theme.accent
            Column {
                id: defaultColumn
                anchors.centerIn: parent
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTrId("set_default")
                    size: 15
                    color: Theme.accent
                }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTrId("set_default_no_image")
                    size: 10
                    color: Theme.accent
                }
            }
            TapHandler { onTapped: logic.setDefault() }
        }
        Rectangle {
            objectName: "cardSetSave"
            width: Math.max(ScreenScale.w(140), saveText.implicitWidth + ScreenScale.w(32))
            height: ScreenScale.w(52)
            radius: ScreenScale.w(6)
            color: Theme.accent
            AppText {
                id: saveText
                anchors.centerIn: parent
                text: qsTrId("save")
                size: 15
                color: Theme.white
            }
            TapHandler { onTapped: logic.save() }
        }
    }
}
