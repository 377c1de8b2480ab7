import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.CommodityManager

// The set-meal editor: creates a set meal or edits a stored one. The title row, a scrolling body
// (basic information, the fixed goods and optional groups, other settings) and "cancel" / "save".
// Every value lives in the controller made for the opening; a successful save closes the dialog.
FocusScope {
    id: dialog
    objectName: "addCommodityPackageDialog"
    // Accepted from the goods type chooser and not used: a new set meal starts without a classification.
    required property string groupId
    required property string groupName
    required property string isGroup
    required property string spuId
    // Made for this opening; the two pickers' controllers are its own.
    required property AddCommodityPackageLogic logic

    width: ScreenScale.w(703)
    height: ScreenScale.w(540)
    focus: true

    Component.onCompleted: if (logic) logic.open(spuId)
    Keys.onEscapePressed: Dialogs.closeSelf(dialog)

    Connections {
        target: dialog.logic
        function onCloseRequested() { Dialogs.closeSelf(dialog) }
    }

    // A tap on a free area does nothing (it only takes the taps from the barrier).
    MouseArea { anchors.fill: parent }

    Rectangle { anchors.fill: parent; radius: ScreenScale.w(10); color: Theme.white }

    Item {
        id: titleRow
        width: parent.width
        height: ScreenScale.w(56)
        AppText {
            objectName: "addPackageTitle"
            anchors { left: parent.left; leftMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
            text: qsTrId(dialog.spuId.length > 0 ? "commodity_editPackage" : "commodity_addPackage")
            size: 17
            font.bold: true
            color: Theme.textPrimary
        }
        DialogCloseMark {
            objectName: "addPackageClose"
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
    // own inside the right margin, so it never lies over a count, a sort handle or a delete mark.
    Flickable {
        id: body
        objectName: "addPackageBody"
        readonly property real lane: ScreenScale.w(16)
        anchors { top: titleRow.bottom; bottom: bottomRow.top; left: parent.left; right: parent.right }
        anchors.bottomMargin: ScreenScale.w(12)
        anchors.leftMargin: ScreenScale.w(24)
        anchors.rightMargin: ScreenScale.w(24) - lane
        contentHeight: column.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { objectName: "addPackageScrollBar" }

        Column {
            id: column
            objectName: "addPackageRows"
            width: body.width - body.lane

            Item { width: 1; height: ScreenScale.w(8) }
            AddPackageBasicInformation { logic: dialog.logic }
            Heading { key: "commodity_package" }
            PackageFixedDialog { editor: dialog.logic }
            PackageOptionalDialog { editor: dialog.logic }
            Heading { key: "commodity_otherSet" }

            // tagsAndVariablePrice
            AddCommodityItem {
                leftChild: EditorChooser {
                    objectName: "packageLabelChooser"
                    logic: dialog.logic
                    refreshKey: "packageSpuTags"
                    labelKey: "label"
                    shown: { revision; const v = dialog.logic.field("spuTagsName"); return v === undefined ? "" : v }
                    onTapped: dialog.logic.openChooser("tagType")
                }
                rightChild: EditorSwitch {
                    objectName: "packageVariablePriceSwitch"
                    logic: dialog.logic
                    refreshKey: "packageIsVariablePrice"
                    labelKey: "commodity_isVariablePrice"
                    field: "isVariablePrice"
                    onCode: Flags.yes
                    offCode: Flags.no
                    onChanged: (code) => dialog.logic.setisVariablePrice(code)
                }
            }
            // statusAndShowInPhone
            AddCommodityItem {
                leftChild: EditorSwitch {
                    objectName: "packageStatusSwitch"
                    logic: dialog.logic
                    refreshKey: "packageStatus"
                    labelKey: "commodity_listingSales"
                    field: "status"
                    onCode: dialog.logic.onSaleCode
                    offCode: dialog.logic.offSaleCode
                    onChanged: (code) => dialog.logic.setStatus(code)
                }
                rightChild: EditorSwitch {
                    objectName: "packageShowInPhoneSwitch"
                    logic: dialog.logic
                    refreshKey: "packageIsShowInPhone"
                    labelKey: "commodity_scanOrderShow"
                    field: "isShowInPhone"
                    onCode: Flags.yes
                    offCode: Flags.no
                    onChanged: (code) => dialog.logic.setShowInPhone(code)
                }
            }
            // fixedPriceAndDescription
            AddCommodityItem {
                leftChild: EditorSwitch {
                    objectName: "packageFixedPriceSwitch"
                    logic: dialog.logic
                    refreshKey: "packageIsFixedPrice"
                    labelKey: "是否固价商品"
                    field: "isFixedPrice"
                    onCode: Flags.yes
                    offCode: Flags.no
                    onChanged: (code) => dialog.logic.setIsFixedPrice(code)
                }
                rightChild: EditorCell {
                    logic: dialog.logic
                    refreshKey: "packageDescription"
                    labelKey: "commodity_commodityDesc"
                    EditorInput {
                        objectName: "packageDescriptionInput"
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

    AddCommodityItem {
        id: bottomRow
        anchors { bottom: parent.bottom; bottomMargin: ScreenScale.w(16); left: parent.left; right: parent.right }
        anchors.leftMargin: ScreenScale.w(24)
        anchors.rightMargin: ScreenScale.w(24)
        width: parent.width - ScreenScale.w(48)
        leftChild: Rectangle {
            objectName: "addPackageCancel"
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
            objectName: "addPackageSave"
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
                onClicked: dialog.logic.save(dialog.spuId.length > 0)
            }
        }
    }
}
