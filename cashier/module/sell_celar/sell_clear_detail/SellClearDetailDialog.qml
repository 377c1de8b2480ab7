import QtQuick
import Cashier.Kit
import Cashier.SellClear

// A goods item's stock settings: sold out by cycle (a daily limit refilled at an hour) or by total
// (with an optional scheduled release), the keypad floating over the panel's lower right, the
// release-time wheel, and the cancel, release and confirm buttons. A set meal shows its notice.
Item {
    id: dialog
    objectName: "sellClearDetailDialog"
    // Empty when the goods shows no stock where it was tapped.
    required property string stockNum
    required property string skuId
    required property string goodsName
    required property string spuId
    required property string spuType
    required property string unitName
    required property bool isProduct
    required property SellClearDetailLogic logic
    readonly property real _labelWidth: ScreenScale.w(160)
    // The keypad floats at the right, below the mode row; the panel grows so that it never covers
    // the buttons.
    readonly property real _keypadTop: column.y + inputs.y + sections.y + sections.modeRowHeight + ScreenScale.w(8)
    readonly property real _buttonsHeight: buttons.height + ScreenScale.w(36)

    implicitWidth: ScreenScale.w(640)
    implicitHeight: Math.max(column.implicitHeight + _buttonsHeight,
                             keypad.visible ? _keypadTop + keypad.height + _buttonsHeight : 0)

    Component.onCompleted: {
        if (logic)
            logic.open({ stockNum: dialog.stockNum, skuId: dialog.skuId, goodsName: dialog.goodsName,
                         spuId: dialog.spuId, spuType: dialog.spuType, unitName: dialog.unitName,
                         isProduct: dialog.isProduct })
    }
    Connections {
        target: dialog.logic
        function onCloseRequested() { Dialogs.closeSelf(dialog) }
    }
    function _close() {
        if (logic)
            logic.hiddenNumkeyboardView()
        Dialogs.closeSelf(dialog)
    }
    // A tap on the panel outside its rows and buttons puts the keypad away.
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
                    objectName: "sellClearDetailTitle"
                    width: Math.min(implicitWidth, parent.width - note.implicitWidth - ScreenScale.w(12))
                    text: dialog.goodsName
                    elide: Text.ElideRight
                    size: AppText.Title
                    font.bold: true
                    color: Theme.textDark
                }
                AppText {
                    id: note
                    objectName: "sellClearDetailMinSale"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text !== ""
                    text: dialog.logic ? dialog.logic.minimumSaleNote : ""
                    size: 13
                    color: Theme.textSecondary
                }
            }
            DialogCloseMark {
                id: close
                objectName: "sellClearDetailClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                size: 18
                onTapped: dialog._close()
            }
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.borderLight }
        }

        PackageSellClearView {
            visible: dialog.logic !== null && dialog.logic.isPackage
        }

        Column {
            id: inputs
            visible: dialog.logic !== null && !dialog.logic.isPackage
            width: parent.width
            spacing: ScreenScale.w(8)
            AssociationPackageView {
                visible: dialog.logic !== null && dialog.logic.packageNames.length > 0
                names: dialog.logic ? dialog.logic.packageNames : []
            }
            SkuListView {
                visible: chips.length > 0
                width: parent.width
                labelWidth: dialog._labelWidth
                chips: dialog.logic ? dialog.logic.skuChips : []
                onToggled: function(skuId) { dialog.logic.changeSelectSkuIdList(skuId) }
            }
            StockModeSections {
                id: sections
                width: parent.width
                logic: dialog.logic
                labelWidth: dialog._labelWidth
            }
        }

    }
    Row {
        id: buttons
        anchors { right: parent.right; rightMargin: ScreenScale.w(24); bottom: parent.bottom; bottomMargin: ScreenScale.w(20) }
        spacing: ScreenScale.w(12)
        DialogButton {
            objectName: "sellClearDetailCancel"
            width: ScreenScale.w(120)
            text: qsTrId("cancel")
            onClicked: dialog._close()
        }
        DialogButton {
            objectName: "sellClearDetailRelease"
            visible: dialog.logic !== null && dialog.logic.showRelease
            enabled: dialog.logic !== null && dialog.logic.canSave
            width: Math.max(ScreenScale.w(120), implicitWidth)
            text: qsTrId("sellClear_secureSellClear")
            onClicked: dialog.logic.release()
        }
        DialogButton {
            objectName: "sellClearDetailSubmit"
            enabled: dialog.logic !== null && dialog.logic.canSave
            width: Math.max(ScreenScale.w(120), implicitWidth)
            filled: true
            text: qsTrId("sellClear_submitSellClear")
            onClicked: dialog.logic.submit()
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
