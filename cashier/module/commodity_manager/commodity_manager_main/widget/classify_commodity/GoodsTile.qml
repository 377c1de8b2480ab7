import QtQuick
import Cashier.GoodsBrowser
import Cashier.Kit

// One goods of the selected group: picture, name, attribute badges, price line and the three
// buttons (on/off sale, edit, delete).
Rectangle {
    id: tileView
    required property var tile
    property bool showBadges: true
    signal statusClicked()
    signal editClicked()
    signal deleteClicked()
    readonly property real u: ScreenScale.factor

    radius: 6 * u
    color: Theme.white
    border.width: 1
    border.color: Theme.borderLight

    Item {
        id: top
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; margins: 10 * tileView.u }

        Rectangle {
            id: pictureFrame
            objectName: "goodsPicture"
            // Anchored, not placed by x, so that a right-to-left layout puts the picture first.
            anchors.left: parent.left
            width: 59 * tileView.u
            height: width
            radius: 6 * tileView.u
            color: Theme.surfaceLight
            clip: true
            ImageClipper {
                anchors.fill: parent
                imageUrl: tileView.tile.picture
                placeholder: "assets/images/food_default_hold.png"
                fillMode: Image.PreserveAspectCrop
            }
        }
        Column {
            id: details
            anchors { left: pictureFrame.right; leftMargin: 8 * tileView.u; right: parent.right; top: parent.top }
            spacing: 4 * tileView.u
            AppText {
                objectName: "goodsName"
                width: parent.width
                text: tileView.tile.name
                color: Theme.textPrimary
                font.pixelSize: 15 * tileView.u
                font.bold: true
                // A long name takes more lines between its words; only a longer one is cut.
                wrapMode: Text.WordWrap
                elide: Text.ElideRight
                maximumLineCount: 4
            }
            Flow {
                objectName: "goodsBadges"
                visible: tileView.showBadges
                width: parent.width
                spacing: 4 * tileView.u
                PropertyWidget {
                    objectName: "badgeMoreMethod"
                    on: tileView.tile.moreMethod
                    text: qsTrId("commodity_moreMethod")
                }
                PropertyWidget {
                    objectName: "badgeCanAttach"
                    on: tileView.tile.canAttach
                    text: qsTrId("commodity_canAttach")
                }
                PropertyWidget {
                    objectName: "badgeMoreSpec"
                    on: tileView.tile.moreSpec
                    text: qsTrId("commodity_moreSpec")
                }
            }
        }
        AppText {
            objectName: "goodsPrice"
            // At the foot of the tile's upper part, or under the badges where they take more room.
            anchors { left: parent.left; right: parent.right }
            y: Math.max(parent.height - height, details.y + details.height + 4 * tileView.u)
            text: tileView.tile.priceLine
            color: Theme.negativeCoral
            font.pixelSize: 15 * tileView.u
            font.bold: true
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }

    Row {
        id: buttons
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 6 * tileView.u }
        height: Math.max(30 * tileView.u, statusButton.needed, editButton.needed, deleteButton.needed)
        spacing: 4 * tileView.u
        readonly property real buttonWidth: (width - 2 * spacing) / 3
        TileButton {
            id: statusButton
            objectName: "goodsStatus"
            width: buttons.buttonWidth
            text: tileView.tile.stateLabel
            fill: tileView.tile.onSale ? Theme.textDark : Theme.positiveDeep
            onClicked: tileView.statusClicked()
        }
        TileButton {
            id: editButton
            objectName: "goodsEdit"
            width: buttons.buttonWidth
            text: qsTrId("edit")
            fill: Theme.accent
            onClicked: tileView.editClicked()
        }
        TileButton {
            id: deleteButton
            objectName: "goodsDelete"
            width: buttons.buttonWidth
            text: qsTrId("delete")
            fill: Theme.negative
            onClicked: tileView.deleteClicked()
        }
    }
}
