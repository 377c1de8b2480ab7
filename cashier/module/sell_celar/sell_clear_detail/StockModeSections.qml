import QtQuick
import Cashier.Kit
import Cashier.SellClear

// The sold-out mode row and, below it, the cycle section (today's remaining stock, daily limit,
// refill hour) or the total section (remaining stock, scheduled release and its time) of a stock
// dialog's controller.
Column {
    id: view
    property QtObject logic: null
    property real labelWidth: ScreenScale.w(160)
    readonly property bool _cycle: logic !== null && logic.isCycle
    // Where the keypad may float: below the mode row.
    readonly property real modeRowHeight: modeRow.height
    // The clear-to-zero button is as wide as its label needs, the stock box beside it giving up
    // the room, so that the two keep their place left of the floating keypad.
    readonly property real _zeroWidth: Math.max(ScreenScale.w(72), zeroLabel.advanceWidth + ScreenScale.w(24))
    readonly property real _stockBoxWidth: ScreenScale.w(140 + 72) - _zeroWidth
    spacing: ScreenScale.w(8)
    TextMetrics {
        id: zeroLabel
        font.pixelSize: ScreenScale.w(14)
        text: qsTrId("sellClear_clearZero")
    }
    SellClearDetailRow {
        id: modeRow
        labelWidth: view.labelWidth
        label: qsTrId("sellClear_sellOutMethod")
        SellClearChip {
            objectName: "sellClearModeCycle"
            text: qsTrId("sellClear_onCycleSellClear")
            marked: view._cycle
            onTapped: view.logic.changeIsAutoLoad("1")
        }
        SellClearChip {
            objectName: "sellClearModeTotal"
            text: qsTrId("sellClear_onTotalNumSellClear")
            marked: view.logic !== null && view.logic.isTotal
            onTapped: view.logic.changeIsAutoLoad("0")
        }
    }
    // By total quantity (also while no mode is set).
    SellClearDetailRow {
        objectName: "sellClearTotalStockRow"
        visible: !view._cycle
        labelWidth: view.labelWidth
        label: qsTrId("sellClear_residueStock")
        required: true
        onTapped: view.logic.showNumkeyboardView("2")
        SellClearValueBox {
            objectName: "sellClearTotalStock"
            width: view._stockBoxWidth
            text: view.logic ? view.logic.latestStockNum : ""
            editing: view.logic !== null && view.logic.editsTotalStock
            onTapped: view.logic.showNumkeyboardView("2")
        }
        DialogButton {
            objectName: "sellClearTotalClearZero"
            height: ScreenScale.w(34)
            width: view._zeroWidth
            text: qsTrId("sellClear_clearZero")
            onClicked: view.logic.clearZero()
        }
    }
    SellClearDetailRow {
        visible: !view._cycle
        labelWidth: view.labelWidth
        label: qsTrId("sellClear_dingshijiegu")
        Item {
            objectName: "sellClearReleaseSwitch"
            readonly property bool on: view.logic !== null && view.logic.releaseOn
            width: ScreenScale.w(48)
            height: ScreenScale.w(26)
            AppIcon {
                anchors.fill: parent
                name: view.logic ? view.logic.switchPicture : ""
            }
            Rectangle {
                width: parent.height - 4
                height: width
                radius: width / 2
                y: 2
                x: parent.on ? parent.width - width - 2 : 2
                color: Theme.white
            }
            MouseArea { anchors.fill: parent; onClicked: view.logic.toggleRegularReleaseStock() }
        }
    }
    SellClearDetailRow {
        objectName: "sellClearReleaseTimeRow"
        visible: !view._cycle && view.logic !== null && view.logic.releaseOn
        labelWidth: view.labelWidth
        label: qsTrId("sellClear_jieguTime")
        required: true
        onTapped: view.logic.showReleasePicker()
        SellClearValueBox {
            objectName: "sellClearReleaseTime"
            width: ScreenScale.w(220)
            text: view.logic && view.logic.regularReleaseStockTime !== ""
                  ? view.logic.regularReleaseStockTime : "-- -- -- --:--:--"
            onTapped: view.logic.showReleasePicker()
        }
    }
    // By cycle.
    SellClearDetailRow {
        visible: view._cycle
        labelWidth: view.labelWidth
        label: qsTrId("sellClear_limitSellMode")
        SellClearChip { text: qsTrId("sellClear_byBusinessDay"); marked: true }
    }
    SellClearDetailRow {
        objectName: "sellClearTodayStockRow"
        visible: view._cycle
        labelWidth: view.labelWidth
        label: qsTrId("sellClear_todayResidueStock")
        required: true
        onTapped: view.logic.showNumkeyboardView("0")
        SellClearValueBox {
            objectName: "sellClearTodayStock"
            width: view._stockBoxWidth
            text: view.logic ? view.logic.latestStockNum : ""
            editing: view.logic !== null && view.logic.editsTodayStock
            onTapped: view.logic.showNumkeyboardView("0")
        }
        DialogButton {
            objectName: "sellClearTodayClearZero"
            height: ScreenScale.w(34)
            width: view._zeroWidth
            text: qsTrId("sellClear_clearZero")
            onClicked: view.logic.clearZero()
        }
    }
    SellClearDetailRow {
        objectName: "sellClearDailyLimitRow"
        visible: view._cycle
        labelWidth: view.labelWidth
        label: qsTrId("sellClear_everyDaySellLimit")
        required: true
        onTapped: view.logic.showNumkeyboardView("1")
        SellClearValueBox {
            objectName: "sellClearDailyLimit"
            text: view.logic ? view.logic.latestAutoLoadNum : ""
            editing: view.logic !== null && view.logic.editsDailyLimit
            onTapped: view.logic.showNumkeyboardView("1")
        }
    }
    SellClearDetailRow {
        visible: view._cycle
        labelWidth: view.labelWidth
        label: qsTrId("sellClear_everyDayStockComplementTime")
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTrId("sellClear_everyDay")
            size: 15
            color: Theme.textPrimary
        }
        SellClearValueBox {
            objectName: "sellClearRefillTime"
            width: ScreenScale.w(120)
            text: view.logic && view.logic.autoLoadTime !== "" ? view.logic.autoLoadTime : "--:--:--"
            onTapped: view.logic.showRefillPicker()
        }
    }
}
