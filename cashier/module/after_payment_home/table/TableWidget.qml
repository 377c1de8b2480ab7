import QtQuick
import Cashier

// One table card, coloured by its status: name, status text, guests, time since the last change
// and, for a table to settle while the shop shows them, the amount left to pay.
Rectangle {
    id: tile
    property var card: ({})
    property real u: 1
    signal tapped()

    readonly property string status: card.tableStatus !== undefined ? card.tableStatus : ""
    readonly property bool known: status === "0" || status === "1" || status === "2" || status === "3"
    readonly property bool light: status === "0"
    readonly property color textColour: light ? "#292C38" : "#FFFFFF"
    objectName: "tableCard_" + (card.codeDesc !== undefined ? card.codeDesc : "")
    visible: known
    radius: 6 * u
    color: ({ "0": "#FFFFFF", "1": "#05CDAA", "2": "#FF8E3D", "3": "#A1B4CB" })[status] || "#FFFFFF"
    border.color: light ? "#D9D9D9" : color

    Text {
        objectName: "tableCardName"
        x: 10 * tile.u; y: 8 * tile.u
        width: parent.width - 20 * tile.u
        elide: Text.ElideRight
        text: tile.card.codeDesc !== undefined ? tile.card.codeDesc : ""
        font.pixelSize: 15 * tile.u
        font.bold: true
        color: tile.textColour
    }
    Text {
        objectName: "tableCardStatus"
        x: 10 * tile.u
        y: 30 * tile.u
        text: ({ "1": qsTrId("toBePlaced"), "2": qsTrId("accountEnRoute"), "3": qsTrId("notCleaned") })[tile.status] || ""
        font.pixelSize: 10 * tile.u
        color: tile.textColour
    }
    Text {
        objectName: "tableCardAmount"
        anchors.right: parent.right
        anchors.rightMargin: 10 * tile.u
        y: 30 * tile.u
        visible: tile.status === "2" && TableRemainAmount.on && tile.card.settleAmount !== undefined
        text: visible ? CurrencySymbol.moneyText(tile.card.settleAmount) : ""
        font.pixelSize: 11 * tile.u
        font.bold: true
        color: tile.textColour
    }
    Text {
        objectName: "tableCardGuests"
        x: 10 * tile.u
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * tile.u
        text: qsTrId("howManyPeople").replace("%s", tile.card.guests !== undefined ? tile.card.guests : 0)
        font.pixelSize: 10 * tile.u
        color: tile.textColour
    }
    Text {
        objectName: "tableCardTime"
        anchors.right: parent.right
        anchors.rightMargin: 10 * tile.u
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 8 * tile.u
        visible: tile.status === "1" || tile.status === "2"
        text: qsTrId("tableMinutes").replace("%s", tile.card.minutes !== undefined ? tile.card.minutes : 0)
        font.pixelSize: 10 * tile.u
        color: tile.textColour
    }
    MouseArea {
        anchors.fill: parent
        enabled: tile.known
        onClicked: tile.tapped()
    }
}
