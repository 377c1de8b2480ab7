import QtQuick
import Cashier.Kit

// The date-range picker of the list and report screens: four quick ranges, or a custom start and
// end on the wheels. Closes with a SelectDateResult (as {starTimeStr, endTimeStr, dayIndex}) or,
// from the close icon, without one. A confirm with the end before the start shows a toast and
// keeps the dialog open.
Rectangle {
    id: dialog
    objectName: "customDatePicker"

    required property var starTimeStr
    required property var endTimeStr
    required property int dayIndex
    // DateType.yymmdd or DateType.yymmddhhmmss; -1 = absent (date and time).
    required property int dateType
    // Also told when the dialog closes, for a host that embeds the view itself.
    signal finished(bool hasResult, var result)

    width: ScreenScale.w(520)
    height: column.height + ScreenScale.w(24)
    radius: ScreenScale.w(8)
    color: Theme.white

    CustomDatePickerState { id: picker }
    Component.onCompleted: picker.open(starTimeStr, endTimeStr, dayIndex, dateType)

    // Opened through the dialog kind, the view stands in a dialog route and closes it with the
    // SelectDateResult (or with no value); standing on its own it only reports.
    function _standsInDialog() {
        for (var p = dialog.parent; p; p = p.parent)
            if (p.dialogHandle !== undefined && p.dialogHandle > 0)
                return true
        return false
    }
    function close(hasResult) {
        var value = hasResult ? { starTimeStr: picker.starTimeStr, endTimeStr: picker.endTimeStr,
                                  dayIndex: picker.dayIndex } : undefined
        finished(hasResult, value)
        if (_standsInDialog())
            Dialogs.closeSelf(dialog, hasResult ? picker.resultVariant() : undefined)
    }

    Column {
        id: column
        width: parent.width - ScreenScale.w(40)
        x: ScreenScale.w(20)
        spacing: ScreenScale.w(12)

        Item {
            width: parent.width
            height: ScreenScale.w(48)
            AppText {
                anchors.centerIn: parent
                text: qsTrId("dateSelect")
                size: AppText.Emphasis
                font.bold: true
                color: Theme.textPrimary
            }
            DialogCloseMark {
                objectName: "datePickerClose"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                size: 16
                touchMargin: 8
                onTapped: dialog.close(false)
            }
        }

        AppText {
            text: qsTrId("quickSelect")
            size: 13
            color: Theme.textSecondary
        }
        Row {
            spacing: ScreenScale.w(10)
            Repeater {
                model: [{ value: 0, key: QT_TRID_NOOP("form_today") }, { value: 1, key: QT_TRID_NOOP("form_yesterday") },
                        { value: 7, key: QT_TRID_NOOP("form_7day") }, { value: 30, key: QT_TRID_NOOP("form_30day") }]
                delegate: Rectangle {
                    required property var modelData
                    readonly property bool chosen: picker.dayIndex === modelData.value
                    objectName: "quickRange_" + modelData.value
                    width: (column.width - ScreenScale.w(30)) / 4
                    height: ScreenScale.w(34)
                    radius: ScreenScale.w(4)
                    color: chosen ? Theme.selectedFill : Theme.surfaceLight
                    border.width: 1
                    border.color: chosen ? Theme.accentBright : Theme.borderLight
                    AppText {
                        anchors.centerIn: parent
                        text: qsTrId(parent.modelData.key)
                        size: 13
                        color: parent.chosen ? Theme.accentBright : Theme.textPrimary
                    }
                    MouseArea { anchors.fill: parent; onClicked: picker.changeData(parent.modelData.value) }
                }
            }
        }

        AppText {
            text: qsTrId("custom")
            size: 13
            color: Theme.textSecondary
        }
        Row {
            spacing: ScreenScale.w(8)
            component RangeBox: Rectangle {
                property string shown
                property bool editing
                width: (column.width - ScreenScale.w(40)) / 2
                height: ScreenScale.w(34)
                radius: ScreenScale.w(4)
                color: editing ? Theme.selectedFill : Theme.surfaceLight
                border.width: 1
                border.color: editing ? Theme.accentBright : Theme.borderLight
                AppText {
                    anchors.centerIn: parent
                    text: parent.shown
                    size: 13
                    color: parent.editing ? Theme.accentBright : Theme.textPrimary
                }
            }
            RangeBox {
                objectName: "rangeStart"
                shown: picker.dateTrasformDate(picker.starTimeStr)
                editing: picker.showLeftDate
                MouseArea { anchors.fill: parent; onClicked: picker.tapStartBox() }
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: "—"
                color: Theme.textHint
            }
            RangeBox {
                objectName: "rangeEnd"
                shown: picker.dateTrasformDate(picker.endTimeStr)
                editing: picker.showRightDate
                MouseArea { anchors.fill: parent; onClicked: picker.tapEndBox() }
            }
        }

        // Made anew each time the wheel opens, from the edited end of the range.
        Loader {
            anchors.horizontalCenter: parent.horizontalCenter
            active: picker.showDate
            sourceComponent: DatePickerView {
                dateTime: picker.editedTimeStr
                dateType: picker.dateType
                onPicked: (moment) => picker.onWheelChanged(moment)
            }
        }

        Rectangle {
            objectName: "datePickerConfirm"
            width: parent.width
            height: ScreenScale.w(44)
            radius: ScreenScale.w(6)
            color: Theme.accentBright
            AppText {
                anchors.centerIn: parent
                text: qsTrId("determine")
                size: AppText.Emphasis
                color: Theme.white
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (picker.tryConfirm()) dialog.close(true)
            }
        }
    }
}
