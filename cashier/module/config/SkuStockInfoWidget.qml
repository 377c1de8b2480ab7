import QtQuick
import Cashier.Kit
import Cashier.SellingCore

// The stock mark of a set-meal item card: taken off sale, sold out, or the red label of the
// remaining stock.
Item {
    id: mark
    objectName: "skuStockInfoWidget"
    property string skuId: ""
    readonly property real u: ScreenScale.factor

    SkuStockInfoState {
        id: stockState
        skuId: mark.skuId
    }

    implicitWidth: stockState.kind === 3 ? redLabel.width : stockState.kind !== 0 ? 45 * u : 0
    implicitHeight: stockState.kind === 3 ? redLabel.height : stockState.kind !== 0 ? 40 * u : 0

    AppIcon {
        objectName: "skuStockPicture"
        visible: stockState.kind === 1 || stockState.kind === 2
        width: 45 * mark.u
        height: 40 * mark.u
        name: qsTrId("imageUil") + (stockState.kind === 1 ? "xiajia_icon.png" : "sold_out_label_icon.png")
        tint: Theme.textIcon
    }

    CornerBox {
        id: redLabel
        visible: stockState.kind === 3
        width: redText.implicitWidth + 10 * mark.u
        height: 13.5 * mark.u
        color: Theme.negativeWarm
        topLeftRadius: 5 * mark.u
        bottomRightRadius: 4.5 * mark.u
        Text {
            id: redText
            objectName: "skuStockLabelText"
            anchors.centerIn: parent
            text: stockState.kind === 3 ? stockState.text : ""
            color: Theme.white
            font.pixelSize: 10 * mark.u
        }
    }
}
