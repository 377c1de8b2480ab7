import QtQuick
import Cashier.Kit

// The goods lines of the shown order: each name with its count.
Column {
    id: view
    objectName: "orderDetailProductInfo"
    property var detail: ({})
    // A detail that went away while the pane closes reads as none.
    readonly property var d: detail || ({})
    width: parent ? parent.width : 0
    spacing: ScreenScale.w(4)
    OrderDetailSectionTitle { text: qsTrId("commodityInformation") }
    Repeater {
        model: view.d.goodsDetailVOList || []
        OrderDetailInfoRow {
            required property var modelData
            label: modelData.languageSpuName || modelData.spuName || ""
            value: "*" + (modelData.skuNum === undefined || modelData.skuNum === null ? "" : modelData.skuNum)
        }
    }
}
