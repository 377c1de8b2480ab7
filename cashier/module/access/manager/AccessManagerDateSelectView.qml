import QtQuick
import Cashier.Access
import Cashier.Kit

// The order list's time range: four month presets, a custom start and end on the wheel picker,
// and confirm. 496 units wide; the close mark keeps the manager's range.
Item {
    id: dialog
    objectName: "accessDateSelectView"
    readonly property AccessManagerMainLogic manager: Controllers.find("AccessManagerMainLogic")
    readonly property real _margin: ScreenScale.w(20)

    implicitWidth: ScreenScale.w(496)
    implicitHeight: column.implicitHeight + 2 * _margin
    focus: true
    Keys.onEscapePressed: Dialogs.closeSelf(dialog)

    AccessManagerDateSelectState { id: range }
    Component.onCompleted: range.open(dialog.manager)

    component Choice: Rectangle {
        id: choice
        property string label: ""
        property bool chosen: false
        signal tapped()
        height: ScreenScale.w(36)
        radius: ScreenScale.w(4)
        color: chosen ? Theme.selectedDeep : Theme.white
        border.width: 1
        border.color: chosen ? Theme.accentSoft : Theme.borderLight
        AppText {
            anchors.centerIn: parent
            width: parent.width - ScreenScale.w(8)
            horizontalAlignment: Text.AlignHCenter
            text: choice.label
            size: 13
            color: choice.chosen ? Theme.accentSoft : Theme.textPrimary
        }
        TapHandler { onTapped: choice.tapped() }
    }
    component Caption: AppText {
        size: AppText.Body
        color: Theme.textPrimary
    }

    Column {
        id: column
        x: dialog._margin
        y: dialog._margin
        width: dialog.width - 2 * dialog._margin
        spacing: ScreenScale.w(14)
        Item {
            width: parent.width
            height: ScreenScale.w(28)
            AppText {
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                text: qsTrId("accessdateSelect")
                size: 17
                font.bold: true
                color: Theme.textDark
            }
            AppIcon {
                objectName: "accessDateSelectClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                name: "assets/images/closed_icon.png"
                size: 18
                MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(8); onClicked: Dialogs.closeSelf(dialog) }
            }
        }
        Caption { text: qsTrId("quickSelect") }
        Row {
            id: presets
            width: parent.width
            spacing: ScreenScale.w(10)
            Repeater {
                model: [{ key: "accessOneMounth", months: 1 }, { key: "accessThreeMounth", months: 3 },
                        { key: "accessSixMounth", months: 6 }, { key: "accessOneYear", months: 12 }]
                Choice {
                    required property var modelData
                    objectName: "accessDatePreset_" + modelData.months
                    width: (presets.width - 3 * presets.spacing) / 4
                    label: qsTrId(modelData.key)
                    chosen: range.selectDateType === modelData.months
                    onTapped: range.changeData(modelData.months)
                }
            }
        }
        Caption { text: qsTrId("custom") }
        Row {
            spacing: ScreenScale.w(8)
            Choice {
                objectName: "accessDateStart"
                width: ScreenScale.w(215)
                label: range.dateTrasformDate(range.starTimeStr)
                chosen: range.showLeftDate
                onTapped: range.tapStart()
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenScale.w(10)
                height: 1
                color: Theme.textHint
            }
            Choice {
                objectName: "accessDateEnd"
                width: ScreenScale.w(215)
                label: range.dateTrasformDate(range.endTimeStr)
                chosen: range.showRightDate
                onTapped: range.tapEnd()
            }
        }
        Loader {
            width: parent.width
            height: active ? ScreenScale.w(200) : 0
            active: range.showDate
            sourceComponent: DatePickerView {
                objectName: "accessDatePicker"
                width: column.width
                height: ScreenScale.w(200)
                dateTime: range.showLeftDate ? range.starTimeStr : range.endTimeStr
                onPicked: (moment) => range.pick(moment)
            }
        }
        Rectangle {
            objectName: "accessDateConfirm"
            width: parent.width
            height: ScreenScale.w(44)
            radius: ScreenScale.w(4)
            color: Theme.accent
            AppText {
                anchors.centerIn: parent
                text: qsTrId("queRen")
                size: 15
                color: Theme.white
            }
            TapHandler {
                onTapped: {
                    if (range.confirm())
                        Dialogs.closeSelf(dialog)
                }
            }
        }
    }
}
