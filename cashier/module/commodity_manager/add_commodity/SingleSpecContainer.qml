import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// The fields of the single variant: price and member price, crossed-out price and stock, barcode.
Column {
    id: single
    property QtObject logic: null
    readonly property bool showScan: logic ? logic.cameraShown : false

    width: parent ? parent.width : 0

    // The scan button shows only once the camera answered that it is there.
    Component.onCompleted: if (single.logic) single.logic.checkCamera()

    component AmountCell: EditorCell {
        id: amount
        property TextEditingController controller
        property FocusNode focusNode
        signal edited(string text)
        EditorInput {
            objectName: amount.objectName + "Input"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: ScreenScale.w(127)
            height: ScreenScale.w(34)
            boxed: true
            numeric: true
            allowed: "[0-9.]"
            limit: true
            logic: amount.logic
            controller: amount.controller
            focusNode: amount.focusNode
            onEdited: (text) => amount.edited(text)
        }
    }

    // priceAndVipPrice
    AddCommodityItem {
        leftChild: AmountCell {
            objectName: "salePrice"
            logic: single.logic
            refreshKey: "salePrice"
            labelKey: "price"
            required: true
            controller: single.logic.salePriceController
            focusNode: single.logic.salePriceFocusNode
            onEdited: (text) => single.logic.inputSalePrice(text)
        }
        rightChild: AmountCell {
            objectName: "vipPrice"
            logic: single.logic
            refreshKey: "vipPrice"
            labelKey: "vipPrice"
            controller: single.logic.vipPriceController
            focusNode: single.logic.vipPriceFocusNode
            onEdited: (text) => single.logic.inputVipPrice(text)
        }
    }
    // crossedPriceAndStockNum
    AddCommodityItem {
        leftChild: AmountCell {
            objectName: "crossedPrice"
            logic: single.logic
            refreshKey: "crossedPrice"
            labelKey: "crossedPrice"
            controller: single.logic.crossedPriceController
            focusNode: single.logic.crossedPriceFocusNode
            onEdited: (text) => single.logic.inputCrossedPrice(text)
        }
        rightChild: EditorChooser {
            objectName: "stockChooser"
            logic: single.logic
            refreshKey: "latestStockNum"
            labelKey: "stock"
            shown: { revision; const v = single.logic ? single.logic.stockNumber() : ""; return v.length > 0 ? v : qsTrId("commodity_noLimit") }
            onTapped: single.logic.openStock()
        }
    }
    // barcodeField
    AddCommodityItem {
        leftChild: EditorCell {
            logic: single.logic
            refreshKey: "barcode"
            labelKey: "commodity_barcode"
            Rectangle {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: ScreenScale.w(180)
                height: ScreenScale.w(34)
                color: Theme.white
                EditorInput {
                    objectName: "barcodeInput"
                    anchors { left: parent.left; right: scan.visible ? scan.left : parent.right; rightMargin: scan.visible ? ScreenScale.w(8) : 0; top: parent.top; bottom: parent.bottom }
                    logic: single.logic
                    controller: single.logic.barcodeController
                    focusNode: single.logic.barcodeFocusNode
                    hintKey: "commodity_inputBarcode"
                    onEdited: (text) => single.logic.inputBarcode(text)
                }
                AppIcon {
                    id: scan
                    objectName: "barcodeScan"
                    visible: single.showScan
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: ScreenScale.w(25)
                    height: width
                    name: "assets/images/scan_pay_button_icon.png"
                    MouseArea { anchors.fill: parent; onClicked: single.logic.scanBarcode() }
                }
            }
        }
        rightChild: Item { height: ScreenScale.w(52) }
    }
}
