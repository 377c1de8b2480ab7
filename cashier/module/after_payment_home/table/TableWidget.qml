import QtQuick
import Cashier.DineIn
import Cashier.Kit

// One table as every grid of tables draws it: its name, its status, its guests, the time since its
// order started and, on demand, the amount left to pay; the colour is the status.
Rectangle {
    id: tile
    required property string name
    required property string statusLabel
    required property var guests
    // Milliseconds since the epoch; null or undefined: no timer.
    property var startTime: null
    property color colour: Theme.white
    property bool reversed: false
    property bool showRemainAmount: false
    property var remainAmount: null
    property real u: ScreenScale.factor
    signal tapped()

    readonly property bool plain: statusLabel === ""
    readonly property color ink: plain ? Theme.textDark : Theme.white
    readonly property bool timed: startTime !== null && startTime !== undefined

    objectName: "tableCard_" + name
    radius: 6 * u
    color: colour
    border.width: plain ? 1 : 0
    border.color: Theme.borderTableButton

    Item {
        anchors.fill: parent
        anchors.margins: 6 * tile.u

        Text {
            objectName: "tableCardName"
            // Anchored at the leading edge, so that a right-to-left tile reads from the right.
            anchors.left: parent.left
            width: parent.width - (badge.visible ? badge.width + 4 * tile.u : 0)
            text: tile.name
            font.pixelSize: 18 * tile.u
            font.bold: true
            elide: Text.ElideRight
            color: tile.ink
        }
        Rectangle {
            id: badge
            objectName: "tableCardReverse"
            visible: tile.reversed
            anchors.right: parent.right
            width: badgeText.implicitWidth + 6 * tile.u
            height: badgeText.implicitHeight + 2 * tile.u
            radius: 2 * tile.u
            color: Theme.white20
            Text {
                id: badgeText
                anchors.centerIn: parent
                text: qsTrId("reverse_word2_icon")
                font.pixelSize: 9 * tile.u
                color: Theme.white
            }
        }
        Column {
            anchors.bottom: parent.bottom
            width: parent.width
            spacing: 2 * tile.u
            Item {
                id: statusRow
                // The amount beside the status, or under it when the two do not fit one line at
                // their own sizes (a long status in some languages).
                readonly property bool apart: amount.visible
                                              && statusMetrics.advanceWidth + amount.implicitWidth + 4 * tile.u > width
                visible: !tile.plain
                width: parent.width
                height: apart ? statusText.implicitHeight + 2 * tile.u + amount.implicitHeight : statusText.implicitHeight
                TextMetrics {
                    id: statusMetrics
                    font: statusText.font
                    text: tile.statusLabel
                }
                Text {
                    id: statusText
                    objectName: "tableCardStatus"
                    anchors.left: parent.left
                    width: parent.width - (amount.visible && !statusRow.apart ? amount.implicitWidth + 4 * tile.u : 0)
                    text: tile.statusLabel
                    font.pixelSize: 12 * tile.u
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.max(Theme.smallestTextSize, 8 * tile.u)
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    color: Theme.white
                }
                Text {
                    id: amount
                    objectName: "tableCardAmount"
                    visible: tile.showRemainAmount
                    anchors.right: parent.right
                    y: statusRow.apart ? parent.height - height : 0
                    text: visible ? CurrencySymbol.moneyText(tile.remainAmount === null || tile.remainAmount === undefined ? 0 : tile.remainAmount) : ""
                    font.pixelSize: 12 * tile.u
                    font.bold: true
                    color: Theme.white
                }
            }
            Item {
                id: guestsRow
                // The timer beside the guests, or above them when the two do not fit one line
                // (the tile has room for a line more): the count keeps its size.
                readonly property bool apart: timer.visible && guestsText.implicitWidth + timer.width + 4 * tile.u > width
                width: parent.width
                height: apart ? timer.height + 2 * tile.u + guestsText.height
                              : Math.max(guestsText.height, 12 * tile.u)
                Text {
                    id: guestsText
                    objectName: "tableCardGuests"
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    width: parent.width - (timer.visible && !guestsRow.apart ? timer.width + 4 * tile.u : 0)
                    text: qsTrId("howManyPeople").replace("%s", tile.guests)
                    font.pixelSize: 12 * tile.u
                    wrapMode: Text.WordWrap
                    color: tile.plain ? Theme.textLabelGrey : Theme.white
                }
                Row {
                    id: timer
                    visible: tile.timed
                    anchors.right: parent.right
                    y: guestsRow.apart ? 0 : parent.height - height
                    spacing: 2 * tile.u
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "assets/images/shalou_icon.png"
                        width: 10 * tile.u
                        height: 12 * tile.u
                        tint: Theme.white
                    }
                    Loader {
                        anchors.verticalCenter: parent.verticalCenter
                        active: tile.timed
                        sourceComponent: TimeWidget { startTime: tile.startTime; u: tile.u }
                    }
                }
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: tile.tapped()
    }
}
