import QtQuick
import Cashier.Kit
import Cashier.OrderDetail

// The time range of the order records: four quick ranges or a start and an end picked on the
// wheels; confirm hands the range to the records controller, which reloads its list.
Item {
    id: dialog
    objectName: "orderSelectDateDialog"
    // DateType.yymmdd (0) for business dates, DateType.yymmddhhmmss (1) otherwise.
    required property int dateType
    readonly property real u: ScreenScale.factor

    implicitWidth: 496 * u
    implicitHeight: content.implicitHeight + 16 * u

    OrderSelectDateState {
        id: dateState
        dateType: dialog.dateType
    }

    Column {
        id: content
        width: parent.width
        spacing: 0

        Rectangle {
            width: parent.width
            height: 40 * dialog.u
            color: Theme.surfaceHead
            radius: 6 * dialog.u
            Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: parent.radius; color: parent.color }
            AppText {
                objectName: "orderSelectDateTitle"
                anchors.left: parent.left
                anchors.leftMargin: 16 * dialog.u
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("dateSelect")
                font.pixelSize: 16 * dialog.u
                font.bold: true
                color: Theme.textPrimary
            }
            Item {
                objectName: "orderSelectDateClose"
                readonly property bool dialogCloseMark: true
                function tapped() { Dialogs.closeSelf(dialog) }
                anchors.right: parent.right
                width: 40 * dialog.u
                height: parent.height
                AppIcon { anchors.centerIn: parent; name: "closed_icon"; size: 20 }
                MouseArea { anchors.fill: parent; onClicked: parent.tapped() }
            }
        }

        Item {
            x: 11 * dialog.u
            width: parent.width - 22 * dialog.u
            height: quickColumn.implicitHeight + 24 * dialog.u
            Column {
                id: quickColumn
                y: 12 * dialog.u
                width: parent.width
                spacing: 10 * dialog.u
                AppText {
                    text: qsTrId("quickSelect")
                    font.pixelSize: 14 * dialog.u
                    color: Theme.textPrimary
                }
                // A range's name too long for one line takes a second one; the four tiles grow
                // together to hold it.
                Row {
                    id: quickRanges
                    property real tileHeight: 45 * dialog.u
                    function fitTiles() {
                        let height = 45 * dialog.u
                        for (let i = 0; i < quickTiles.count; ++i) {
                            const tile = quickTiles.itemAt(i)
                            if (tile)
                                height = Math.max(height, tile.neededHeight)
                        }
                        tileHeight = height
                    }
                    spacing: (quickColumn.width - 4 * 110 * dialog.u) / 3
                    Repeater {
                        id: quickTiles
                        model: [{ key: "form_today", days: 0 }, { key: "form_yesterday", days: 1 },
                                { key: "form_7day", days: 7 }, { key: "form_30day", days: 30 }]
                        onItemAdded: quickRanges.fitTiles()
                        delegate: Rectangle {
                            required property var modelData
                            readonly property bool chosen: dateState.dayIndex === modelData.days
                            readonly property real neededHeight: rangeName.implicitHeight + 12 * dialog.u
                            onNeededHeightChanged: quickRanges.fitTiles()
                            objectName: modelData.key
                            width: 110 * dialog.u
                            height: quickRanges.tileHeight
                            radius: 6 * dialog.u
                            color: chosen ? Theme.selectedDeep : Theme.white
                            border.width: 1
                            border.color: chosen ? Theme.accent : Theme.textTaken
                            AppText {
                                id: rangeName
                                anchors.centerIn: parent
                                width: parent.width - 8 * dialog.u
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.WordWrap
                                text: qsTrId(parent.modelData.key)
                                font.pixelSize: 14 * dialog.u
                                color: parent.chosen ? Theme.accent : Theme.textPrimary
                            }
                            MouseArea { anchors.fill: parent; onClicked: dateState.tapQuick(parent.modelData.days) }
                        }
                    }
                }
                AppText {
                    text: qsTrId("custom")
                    font.pixelSize: 14 * dialog.u
                    color: Theme.textPrimary
                }
                Row {
                    spacing: (quickColumn.width - 2 * 215 * dialog.u - 20 * dialog.u) / 2
                    Rectangle {
                        objectName: "orderSelectDateStart"
                        width: 215 * dialog.u
                        height: 45 * dialog.u
                        radius: 6 * dialog.u
                        color: dateState.showLeftDate ? Theme.selectedFill : Theme.white
                        border.width: 1
                        border.color: dateState.showLeftDate ? Theme.accentBright : Theme.textTaken
                        AppText {
                            objectName: "orderSelectDateStartText"
                            anchors.centerIn: parent
                            text: dateState.startText
                            font.pixelSize: 14 * dialog.u
                            color: dateState.showLeftDate ? Theme.accentBright : Theme.textPrimary
                        }
                        MouseArea { anchors.fill: parent; onClicked: dateState.tapStart() }
                    }
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20 * dialog.u
                        height: 2 * dialog.u
                        color: Theme.textTaken
                    }
                    Rectangle {
                        objectName: "orderSelectDateEnd"
                        width: 215 * dialog.u
                        height: 45 * dialog.u
                        radius: 6 * dialog.u
                        color: dateState.showRightDate ? Theme.selectedFill : Theme.white
                        border.width: 1
                        border.color: dateState.showRightDate ? Theme.accentBright : Theme.textTaken
                        AppText {
                            objectName: "orderSelectDateEndText"
                            anchors.centerIn: parent
                            text: dateState.endText
                            font.pixelSize: 14 * dialog.u
                            color: dateState.showRightDate ? Theme.accentBright : Theme.textPrimary
                        }
                        MouseArea { anchors.fill: parent; onClicked: dateState.tapEnd() }
                    }
                }
                Loader {
                    objectName: "orderSelectDatePicker"
                    active: dateState.showDate
                    visible: active
                    width: parent.width
                    height: active ? 200 * dialog.u : 0
                    sourceComponent: DatePickerView {
                        clip: true
                        width: quickColumn.width
                        height: 200 * dialog.u
                        dateTime: dateState.pickerStart
                        dateType: dialog.dateType
                        onPicked: function(moment) { dateState.picked(moment) }
                    }
                }
            }
        }

        DialogButton {
            objectName: "orderSelectDateConfirm"
            x: 11 * dialog.u
            width: 474 * dialog.u
            height: 42 * dialog.u
            filled: true
            accent: Theme.accentBright
            text: qsTrId("determine")
            onClicked: {
                if (dateState.confirm())
                    Dialogs.closeSelf(dialog)
            }
        }
    }
}
