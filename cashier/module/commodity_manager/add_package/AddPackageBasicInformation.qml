import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// The set-meal editor's basic information: name, classification and price, member and crossed-out
// prices, barcode. A new set meal starts without a classification whatever the caller had chosen.
Column {
    id: basic
    required property AddCommodityPackageLogic logic
    readonly property bool showScan: logic ? logic.cameraShown : false

    width: parent ? parent.width : 0

    // The scan button shows only once the camera answered that it is there.
    Component.onCompleted: if (basic.logic) basic.logic.checkCamera()

    // A price cell: the price input and the shop's currency symbol after it.
    component AmountCell: EditorCell {
        id: amount
        property TextEditingController controller
        property FocusNode focusNode
        signal edited(string text)
        Row {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(6)
            EditorInput {
                objectName: amount.objectName + "Input"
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
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: CurrencySymbol.symbol
                color: Theme.textPrimary
                size: AppText.Body
            }
        }
    }

    EditorCell {
        logic: basic.logic
        refreshKey: "packageName"
        labelKey: "commodity_packageName"
        required: true
        EditorInput {
            objectName: "packageNameInput"
            anchors.fill: parent
            logic: basic.logic
            controller: basic.logic ? basic.logic.nameController : null
            focusNode: basic.logic ? basic.logic.nameFocusNode : null
            hintKey: "commodity_inputPackageName"
            onEdited: (text) => basic.logic.setName(text)
        }
    }
    // groupAndPrice
    AddCommodityItem {
        leftChild: EditorChooser {
            objectName: "packageGroupChooser"
            logic: basic.logic
            refreshKey: "packageGroupId"
            labelKey: "commodity_packageClassification"
            required: true
            shown: { revision; const v = basic.logic ? basic.logic.field("groupName") : undefined; return v === undefined ? "" : v }
            onTapped: basic.logic.openChooser("groupType")
        }
        rightChild: AmountCell {
            objectName: "packageSalePrice"
            logic: basic.logic
            refreshKey: "packageSalePrice"
            labelKey: "price"
            required: true
            controller: basic.logic.salePriceController
            focusNode: basic.logic.salePriceFocusNode
            onEdited: basic.logic.setSalePrice()
        }
    }
    // vipAndCrossedPrice
    AddCommodityItem {
        leftChild: AmountCell {
            objectName: "packageVipPrice"
            logic: basic.logic
            refreshKey: "packageVipPrice"
            labelKey: "vipPrice"
            controller: basic.logic.vipPriceController
            focusNode: basic.logic.vipPriceFocusNode
            onEdited: (text) => basic.logic.setVipPrice(basic.logic.fenText(text))
        }
        rightChild: AmountCell {
            objectName: "packageCrossedPrice"
            logic: basic.logic
            refreshKey: "crossedPrice"
            labelKey: "crossedPrice"
            controller: basic.logic.crossedPriceController
            focusNode: basic.logic.crossedPriceFocusNode
            onEdited: (text) => basic.logic.setCrossedPrice(basic.logic.fenText(text))
        }
    }
    // barcode
    AddCommodityItem {
        leftChild: EditorCell {
            logic: basic.logic
            refreshKey: "barcode"
            labelKey: "commodity_barcode"
            Item {
                anchors.fill: parent
                EditorInput {
                    objectName: "packageBarcodeInput"
                    anchors { left: parent.left; right: scan.visible ? scan.left : parent.right; rightMargin: scan.visible ? ScreenScale.w(8) : 0; top: parent.top; bottom: parent.bottom }
                    logic: basic.logic
                    controller: basic.logic.barcodeController
                    focusNode: basic.logic.barcodeFocusNode
                    hintKey: "commodity_inputBarcode"
                    onEdited: (text) => basic.logic.inputBarcode(text)
                }
                AppIcon {
                    id: scan
                    objectName: "packageBarcodeScan"
                    visible: basic.showScan
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: ScreenScale.w(25)
                    height: width
                    name: "assets/images/scan_pay_button_icon.png"
                    MouseArea { anchors.fill: parent; onClicked: basic.logic.scanBarcode() }
                }
            }
        }
        rightChild: Item { height: ScreenScale.w(52) }
    }
}
