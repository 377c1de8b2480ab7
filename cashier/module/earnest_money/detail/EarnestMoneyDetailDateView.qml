import QtQuick
import Cashier.Kit
import Cashier.EarnestMoney

// The records' creation-time range: four quick ranges, a custom start and end edited on the wheel
// picker (one box at a time), and confirm. The close mark keeps the records' range.
Item {
    id: dialog
    objectName: "earnestMoneyDetailDateView"
    required property string startTime
    required property string endTime
    // The records the page shows: the range confirmed here becomes theirs.
    required property EarnestMoneyDetailViewModel pageLogic
    readonly property real _margin: ScreenScale.w(20)

    implicitWidth: ScreenScale.w(496)
    implicitHeight: column.implicitHeight + 2 * _margin
    focus: true
    Keys.onEscapePressed: Dialogs.closeSelf(dialog)

    EarnestMoneyDetailDateViewState {
        id: range
        viewModel: dialog.pageLogic
    }
    readonly property alias range: range
    Component.onCompleted: range.open(dialog.startTime, dialog.endTime)

    // A choice box; a label wider than the box (in some languages) takes a second line, and the
    // box grows for it.
    component Choice: Rectangle {
        id: choice
        property string label: ""
        property bool chosen: false
        readonly property real neededHeight: choiceText.implicitHeight + ScreenScale.w(8)
        signal tapped()
        height: Math.max(ScreenScale.w(36), neededHeight)
        radius: ScreenScale.w(4)
        color: chosen ? Theme.selectedDeep : Theme.white
        border.width: 1
        border.color: chosen ? Theme.accentSoft : Theme.borderLight
        AppText {
            id: choiceText
            anchors.centerIn: parent
            width: parent.width - ScreenScale.w(8)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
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
                text: qsTrId("earnest_money_detail_search_date_title")
                size: 17
                font.bold: true
                color: Theme.textDark
            }
            AppIcon {
                objectName: "earnestMoneyDetailDateClose"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                name: "closed_icon"
                size: 18
                MouseArea { anchors.fill: parent; anchors.margins: -ScreenScale.w(8); onClicked: Dialogs.closeSelf(dialog) }
            }
        }
        Caption { text: qsTrId("quickSelect") }
        Row {
            id: quick
            width: parent.width
            spacing: ScreenScale.w(10)
            // The quick ranges share one height.
            readonly property real choiceHeight: {
                var h = ScreenScale.w(36)
                for (var i = 0; i < children.length; ++i)
                    if (children[i].neededHeight !== undefined)
                        h = Math.max(h, children[i].neededHeight)
                return h
            }
            Repeater {
                model: range.dateTypeKeys
                Choice {
                    required property string modelData
                    required property int index
                    objectName: "earnestMoneyDetailDateType_" + index
                    width: (quick.width - 3 * quick.spacing) / 4
                    height: quick.choiceHeight
                    label: qsTrId(modelData)
                    chosen: range.currentDateType === index
                    onTapped: range.chooseDateType(index)
                }
            }
        }
        Caption { text: qsTrId("custom") }
        Row {
            spacing: ScreenScale.w(8)
            Choice {
                objectName: "earnestMoneyDetailDateStart"
                width: (column.width - ScreenScale.w(26)) / 2
                label: range.startBoxText
                chosen: range.isStartSelected
                onTapped: range.tapStart()
            }
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: ScreenScale.w(10)
                height: 1
                color: Theme.textHint
            }
            Choice {
                objectName: "earnestMoneyDetailDateEnd"
                width: (column.width - ScreenScale.w(26)) / 2
                label: range.endBoxText
                chosen: range.isEndSelected
                onTapped: range.tapEnd()
            }
        }
        Loader {
            width: parent.width
            height: active ? ScreenScale.w(200) : 0
            active: range.isStartSelected || range.isEndSelected
            // A new picker for each box, started on that box's text.
            sourceComponent: range.isStartSelected ? startPicker : endPicker
        }
        Rectangle {
            objectName: "earnestMoneyDetailDateConfirm"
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
                        Dialogs.closeSelf(dialog, true)
                }
            }
        }
    }

    Component {
        id: startPicker
        DatePickerView {
            objectName: "earnestMoneyDetailDatePicker"
            width: column.width
            height: ScreenScale.w(200)
            dateTime: range.startTime
            onPicked: (moment) => range.pick(moment)
        }
    }
    Component {
        id: endPicker
        DatePickerView {
            objectName: "earnestMoneyDetailDatePicker"
            width: column.width
            height: ScreenScale.w(200)
            dateTime: range.endTime
            onPicked: (moment) => range.pick(moment)
        }
    }
}
