import QtQuick
import Cashier.Kit
import Cashier.SellClear

// The goods' SKUs to save the settings for: a chip each, blue while chosen.
Row {
    id: list
    property var chips: []
    property real labelWidth: ScreenScale.w(160)
    signal toggled(string skuId)
    objectName: "skuListView"
    spacing: 0
    AppText {
        width: list.labelWidth
        height: ScreenScale.w(34)
        verticalAlignment: Text.AlignVCenter
        text: qsTrId("sellClear_caipinguige")
        size: 15
        color: Theme.textPrimary
    }
    Flow {
        width: list.width - list.labelWidth
        spacing: ScreenScale.w(10)
        Repeater {
            model: list.chips
            SellClearChip {
                required property var modelData
                required property int index
                objectName: "sellClearSku_" + index
                text: modelData.name
                marked: modelData.chosen
                checkMark: false
                onTapped: list.toggled(modelData.skuId)
            }
        }
    }
}
