import QtQuick
import Cashier.Kit
import Cashier.SellClear

// A goods item's stock settings: sold out by cycle (a daily limit refilled at an hour) or by total
// (with an optional scheduled release), the keypad floating over the panel's lower right, the
// release-time wheel, and the cancel, release and confirm buttons. A set meal shows its notice.
Item {
    id: dialog
    objectName: "sellClearDetailDialog"
    property var stockNum: undefined
    property string skuId: ""
    property string goodsName: ""
    property string spuId: ""
    property string spuType: ""
    property string unitName: ""
    property bool isProduct: false
    property QtObject logic: Controllers.find("SellClearDetailLogic")
    readonly property bool _cycle: logic !== null && logic.isCycle
    readonly property real _labelWidth: ScreenScale.w(160)
    // The keypad floats at the right, below the mode row; the panel grows so that it never covers
    // the buttons.
    readonly property real _keypadTop: column.y + inputs.y + modeRow.y + modeRow.height + ScreenScale.w(8)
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
                Text {
                    objectName: "sellClearDetailTitle"
                    width: Math.min(implicitWidth, parent.width - note.implicitWidth - ScreenScale.w(12))
                    text: dialog.goodsName
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: ScreenScale.w(18)
                    font.bold: true
                    color: Theme.textDark
                }
                Text {
                    id: note
                    objectName: "sellClearDetailMinSale"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text !== ""
                    text: dialog.logic ? dialog.logic.minimumSaleNote : ""
                    font.family: Theme.fontFamily
                    font.pixelSize: ScreenScale.w(13)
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
            SellClearDetailRow {
                id: modeRow
                labelWidth: dialog._labelWidth
                label: qsTrId("sellClear_sellOutMethod")
                SellClearChip {
                    objectName: "sellClearModeCycle"
                    text: qsTrId("sellClear_onCycleSellClear")
                    marked: dialog._cycle
                    onTapped: dialog.logic.changeIsAutoLoad("1")
                }
                SellClearChip {
                    objectName: "sellClearModeTotal"
                    text: qsTrId("sellClear_onTotalNumSellClear")
                    marked: dialog.logic !== null && dialog.logic.isTotal
                    onTapped: dialog.logic.changeIsAutoLoad("0")
                }
            }
            // By total quantity (also while no mode is set).
            SellClearDetailRow {
                objectName: "sellClearTotalStockRow"
                visible: !dialog._cycle
                labelWidth: dialog._labelWidth
                label: qsTrId("sellClear_residueStock")
                required: true
                onTapped: dialog.logic.showNumkeyboardView("2")
                SellClearValueBox {
                    objectName: "sellClearTotalStock"
                    text: dialog.logic ? dialog.logic.latestStockNum : ""
                    editing: dialog.logic !== null && dialog.logic.editsTotalStock
                    onTapped: dialog.logic.showNumkeyboardView("2")
                }
                DialogButton {
                    objectName: "sellClearTotalClearZero"
                    height: ScreenScale.w(34)
                    width: ScreenScale.w(72)
                    text: qsTrId("sellClear_clearZero")
                    onClicked: dialog.logic.clearZero()
                }
            }
            SellClearDetailRow {
                visible: !dialog._cycle
                labelWidth: dialog._labelWidth
                label: qsTrId("sellClear_dingshijiegu")
                Item {
                    objectName: "sellClearReleaseSwitch"
                    readonly property bool on: dialog.logic !== null && dialog.logic.releaseOn
                    width: ScreenScale.w(48)
                    height: ScreenScale.w(26)
                    AppIcon {
                        anchors.fill: parent
                        name: dialog.logic ? dialog.logic.switchPicture : ""
                    }
                    Rectangle {
                        width: parent.height - 4
                        height: width
                        radius: width / 2
                        y: 2
                        x: parent.on ? parent.width - width - 2 : 2
                        color: Theme.white
                    }
                    MouseArea { anchors.fill: parent; onClicked: dialog.logic.toggleRegularReleaseStock() }
                }
            }
            SellClearDetailRow {
                objectName: "sellClearReleaseTimeRow"
                visible: !dialog._cycle && dialog.logic !== null && dialog.logic.releaseOn
                labelWidth: dialog._labelWidth
                label: qsTrId("sellClear_jieguTime")
                required: true
                onTapped: dialog.logic.showReleasePicker()
                SellClearValueBox {
                    objectName: "sellClearReleaseTime"
                    width: ScreenScale.w(220)
                    text: dialog.logic && dialog.logic.regularReleaseStockTime !== ""
                          ? dialog.logic.regularReleaseStockTime : "-- -- -- --:--:--"
                    onTapped: dialog.logic.showReleasePicker()
                }
            }
            // By cycle.
            SellClearDetailRow {
                visible: dialog._cycle
                labelWidth: dialog._labelWidth
                label: qsTrId("sellClear_limitSellMode")
                SellClearChip { text: qsTrId("sellClear_byBusinessDay"); marked: true }
            }
            SellClearDetailRow {
                objectName: "sellClearTodayStockRow"
                visible: dialog._cycle
                labelWidth: dialog._labelWidth
                label: qsTrId("sellClear_todayResidueStock")
                required: true
                onTapped: dialog.logic.showNumkeyboardView("0")
                SellClearValueBox {
                    objectName: "sellClearTodayStock"
                    text: dialog.logic ? dialog.logic.latestStockNum : ""
                    editing: dialog.logic !== null && dialog.logic.editsTodayStock
                    onTapped: dialog.logic.showNumkeyboardView("0")
                }
                DialogButton {
                    objectName: "sellClearTodayClearZero"
                    height: ScreenScale.w(34)
                    width: ScreenScale.w(72)
                    text: qsTrId("sellClear_clearZero")
                    onClicked: dialog.logic.clearZero()
                }
            }
            SellClearDetailRow {
                objectName: "sellClearDailyLimitRow"
                visible: dialog._cycle
                labelWidth: dialog._labelWidth
                label: qsTrId("sellClear_everyDaySellLimit")
                required: true
                onTapped: dialog.logic.showNumkeyboardView("1")
                SellClearValueBox {
                    objectName: "sellClearDailyLimit"
                    text: dialog.logic ? dialog.logic.latestAutoLoadNum : ""
                    editing: dialog.logic !== null && dialog.logic.editsDailyLimit
                    onTapped: dialog.logic.showNumkeyboardView("1")
                }
            }
            SellClearDetailRow {
                visible: dialog._cycle
                labelWidth: dialog._labelWidth
                label: qsTrId("sellClear_everyDayStockComplementTime")
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTrId("sellClear_everyDay")
                    font.family: Theme.fontFamily
                    font.pixelSize: ScreenScale.w(15)
                    color: Theme.textPrimary
                }
                SellClearValueBox {
                    objectName: "sellClearRefillTime"
                    width: ScreenScale.w(120)
                    text: dialog.logic && dialog.logic.autoLoadTime !== "" ? dialog.logic.autoLoadTime : "--:--:--"
                    onTapped: dialog.logic.showRefillPicker()
                }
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
        owner: "0"
        spuType: dialog.spuType
        weighed: dialog.logic !== null && dialog.logic.isWeighed
    }

    // The release-time wheel over the panel: year to hour, nothing before the next whole hour.
    Rectangle {
        objectName: "sellClearReleasePicker"
        visible: dialog.logic !== null && dialog.logic.releasePickerShown
        anchors.fill: parent
        radius: ScreenScale.w(8)
        color: Theme.white
        property string picked: ""
        MouseArea { anchors.fill: parent }
        Text {
            id: pickerTitle
            anchors { left: parent.left; leftMargin: ScreenScale.w(24); top: parent.top; topMargin: ScreenScale.w(18) }
            text: qsTrId("sellClear_jieguTime")
            font.family: Theme.fontFamily
            font.pixelSize: ScreenScale.w(18)
            font.bold: true
            color: Theme.textDark
        }
        Loader {
            id: wheel
            active: parent.visible
            anchors { horizontalCenter: parent.horizontalCenter; top: pickerTitle.bottom; topMargin: ScreenScale.w(8) }
            sourceComponent: DatePickerView {
                width: ScreenScale.w(560)
                dateTime: dialog.logic.releasePickerStart
                columnPattern: qsTrId("hc_text_yue_ri_time")
                firstYear: dialog.logic.releaseFirstYear
                lastYear: dialog.logic.releaseLastYear
                earliest: dialog.logic.releaseEarliest
                onPicked: function(moment) { wheel.parent.picked = moment }
            }
        }
        Row {
            anchors { right: parent.right; rightMargin: ScreenScale.w(24); bottom: parent.bottom; bottomMargin: ScreenScale.w(20) }
            spacing: ScreenScale.w(12)
            DialogButton {
                objectName: "sellClearReleasePickerCancel"
                width: ScreenScale.w(120)
                text: qsTrId("cancel")
                onClicked: dialog.logic.hideReleasePicker()
            }
            DialogButton {
                objectName: "sellClearReleasePickerConfirm"
                width: ScreenScale.w(120)
                filled: true
                text: qsTrId("sellClear_makeSure")
                onClicked: {
                    var picker = wheel.item ? wheel.item.pickerState.picked() : ""
                    dialog.logic.pickReleaseTime(picker !== "" ? picker : wheel.parent.picked)
                }
            }
        }
    }
}
