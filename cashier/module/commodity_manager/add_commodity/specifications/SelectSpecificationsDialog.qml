import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.CommodityManager

// The variants editor: numbered tiles on the left (a delete mark on each while there are several,
// an add tile below them), the selected variant's fields on the right, "save and go back" at the
// bottom. The back arrow (or a tap outside) drops what was edited here.
FocusScope {
    id: dialog
    objectName: "selectSpecificationsDialog"
    // The goods editor whose variants are edited, and this opening's controller working on them.
    required property AddCommodityLogic editor
    required property AddSpecificationsLogic logic
    // Counts the controller's announcements; the bindings that read it name it.
    property int revision: 0
    readonly property int specCount: { revision; return logic ? logic.count : 0 }
    readonly property int selected: { revision; return logic ? logic.selectIndex : 0 }

    width: ScreenScale.w(703)
    height: ScreenScale.w(540)

    Component.onCompleted: if (logic) { logic.open(); logic.checkCamera(); revision++ }

    Connections {
        target: dialog.logic
        function onUpdated(keys) { dialog.revision++ }
        function onCloseRequested() { Dialogs.closeSelf(dialog) }
    }

    MouseArea { anchors.fill: parent; onClicked: if (dialog.logic) dialog.logic.unFocus() }
    Rectangle { anchors.fill: parent; radius: ScreenScale.w(10); color: Theme.white }

    // The header: back arrow and title.
    Item {
        id: header
        width: parent.width
        height: ScreenScale.w(56)
        AppIcon {
            id: back
            objectName: "selectSpecificationsBack"
            anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            name: "assets/images/return_icon.png"
            MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(8); onClicked: Dialogs.closeSelf(dialog) }
        }
        AppText {
            anchors { left: back.right; leftMargin: ScreenScale.w(10); verticalCenter: parent.verticalCenter }
            text: qsTrId("feature")
            size: 17
            font.bold: true
            color: Theme.textPrimary
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }

    // The tiles: one per variant, then the add tile.
    Flickable {
        id: tiles
        objectName: "specificationTiles"
        anchors { top: header.bottom; bottom: parent.bottom; left: parent.left }
        anchors.margins: ScreenScale.w(16)
        width: ScreenScale.w(202) - ScreenScale.w(32)
        contentHeight: tileColumn.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: tileColumn
            width: tiles.width
            spacing: ScreenScale.w(12)
            Item { width: 1; height: ScreenScale.w(6) }
            Repeater {
                model: dialog.specCount
                delegate: Item {
                    id: tile
                    required property int index
                    readonly property bool chosen: index === dialog.selected
                    objectName: "specificationTile" + index
                    // Room at the right for the delete mark that overhangs the corner.
                    width: tileColumn.width - ScreenScale.w(8)
                    height: ScreenScale.w(48)
                    AppIcon {
                        visible: tile.chosen
                        anchors.fill: parent
                        name: "assets/images/qudan_check_button.png"
                    }
                    Rectangle {
                        visible: !tile.chosen
                        anchors.fill: parent
                        radius: ScreenScale.w(8)
                        color: Theme.white
                        border.width: 1
                        border.color: Theme.borderLight
                    }
                    AppText {
                        anchors.centerIn: parent
                        text: qsTrId("feature") + (tile.index + 1)
                        size: 15
                        color: tile.chosen ? Theme.accent : Theme.textPrimary
                    }
                    MouseArea { anchors.fill: parent; onClicked: dialog.logic.changeSelectIndex(tile.index) }
                    AppIcon {
                        objectName: "specificationDelete" + tile.index
                        visible: dialog.specCount !== 1
                        anchors { right: parent.right; top: parent.top; rightMargin: -ScreenScale.w(6); topMargin: -ScreenScale.w(6) }
                        name: "assets/images/delete_icon.png"
                        MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(4); onClicked: dialog.logic.deleteAt(tile.index) }
                    }
                }
            }
            Rectangle {
                objectName: "specificationAdd"
                width: tileColumn.width - ScreenScale.w(8)
                height: ScreenScale.w(48)
                radius: ScreenScale.w(8)
                color: Theme.white
                border.width: 1
                border.color: Theme.borderGrey
                AppIcon { anchors.centerIn: parent; name: "assets/images/add_black_icon.png" }
                MouseArea { anchors.fill: parent; onClicked: dialog.logic.add() }
            }
        }
    }
    Rectangle {
        anchors { top: header.bottom; bottom: parent.bottom; left: tiles.right; leftMargin: ScreenScale.w(16) }
        width: 1
        color: Theme.divider
    }

    // An amount cell: optionally the currency symbol, then a two-decimal amount field.
    component AmountCell: EditorCell {
        id: amountCell
        property string inputName: ""
        property bool withSymbol: false
        property TextEditingController controller: null
        signal edited(string text)
        logic: dialog.logic
        Row {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(6)
            AppText {
                visible: amountCell.withSymbol
                anchors.verticalCenter: parent.verticalCenter
                text: { dialog.revision; return dialog.logic ? dialog.logic.field("currencySymbol") : "" }
                size: AppText.Body
                color: Theme.textPrimary
            }
            EditorInput {
                objectName: amountCell.inputName
                width: ScreenScale.w(160)
                height: ScreenScale.w(34)
                boxed: true
                numeric: true
                allowed: "[0-9.]"
                limit: true
                logic: dialog.logic
                controller: amountCell.controller
                focusNode: dialog.logic ? dialog.logic.focusNode : null
                onEdited: (text) => amountCell.edited(text)
            }
        }
    }

    // The selected variant's fields.
    Column {
        id: fields
        anchors { top: header.bottom; topMargin: ScreenScale.w(4); left: tiles.right; leftMargin: ScreenScale.w(32); right: parent.right; rightMargin: ScreenScale.w(24) }

        EditorCell {
            visible: dialog.specCount >= 2
            logic: dialog.logic
            labelKey: "commodity_formName"
            required: true
            EditorInput {
                objectName: "specNameInput"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: ScreenScale.w(240)
                height: ScreenScale.w(34)
                boxed: true
                logic: dialog.logic
                controller: dialog.logic.nameController
                focusNode: dialog.logic.focusNode
                hintKey: "commodity_inputFormName"
                onEdited: (text) => dialog.logic.inputName(text)
            }
        }
        AmountCell {
            labelKey: "price"
            required: true
            inputName: "specSalePriceInput"
            controller: dialog.logic.salePriceController
            onEdited: (text) => dialog.logic.inputSalePrice(text)
        }
        AmountCell {
            labelKey: "vipPrice"
            withSymbol: true
            inputName: "specVipPriceInput"
            controller: dialog.logic.vipPriceController
            onEdited: (text) => dialog.logic.inputVipPrice(text)
        }
        AmountCell {
            labelKey: "crossedPrice"
            withSymbol: true
            inputName: "specCrossedPriceInput"
            controller: dialog.logic.crossedPriceController
            onEdited: (text) => dialog.logic.inputCrossedPrice(text)
        }
        EditorChooser {
            objectName: "specStock"
            logic: dialog.logic
            labelKey: "stock"
            shown: { dialog.revision; const v = dialog.logic ? dialog.logic.field("stock") : ""; return v.length > 0 ? v : qsTrId("commodity_noLimit") }
            onTapped: dialog.logic.openStock()
        }
        EditorCell {
            logic: dialog.logic
            labelKey: "commodity_barcode"
            Rectangle {
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: ScreenScale.w(240)
                height: ScreenScale.w(34)
                color: Theme.white
                EditorInput {
                    objectName: "specBarcodeInput"
                    anchors { left: parent.left; right: scan.visible ? scan.left : parent.right; rightMargin: scan.visible ? ScreenScale.w(8) : 0; top: parent.top; bottom: parent.bottom }
                    logic: dialog.logic
                    controller: dialog.logic.barcodeController
                    focusNode: dialog.logic.focusNode
                    hintKey: "commodity_inputBarcode"
                    onEdited: (text) => dialog.logic.inputBarcode(text)
                }
                AppIcon {
                    id: scan
                    objectName: "specBarcodeScan"
                    visible: dialog.logic ? dialog.logic.cameraShown : false
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    width: ScreenScale.w(25)
                    height: width
                    name: "assets/images/scan_pay_button_icon.png"
                    tint: Theme.textIcon
                    MouseArea { anchors.fill: parent; onClicked: dialog.logic.scanBarcode() }
                }
            }
        }
        EditorCell {
            logic: dialog.logic
            labelKey: "commodity_isDefaultSpecification"
            CustomSwitchButton {
                objectName: "specDefaultSwitch"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                value: { dialog.revision; return dialog.logic ? dialog.logic.field("isDefault") === true : false }
                onTapped: { dialog.logic.unFocus(); dialog.logic.toggleDefault() }
            }
        }
    }

    Rectangle {
        objectName: "specSaveBack"
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: ScreenScale.w(24); bottomMargin: ScreenScale.w(16) }
        width: Math.max(ScreenScale.w(160), saveText.implicitWidth + ScreenScale.w(40))
        height: ScreenScale.w(44)
        radius: ScreenScale.w(6)
        color: Theme.accent
        AppText {
            id: saveText
            anchors.centerIn: parent
            text: qsTrId("commodity_saveBackPage")
            size: 15
            color: Theme.white
        }
        MouseArea { anchors.fill: parent; onClicked: dialog.logic.saveBack() }
    }
}
