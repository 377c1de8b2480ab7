import QtQuick
import Cashier.Kit
import Cashier.SellClear

// One goods card: its name, its specification and kind tag, and, with a stock limit, what remains
// in red. A sold-out one is grey with the sold-out label.
Rectangle {
    id: item
    property var card: ({})
    signal tapped()

    radius: ScreenScale.w(6)
    color: card.soldOut ? Theme.surfaceGrey : Theme.white

    Column {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(10) }
        spacing: ScreenScale.w(4)
        AppText {
            objectName: "sellClearCardName"
            width: parent.width
            text: item.card.spuName
            elide: Text.ElideRight
            maximumLineCount: 1
            size: AppText.Amount
            color: Theme.textPrimary
        }
        Row {
            spacing: ScreenScale.w(5)
            AppText {
                objectName: "sellClearCardSpec"
                width: Math.min(implicitWidth, item.width - ScreenScale.w(20) - kindTag.width - ScreenScale.w(5))
                text: item.card.propValue
                elide: Text.ElideRight
                size: 13
                color: Theme.textSecondary
            }
            SellClearKindTag {
                id: kindTag
                anchors.verticalCenter: parent.verticalCenter
                kind: item.card.kind
            }
        }
    }
    AppText {
        objectName: "sellClearCardResidue"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: ScreenScale.w(10) }
        visible: item.card.residue !== ""
        text: qsTrId("sellClear_residue") + " " + item.card.residue + " " + item.card.unitName
        elide: Text.ElideRight
        size: 11
        color: Theme.negativeWarm
    }
    AppIcon {
        objectName: "sellClearCardSoldOut"
        visible: item.card.soldOut
        anchors { right: parent.right; rightMargin: ScreenScale.w(6); top: parent.top; topMargin: ScreenScale.w(30) }
        name: item.card.soldOutPicture
        size: 40
    }
    TapHandler { onTapped: item.tapped() }
}
