import QtQuick
import Cashier.DineIn
import Cashier.Kit

// The four-column grid of the change and combine dialogs: tiles without extras, and over a chosen
// one a dark veil with a tick and its caption (a tap on the caption is a tap on the tile).
GridView {
    id: grid
    property var cards: []
    property string caption: ""
    property string emptyText: ""
    property real u: ScreenScale.factor
    signal picked(int index)

    clip: true
    cellWidth: width / 4
    cellHeight: (cellWidth - 6 * u) * 96 / 146 + 6 * u
    boundsBehavior: Flickable.DragOverBounds
    model: cards

    Text {
        objectName: "changeCombineEmpty"
        anchors.centerIn: parent
        visible: grid.cards.length === 0 && grid.emptyText !== ""
        text: grid.emptyText
        font.pixelSize: 14 * grid.u
        color: Theme.textLabelGrey
    }

    delegate: Item {
        id: cell
        required property var modelData
        required property int index
        width: grid.cellWidth
        height: grid.cellHeight
        StandardTableTile {
            id: tile
            anchors.fill: parent
            anchors.rightMargin: 6 * grid.u
            anchors.bottomMargin: 6 * grid.u
            card: cell.modelData
            u: grid.u
            onTapped: grid.picked(cell.index)
        }
        Rectangle {
            objectName: "changeCombineVeil_" + (cell.modelData.codeDesc || "")
            anchors.fill: tile
            visible: cell.modelData.known === true && cell.modelData.selected === true
            radius: 6 * grid.u
            color: Theme.black45
            Column {
                anchors.centerIn: parent
                spacing: 4 * grid.u
                AppIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "assets/images/change_combine_table_select_icon.png"
                    size: 26
                    u: grid.u
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: grid.caption
                    font.pixelSize: 14 * grid.u
                    font.bold: true
                    color: Theme.white
                }
            }
            MouseArea { anchors.fill: parent; onClicked: grid.picked(cell.index) }
        }
    }
}
