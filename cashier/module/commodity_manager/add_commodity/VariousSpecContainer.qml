import QtQuick
import Cashier.Kit

// The read-only table of several variants: a header line, then one line per variant.
Rectangle {
    id: various
    property QtObject logic: null
    property int revision: 0
    readonly property var rows: { various.revision; return various.logic ? various.logic.specRows() : [] }

    width: parent ? parent.width : 0
    height: column.height + 2
    radius: ScreenScale.w(6)
    border.width: 1
    border.color: Theme.borderLight
    color: Theme.white
    clip: true

    Connections {
        target: various.logic
        function onUpdated(keys) { if (keys.indexOf("variousSpec") >= 0) various.revision++ }
    }
    Column {
        id: column
        x: 1
        y: 1
        width: parent.width - 2
        AddCommodityPropertyItem {
            header: true
            texts: [qsTrId("commodity_formName"), qsTrId("price"), qsTrId("vipPrice"), qsTrId("crossedPrice"),
                    qsTrId("stock"), qsTrId("commodity_barcode")]
        }
        Repeater {
            objectName: "specRows"
            model: various.rows
            AddCommodityPropertyItem {
                required property var modelData
                texts: [modelData.name, modelData.price, modelData.vipPrice, modelData.crossedPrice,
                        modelData.stock.length > 0 ? modelData.stock : qsTrId("commodity_noLimit"), modelData.barcode]
            }
        }
    }
}
