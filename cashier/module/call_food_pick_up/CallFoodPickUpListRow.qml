import QtQuick
import Cashier.Kit

// One row of a call list on a pale panel: service type and order time over the pick-up number,
// the goods lines, the goods total, and the collected and call buttons at the right end. The
// cells share the width by `cellShares`; the buttons' cell never gets less than its buttons need.
// A history row has the one call-again button in their place.
Rectangle {
    id: row

    required property var entry
    property var cellShares: [164, 183, 80, 180]
    // The least widths of the first, third and fourth cells, the same for every row of a list so
    // that the cells line up (the list measures its widest texts); the goods cell takes the rest.
    property real headWidth: 0
    property real totalWidth: 0
    property real buttonsWidth: 0
    property real numberSize: 34
    property real u: ScreenScale.factor
    property real headTextSize: 12
    property real buttonTextSize: 13
    property bool history: false
    // The pop-up's narrow rows put the call button under the collected one.
    property bool stackButtons: false
    signal callTapped()
    signal collectTapped()

    readonly property real pad: 12 * row.u
    readonly property real cellGap: 12 * row.u
    readonly property real inner: width - 2 * pad - 3 * cellGap
    readonly property real shareSum: cellShares[0] + cellShares[1] + cellShares[2] + cellShares[3]
    readonly property real firstWidth: Math.max(inner * cellShares[0] / shareSum, headWidth)
    readonly property real thirdWidth: Math.max(inner * cellShares[2] / shareSum, totalWidth)
    // Stacked buttons need less than their share: the goods take the rest.
    readonly property real fourthWidth: stackButtons ? Math.max(buttonsWidth, buttons.implicitWidth)
                                                     : Math.max(inner * cellShares[3] / shareSum, buttonsWidth, buttons.implicitWidth)
    readonly property real goodsWidth: Math.max(0, inner - firstWidth - thirdWidth - fourthWidth)

    color: Theme.surfaceLight
    radius: 8 * row.u
    implicitHeight: Math.max(first.implicitHeight, goods.implicitHeight, buttons.implicitHeight) + 2 * 14 * row.u

    Column {
        id: first
        x: row.pad
        width: row.firstWidth
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4 * row.u
        AppText {
            objectName: "callRowHead"
            width: parent.width
            text: row.entry.headLine
            font.pixelSize: row.headTextSize * row.u
            color: Theme.textHint
        }
        AppText {
            objectName: "callRowNumber"
            width: parent.width
            text: row.entry.callNumber
            font.pixelSize: row.numberSize * row.u
            font.weight: Font.ExtraBold
            color: Theme.textStrong
        }
    }
    AppText {
        id: goods
        objectName: "callRowGoods"
        x: first.x + first.width + row.cellGap
        width: row.goodsWidth
        anchors.verticalCenter: parent.verticalCenter
        text: row.entry.goodsDetail
        font.pixelSize: row.buttonTextSize * row.u
        lineHeight: 1.2
        color: Theme.textHint
        wrapMode: Text.Wrap
    }
    AppText {
        objectName: "callRowTotal"
        x: goods.x + goods.width + row.cellGap
        width: row.thirdWidth
        anchors.verticalCenter: parent.verticalCenter
        // A row without goods lines has no total to show.
        text: row.entry.goodsTotal === "" ? "" : qsTrId("call_food_pick_up_call_number_goods_total").replace("%s", row.entry.goodsTotal)
        font.pixelSize: row.buttonTextSize * row.u
        color: Theme.textPrimary
    }
    Grid {
        id: buttons
        columns: row.stackButtons ? 1 : 2
        anchors.right: parent.right
        anchors.rightMargin: row.pad
        anchors.verticalCenter: parent.verticalCenter
        spacing: (row.stackButtons ? 6 : 11) * row.u
        Rectangle {
            objectName: "callRowCollect"
            visible: !row.history
            width: Math.max(68 * row.u, collectLabel.implicitWidth + 20 * row.u, row.stackButtons ? row.buttonsWidth : 0)
            height: 34 * row.u
            radius: 4 * row.u
            color: Theme.white
            border.color: Theme.borderGrey
            border.width: Math.max(1, row.u)
            AppText {
                id: collectLabel
                anchors.centerIn: parent
                text: qsTrId("call_food_pick_up_already_picked_up")
                font.pixelSize: row.buttonTextSize * row.u
                color: Theme.textPrimary
            }
            TapHandler { onTapped: row.collectTapped() }
        }
        Rectangle {
            objectName: "callRowCall"
            width: Math.max(68 * row.u, callLabel.implicitWidth + 20 * row.u, row.stackButtons ? row.buttonsWidth : 0)
            height: 34 * row.u
            radius: 4 * row.u
            color: Theme.accent
            AppText {
                id: callLabel
                anchors.centerIn: parent
                text: row.history ? qsTrId("call_food_pick_up_call_number_again") : qsTrId("call_food_pick_up_call_number")
                font.pixelSize: row.buttonTextSize * row.u
                color: Theme.white
            }
            TapHandler { onTapped: row.callTapped() }
        }
    }
}
