import QtQuick
import Cashier.Kit

// The items of a set meal: the fixed ones, then the chosen ones, each with its count and the
// options it was ordered with.
Column {
    id: view
    objectName: "orderDetailPackage"
    property var line: ({})
    readonly property var items: ((line && line.fixedSkuList) || []).concat((line && line.optionalSkuList) || [])
    width: parent ? parent.width : 0
    spacing: ScreenScale.w(2)

    function given(value) { return value !== undefined && value !== null && value !== "" }

    Repeater {
        model: view.items
        Column {
            id: item
            required property var modelData
            required property int index
            readonly property var sku: modelData || ({})
            objectName: "orderDetailPackageItem_" + index
            width: view.width
            Item {
                width: parent.width
                height: Math.max(itemName.implicitHeight, ScreenScale.w(22))
                AppText {
                    id: itemName
                    objectName: "orderDetailPackageName"
                    width: parent.width * 0.6
                    anchors.verticalCenter: parent.verticalCenter
                    text: "-" + (item.sku.languageSkuName || item.sku.skuName || "--")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    size: 13
                    color: Theme.textPrimary
                }
                AppText {
                    objectName: "orderDetailPackageCount"
                    x: parent.width * 0.6
                    anchors.verticalCenter: parent.verticalCenter
                    text: "*" + (view.given(item.sku.num) ? item.sku.num : "--")
                    textFormat: Text.PlainText
                    size: 13
                    color: Theme.textPrimary
                }
            }
            TextView { visible: view.given(item.sku.produceMethod); label: qsTrId("label_colon").arg(qsTrId("methodWork")); value: item.sku.produceMethod || "" }
            TextView { visible: view.given(item.sku.addSupplies); label: qsTrId("label_colon").arg(qsTrId("flavouring")); value: item.sku.addSupplies || "" }
            TextView { visible: view.given(item.sku.remark); label: qsTrId("label_colon").arg(qsTrId("remark")); value: item.sku.remark || "" }
        }
    }
}
