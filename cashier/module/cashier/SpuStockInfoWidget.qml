import QtQuick
import Cashier.GoodsBrowser
import Cashier.Kit

// The stock mark of a goods card: the sold-out picture, the remaining stock (a dark label on
// picture cards, blue text on text cards) or nothing.
Item {
    id: mark
    objectName: "spuStockInfoWidget"
    property string spuId: ""
    // -1: as the registered goods browser draws; 0: text cards; 1: picture cards.
    property int cardMode: -1
    readonly property real u: ScreenScale.factor
    readonly property alias state_: stockState

    SpuStockInfoState {
        id: stockState
        spuId: mark.spuId
        cardMode: mark.cardMode
    }

    implicitWidth: stockState.kind === 1 ? soldOut.width : stockState.kind === 2 ? labelBox.width
                 : stockState.kind === 3 ? plain.implicitWidth : 0
    implicitHeight: stockState.kind === 1 ? soldOut.height : stockState.kind === 2 ? labelBox.height
                  : stockState.kind === 3 ? plain.implicitHeight : 0

    AppIcon {
        id: soldOut
        objectName: "spuStockSoldOut"
        visible: stockState.kind === 1
        name: qsTrId("imageUil") + "sold_out_label_icon.png"
        size: stockState.imageSize
        tint: Theme.textIcon
    }

    CornerBox {
        id: labelBox
        visible: stockState.kind === 2
        width: labelText.implicitWidth + 10 * mark.u
        height: labelText.implicitHeight + 2 * mark.u
        color: Theme.black50
        topLeftRadius: 6 * mark.u
        bottomRightRadius: 6 * mark.u
        Text {
            id: labelText
            objectName: "spuStockLabelText"
            anchors.centerIn: parent
            text: stockState.kind === 2 ? stockState.text : ""
            color: Theme.white
            font.pixelSize: 10 * mark.u
        }
    }

    Text {
        id: plain
        objectName: "spuStockPlainText"
        visible: stockState.kind === 3
        text: visible ? stockState.text : ""
        color: Theme.accentBright
        font.pixelSize: stockState.textSize * mark.u
    }
}
