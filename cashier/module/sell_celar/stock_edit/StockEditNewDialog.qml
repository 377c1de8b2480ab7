import QtQuick
import Cashier.Kit
import Cashier.SellClear

// The stock settings of one specification in the goods editor: unlimited, or limited by cycle or
// by total as the goods' stock dialog sets them. Confirm hands them to the editor.
Item {
    id: dialog
    objectName: "stockEditNewDialog"
    required property bool showPropertyName
    // The specification as its JSON text.
    required property string property
    // "simple": the single goods form; "list": the variants list.
    required property string specificationsType
    required property string spuType
    // The goods editor the settings go to, and the variants editor that stores them when it opened
    // the dialog (both worked on by this dialog's controller; the goods editor's module is not
    // imported here, so they are plain objects to this view).
    required property QtObject editor
    required property QtObject specs
    required property StockEditLogic logic
    readonly property real _labelWidth: ScreenScale.w(160)
    readonly property real _keypadTop: column.y + sections.y + sections.modeRowHeight + ScreenScale.w(8)
    readonly property real _buttonsHeight: buttons.height + ScreenScale.w(36)

    implicitWidth: ScreenScale.w(640)
    implicitHeight: Math.max(column.implicitHeight + _buttonsHeight,
                             keypad.visible ? _keypadTop + keypad.height + _buttonsHeight : 0)

    Component.onCompleted: {
        if (logic)
            logic.open({ showPropertyName: dialog.showPropertyName, property: dialog.property,
                         specificationsType: dialog.specificationsType, spuType: dialog.spuType })
    }
    function _close() {
        if (logic)
            logic.hiddenNumkeyboardView()
        Dialogs.closeSelf(dialog)
    }
    MouseArea {
        anchors.fill: parent
        onClicked: if (dialog.logic && dialog.logic.isShowNumKeyboard) dialog.logic.hiddenNumkeyboardView()
    }

    Column {
        id: column
        x: ScreenScale.w(24)
        width: parent.width - ScreenScale.w(48)
        spacing: ScreenScale.w(8)
        Item {
            width: parent.width
            height: ScreenScale.w(56)
            Row {
                anchors { left: parent.left; right: close.left; rightMargin: ScreenScale.w(8); verticalCenter: parent.verticalCenter }
                spacing: ScreenScale.w(12)
                AppText {
                    objectName: "stockEditTitle"
                    width: Math.min(implicitWidth, parent.width - note.implicitWidth - ScreenScale.w(12))
                    anchors.verticalCenter: parent.verticalCenter
                    text: dialog.logic ? dialog.logic.title : ""
                    elide: Text.ElideRight
                    size: AppText.Title
                    font.bold: true
                    color: Theme.textDark
                }
                AppText {
                    id: note
                    objectName: "stockEditMinSale"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text !== ""
                    text: dialog.logic ? dialog.logic.minimumSaleNote : ""
                    size: 13
                    color: Theme.textSecondary
                }
            }
            DialogCloseMark {
                id: close
                objectName: "stockEditClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: dialog._close()
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.borderLight }
        }
        AssociationPackageView {
            visible: dialog.logic !== null && dialog.logic.packageNames.length > 0
            names: dialog.logic ? dialog.logic.packageNames : []
        }
        SellClearDetailRow {
            labelWidth: dialog._labelWidth
            label: qsTrId("commodity_stockNum") + ":"
            Repeater {
                model: [{ key: "commodity_numNotLimit", limited: false, name: "stockEditUnlimited" },
                        { key: "commodity_numLimit", limited: true, name: "stockEditLimited" }]
                Item {
                    required property var modelData
                    readonly property bool marked: dialog.logic !== null && dialog.logic.isLimitStock === modelData.limited
                    objectName: modelData.name
                    width: Math.max(ScreenScale.w(96), label.implicitWidth + ScreenScale.w(40))
                    height: ScreenScale.w(34)
                    AppIcon {
                        anchors.fill: parent
                        name: parent.marked ? "assets/images/sell_clear_button_selected_bg.png"
                                            : "assets/images/sell_clear_button_normal_bg.png"
                    }
                    AppText {
                        id: label
                        anchors.centerIn: parent
                        text: qsTrId(parent.modelData.key)
                        size: AppText.Body
                        color: parent.marked ? Theme.accent : Theme.textPrimary
                    }
                    MouseArea { anchors.fill: parent; onClicked: dialog.logic.changeLimit(parent.modelData.limited) }
                }
            }
        }
        StockModeSections {
            id: sections
            visible: dialog.logic !== null && dialog.logic.isLimitStock
            width: parent.width
            logic: dialog.logic
            labelWidth: dialog._labelWidth
        }
    }
    Row {
        id: buttons
        anchors { right: parent.right; rightMargin: ScreenScale.w(24); bottom: parent.bottom; bottomMargin: ScreenScale.w(20) }
        spacing: ScreenScale.w(12)
        DialogButton {
            objectName: "stockEditCancel"
            width: ScreenScale.w(120)
            text: qsTrId("cancel")
            onClicked: dialog._close()
        }
        DialogButton {
            objectName: "stockEditConfirm"
            width: Math.max(ScreenScale.w(120), implicitWidth)
            filled: true
            // The goods editor's own confirm text is a sentence start in English ("Are you sure you want to").
            text: qsTrId("sellClear_makeSure")
            onClicked: if (dialog.logic.confirm()) Dialogs.closeSelf(dialog)
        }
    }

    NumKeybordView {
        id: keypad
        visible: dialog.logic !== null && dialog.logic.isShowNumKeyboard
        anchors { right: parent.right; rightMargin: ScreenScale.w(24) }
        y: dialog._keypadTop
        target: dialog.logic
        spuType: dialog.spuType
        weighed: dialog.logic !== null && dialog.logic.isWeighed
    }
    StockReleasePicker {
        anchors.fill: parent
        logic: dialog.logic
    }
}
