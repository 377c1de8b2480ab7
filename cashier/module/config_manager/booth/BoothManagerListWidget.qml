import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// The tiles of one stall list: one per stall with its name, linked-printer badge, printers,
// areas and ticket templates and a delete button, then the add tile. Tiles are at most 255 units
// wide, 5 apart.
Item {
    id: list
    required property BoothListLogic controller
    // Names the list's items for the tests: "<prefix>Tile_<n>", "<prefix>AddTile", ...
    required property string prefix
    readonly property real gap: ScreenScale.w(5)
    readonly property real maxTile: ScreenScale.w(255)
    readonly property real margin: ScreenScale.w(16)
    // The width the tiles share; the grid is one gap wider, so that every cell carries its gap.
    readonly property real area: Math.max(0, width - 2 * margin)
    readonly property int columns: Math.max(1, Math.ceil((area + gap) / (maxTile + gap)))
    readonly property real tileWidth: Math.floor((area - (columns - 1) * gap) / columns)
    readonly property real tileHeight: tileWidth / (list.controller ? list.controller.tileRatio : 1.4)
    // Opens the editor of the tapped tile (the add tile is the position after the last stall).
    signal tapped(int position)

    GridView {
        id: grid
        objectName: list.prefix + "Grid"
        anchors { fill: parent; margins: list.margin; rightMargin: list.margin - list.gap }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        cellWidth: list.tileWidth + list.gap
        cellHeight: list.tileHeight + list.gap
        model: list.controller ? list.controller.itemCount + 1 : 1
        delegate: Item {
            id: cell
            required property int index
            readonly property bool adding: !list.controller || cell.index >= list.controller.itemCount
            readonly property var tile: cell.adding ? ({}) : list.controller.tiles[cell.index]
            width: list.tileWidth
            height: list.tileHeight

            Rectangle {
                objectName: cell.adding ? list.prefix + "AddTile" : list.prefix + "Tile_" + cell.index
                anchors.fill: parent
                radius: ScreenScale.w(8)
                color: Theme.white
                border.color: Theme.borderGrey
                border.width: 1
                TapHandler { onTapped: list.tapped(cell.index) }
            }

            Column {
                visible: cell.adding
                anchors.centerIn: parent
                spacing: ScreenScale.w(8)
                AppIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "assets/images/printer_add_printer_icon.png"
                    size: 40
                }
                AppText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTrId("print_add_stall")
                    size: AppText.Emphasis
                    color: Theme.textPrimary
                }
            }

            Item {
                id: body
                visible: !cell.adding
                anchors { fill: parent; margins: ScreenScale.w(14) }

                AppText {
                    id: name
                    objectName: list.prefix + "TileName_" + cell.index
                    anchors { left: parent.left; top: parent.top; right: badge.left; rightMargin: ScreenScale.w(8) }
                    text: cell.tile.name || ""
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    size: AppText.Title
                    font.bold: true
                    color: Theme.textPrimary
                }
                Rectangle {
                    id: badge
                    anchors { right: parent.right; verticalCenter: name.verticalCenter }
                    width: badgeText.implicitWidth + ScreenScale.w(12)
                    height: badgeText.implicitHeight + ScreenScale.w(4)
                    radius: height / 2
                    color: Theme.accentTint
                    AppText {
                        id: badgeText
                        objectName: list.prefix + "TileBadge_" + cell.index
                        anchors.centerIn: parent
                        text: cell.tile.badge || ""
                        size: AppText.Caption
                        color: Theme.accent
                    }
                }
                Column {
                    // Clear of the delete button in the corner.
                    anchors { left: parent.left; right: parent.right; rightMargin: remove.width + ScreenScale.w(6)
                              top: name.bottom; topMargin: ScreenScale.w(12) }
                    spacing: ScreenScale.w(8)
                    Repeater {
                        model: [["print_printer", "printers", "Printers"], ["print_area", "areas", "Areas"],
                                ["print_ticket_type", "tickets", "Tickets"]]
                        delegate: AppText {
                            required property var modelData
                            objectName: list.prefix + "Tile" + modelData[2] + "_" + cell.index
                            width: parent.width
                            text: qsTrId("label_value").arg(qsTrId(modelData[0])).arg((cell.tile[modelData[1]] || ""))
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            size: AppText.Body
                            color: Theme.textSecondary
                        }
                    }
                }
                Rectangle {
                    id: remove
                    objectName: list.prefix + "TileDelete_" + cell.index
                    anchors { right: parent.right; bottom: parent.bottom }
                    width: ScreenScale.w(32)
                    height: width
                    radius: width / 2
                    color: Theme.surfaceLight
                    border.width: 1
                    border.color: Theme.borderLight
                    AppIcon {
                        anchors.centerIn: parent
                        name: "assets/images/delete_blue_icon.png"
                        size: 18
                    }
                    // A mouse area takes the tap for itself: the tile's own handler below must not
                    // open the editor as well.
                    MouseArea {
                        anchors.fill: parent
                        onClicked: list.controller.deleteTapped(cell.index)
                    }
                }
            }
        }
    }
}
