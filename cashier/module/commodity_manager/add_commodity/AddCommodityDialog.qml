import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.CommodityManager

// The goods editor: creates an ordinary or weighed goods item, or edits one. The title row, a
// scrolling body (basic information, variants, other settings) and "cancel" / "save". Every value
// lives in the controller its dialog kind made; the dialog closes itself after a successful save.
FocusScope {
    id: dialog
    objectName: "addCommodityDialog"
    required property string groupId
    required property string groupName
    required property string isGroup
    required property string spuId
    required property var spuType
    required property bool isCopy
    required property AddCommodityLogic logic
    readonly property bool weighed: { typeKey.revision; return logic ? logic.field("isWeighed") === true : false }

    width: ScreenScale.w(703)
    height: ScreenScale.w(540)

    Component.onCompleted: if (logic) logic.open(spuId, spuType)

    Connections {
        target: dialog.logic
        function onCloseRequested() { Dialogs.closeSelf(dialog) }
    }
    // Follows the goods type: the variants link, the purchase labels and the maximum.
    EditorCell { id: typeKey; visible: false; logic: dialog.logic; refreshKey: "spuType" }

    // A tap on a free area closes the keyboard.
    MouseArea { anchors.fill: parent; onClicked: if (dialog.logic) dialog.logic.unFocus() }

    Rectangle { anchors.fill: parent; radius: ScreenScale.w(10); color: Theme.white }

    // Title row
    Item {
        id: titleRow
        width: parent.width
        height: ScreenScale.w(56)
        AppText {
            objectName: "addCommodityTitle"
            anchors { left: parent.left; leftMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
            text: qsTrId(dialog.spuId.length > 0 ? "commodity_editCommodity" : "commodity_addCommodity")
            size: 17
            font.bold: true
            color: Theme.textPrimary
        }
        DialogCloseMark {
            objectName: "addCommodityClose"
            anchors { right: parent.right; rightMargin: ScreenScale.w(16); verticalCenter: parent.verticalCenter }
            onTapped: Dialogs.closeSelf(dialog)
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
    }

    component Heading: Item {
        id: heading
        property string key: ""
        width: parent ? parent.width : 0
        height: ScreenScale.w(44)
        AppText {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: qsTrId(heading.key)
            size: 15
            font.bold: true
            color: Theme.textPrimary
        }
    }

    // The body's rows keep the dialog's margin on both sides; the scroll bar runs in a lane of its
    // own inside the right margin, so it never lies over a field's hint, value or arrow.
    Flickable {
        id: body
        objectName: "addCommodityBody"
        readonly property real lane: ScreenScale.w(16)
        anchors { top: titleRow.bottom; bottom: bottomRow.top; left: parent.left; right: parent.right }
        anchors.bottomMargin: ScreenScale.w(12)
        anchors.leftMargin: ScreenScale.w(24)
        anchors.rightMargin: ScreenScale.w(24) - lane
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { objectName: "addCommodityScrollBar" }

        Column {
            id: column
            objectName: "addCommodityRows"
            width: body.width - body.lane

            Item { width: 1; height: ScreenScale.w(8) }
            AddCommodityDialogBasicInformation {
                logic: dialog.logic
                groupName: dialog.groupName
                groupId: dialog.groupId
                isGroup: dialog.isGroup
            }
            Item {
                width: parent.width
                height: ScreenScale.w(44)
                Heading { key: "commodity_specInformation" }
                AppText {
                    objectName: "addSpecLink"
                    visible: !dialog.weighed
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    text: qsTrId("commodity_addSpec")
                    size: AppText.Body
                    color: Theme.accent
                    MouseArea {
                        anchors.fill: parent
                        anchors.margins: -ScreenScale.w(6)
                        onClicked: dialog.logic.openSpecifications()
                    }
                }
            }
            AddCommodityDialogSpec { logic: dialog.logic }
            Heading { key: "commodity_otherSet" }

            // methodAndAttach
            AddCommodityItem {
                leftChild: EditorChooser {
                    objectName: "methodChooser"
                    logic: dialog.logic
                    refreshKey: "method"
                    labelKey: "commodity_method"
                    shown: { revision; const v = dialog.logic.field("methodGroupNames"); return v === undefined ? "" : v }
                    onTapped: dialog.logic.openMethods()
                }
                rightChild: EditorChooser {
                    objectName: "attachChooser"
                    logic: dialog.logic
                    refreshKey: "attach"
                    labelKey: "commodity_attach"
                    shown: { revision; const v = dialog.logic.field("attachGroupNames"); return v === undefined ? "" : v }
                    onTapped: dialog.logic.openAttaches()
                }
            }
            // spuTagsAndChangeDiscount
            AddCommodityItem {
                leftChild: EditorChooser {
                    objectName: "labelChooser"
                    logic: dialog.logic
                    refreshKey: "spuTags"
                    labelKey: "label"
                    shown: { revision; const v = dialog.logic.field("spuTagNames"); return v === undefined ? "" : v }
                    onTapped: dialog.logic.openChooser("tagType")
                }
                rightChild: EditorCell {
                    logic: dialog.logic
                    refreshKey: "spuPinyinCode"
                    labelKey: "commodity_pinyinCode"
                    EditorInput {
                        objectName: "pinyinInput"
                        anchors.fill: parent
                        logic: dialog.logic
                        controller: dialog.logic.spuPinyinCodeController
                        focusNode: dialog.logic.spuPinyinCodeFocusNode
                        hintKey: "commodity_inputPinyinCode"
                        onEdited: (text) => dialog.logic.setSpuPinyinCode(text)
                    }
                }
            }
            // discountAndVariablePrice
            AddCommodityItem {
                leftChild: EditorSwitch {
                    objectName: "discountSwitch"
                    logic: dialog.logic
                    refreshKey: "changeDiscount"
                    labelKey: "commodity_cashierHandDiscount"
                    field: "changeDiscount"
                    onCode: 1
                    offCode: 0
                    onChanged: (code) => dialog.logic.setChangeDiscount(code)
                }
                rightChild: EditorSwitch {
                    objectName: "variablePriceSwitch"
                    logic: dialog.logic
                    refreshKey: "ChangeIsVariablePrice"
                    labelKey: "commodity_isVariablePrice"
                    field: "isVariablePrice"
                    onCode: "1"
                    offCode: "0"
                    onChanged: (code) => dialog.logic.setIsVariablePrice(code)
                }
            }
            // statusAndShowInPhone
            AddCommodityItem {
                leftChild: EditorSwitch {
                    objectName: "statusSwitch"
                    logic: dialog.logic
                    refreshKey: "status"
                    labelKey: "commodity_listingSales"
                    field: "status"
                    onCode: 1
                    offCode: 2
                    onChanged: (code) => dialog.logic.setStatus(code)
                }
                rightChild: EditorSwitch {
                    objectName: "showInPhoneSwitch"
                    logic: dialog.logic
                    refreshKey: "isShowInPhone"
                    labelKey: "commodity_scanOrderShow"
                    field: "isShowInPhone"
                    onCode: 1
                    offCode: 0
                    onChanged: (code) => dialog.logic.setShowInPhone(code)
                }
            }
            // printArea
            AddCommodityItem {
                leftChild: EditorSwitch {
                    objectName: "printSwitch"
                    logic: dialog.logic
                    refreshKey: "isPrint"
                    labelKey: "commodity_kitchenPrint"
                    field: "isPrint"
                    onCode: 1
                    offCode: 0
                    onChanged: (code) => dialog.logic.setPrint(code)
                }
                rightChild: EditorChooser {
                    objectName: "stallChooser"
                    logic: dialog.logic
                    refreshKey: "printArea"
                    labelKey: "commodity_kitchenNotch"
                    shown: { revision; const v = dialog.logic.field("printAreaNames"); return v === undefined ? "" : v }
                    onTapped: dialog.logic.openChooser("aredType")
                }
            }
            // saleMinNumAndPinyinCode
            AddCommodityItem {
                leftChild: EditorCell {
                    logic: dialog.logic
                    refreshKey: "saleMinNum"
                    labelKey: dialog.weighed ? "commodity_startBuyWeight" : "commodity_startBuyNum"
                    EditorInput {
                        objectName: "saleMinInput"
                        anchors.fill: parent
                        logic: dialog.logic
                        controller: dialog.logic.saleMinNumController
                        focusNode: dialog.logic.saleMinNumFocusNode
                        numeric: true
                        allowed: dialog.weighed ? "[0-9.]" : "[0-9]"
                        limit: true
                        decimals: dialog.logic.saleMinWeightPlaces
                        onEdited: (text) => dialog.logic.inputSaleMin(text)
                    }
                }
                rightChild: dialog.weighed ? emptyHalf : maxHalf
            }
            // boxAttribute
            AddCommodityItem {
                leftChild: EditorCell {
                    logic: dialog.logic
                    refreshKey: "spuBoxNum"
                    labelKey: "commodity_boxNum"
                    Row {
                        anchors.fill: parent
                        layoutDirection: Qt.RightToLeft
                        spacing: ScreenScale.w(6)
                        EditorInput {
                            objectName: "boxNumInput"
                            width: ScreenScale.w(80)
                            height: parent.height
                            logic: dialog.logic
                            controller: dialog.logic.spuBoxNumController
                            focusNode: dialog.logic.spuBoxNumFocusNode
                            numeric: true
                            allowed: "[0-9]"
                            onEdited: (text) => dialog.logic.inputBoxNum(text)
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("commodity_aBoxpack")
                            size: AppText.Body
                            color: Theme.textSecondary
                        }
                    }
                }
                rightChild: EditorChooser {
                    objectName: "boxChooser"
                    logic: dialog.logic
                    refreshKey: "boxId"
                    labelKey: "commodity_boxType"
                    shown: { revision; const v = dialog.logic.field("boxName"); return v === undefined ? "" : v }
                    onTapped: dialog.logic.openChooser("boxType")
                }
            }
            // quotaAndDesc
            AddCommodityItem {
                leftChild: EditorSwitch {
                    objectName: "fixedPriceSwitch"
                    logic: dialog.logic
                    refreshKey: "isFixedPrice"
                    labelKey: "是否固价商品"
                    field: "isFixedPrice"
                    onCode: "1"
                    offCode: "0"
                    onChanged: (code) => dialog.logic.setIsFixedPrice(code)
                }
                rightChild: EditorCell {
                    logic: dialog.logic
                    refreshKey: "description"
                    labelKey: "commodity_commodityDesc"
                    EditorInput {
                        objectName: "descriptionInput"
                        anchors.fill: parent
                        logic: dialog.logic
                        controller: dialog.logic.descriptionController
                        focusNode: dialog.logic.descriptionFocusNode
                        hintKey: "commodity_inputMax500"
                        onEdited: (text) => dialog.logic.setDescription(text)
                    }
                }
            }
            Item { width: 1; height: ScreenScale.w(12) }
        }
    }

    Component {
        id: emptyHalf
        Item { height: ScreenScale.w(52) }
    }
    Component {
        id: maxHalf
        EditorCell {
            logic: dialog.logic
            refreshKey: "saleMaxNum"
            labelKey: "commodity_limitBuyNum"
            EditorInput {
                objectName: "saleMaxInput"
                anchors.fill: parent
                logic: dialog.logic
                controller: dialog.logic.saleMaxNumController
                focusNode: dialog.logic.saleMaxNumFocusNode
                numeric: true
                allowed: "[0-9]"
                limit: true
                hintKey: "commodity_pleaseInputLimitBuyNum"
                onEdited: (text) => dialog.logic.inputSaleMax(text)
            }
        }
    }

    // The bottom row
    AddCommodityItem {
        id: bottomRow
        anchors { bottom: parent.bottom; bottomMargin: ScreenScale.w(16); left: parent.left; right: parent.right }
        anchors.leftMargin: ScreenScale.w(24)
        anchors.rightMargin: ScreenScale.w(24)
        width: parent.width - ScreenScale.w(48)
        leftChild: Rectangle {
            objectName: "addCommodityCancel"
            height: ScreenScale.w(44)
            radius: ScreenScale.w(6)
            border.width: 1
            border.color: Theme.accent
            color: Theme.white
            AppText {
                anchors.centerIn: parent
                text: qsTrId("cancel")
                size: 15
                color: Theme.accent
            }
            MouseArea { anchors.fill: parent; onClicked: Dialogs.closeSelf(dialog) }
        }
        rightChild: Rectangle {
            objectName: "addCommoditySave"
            height: ScreenScale.w(44)
            radius: ScreenScale.w(6)
            color: dialog.logic && dialog.logic.saving ? Theme.accentDimmed : Theme.accent
            AppText {
                anchors.centerIn: parent
                text: qsTrId("save")
                size: 15
                color: Theme.white
            }
            MouseArea {
                anchors.fill: parent
                enabled: !(dialog.logic && dialog.logic.saving)
                onClicked: dialog.logic.save()
            }
        }
    }
}
