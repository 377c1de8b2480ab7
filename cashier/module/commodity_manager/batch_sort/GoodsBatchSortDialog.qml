import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.CommodityManager

// Puts a list of catalogue entries in a new order: a long press on a row picks it up, dropping
// it puts it there; "determine" sends the whole order at once.
FocusScope {
    id: dialog
    objectName: "goodsBatchSortDialog"
    required property int sortType
    required property var operates
    required property string groupId
    required property GoodsBatchSortDialogLogic logic
    readonly property var rows: logic ? logic.rows : []
    readonly property real rowHeight: ScreenScale.w(37)
    // The row being dragged, or -1.
    property int dragIndex: -1

    width: ScreenScale.w(560)
    height: content.height
    focus: true

    Keys.onEscapePressed: Dialogs.closeSelf(dialog)

    Connections {
        target: dialog.logic
        function onFinished() { Dialogs.closeSelf(dialog) }
    }

    Rectangle { anchors.fill: parent; radius: ScreenScale.w(10); color: Theme.white }

    Column {
        id: content
        width: parent.width

        Item {
            width: parent.width
            height: ScreenScale.w(60)
            Row {
                anchors { left: parent.left; leftMargin: ScreenScale.w(24); right: close.left; rightMargin: ScreenScale.w(12); verticalCenter: parent.verticalCenter }
                AppText {
                    objectName: "goodsBatchSortTitle"
                    text: dialog.logic ? qsTrId(dialog.logic.titleKey) : ""
                    size: AppText.Title
                    font.bold: true
                    color: Theme.textPrimary
                }
                AppText {
                    objectName: "goodsBatchSortHint"
                    anchors.baseline: parent.children[0].baseline
                    text: "\uff08" + qsTrId("commodity_longpessMoveSort") + "\uff09"
                    size: AppText.Body
                    color: Theme.textSecondary
                }
            }
            DialogCloseMark {
                id: close
                objectName: "goodsBatchSortClose"
                anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
                touchMargin: ScreenScale.w(10)
                onTapped: Dialogs.closeSelf(dialog)
            }
        }

        Item {
            width: parent.width
            height: frame.height
            Rectangle {
                id: frame
                anchors { left: parent.left; right: parent.right; leftMargin: ScreenScale.w(24); rightMargin: ScreenScale.w(24) }
                height: (dialog.rows.length > 10 ? ScreenScale.w(370) : dialog.rows.length * dialog.rowHeight) + 2
                color: Theme.white
                border.width: 1
                border.color: Theme.divider

                ListView {
                    id: list
                    objectName: "goodsBatchSortList"
                    anchors { fill: parent; margins: 1 }
                    clip: true
                    interactive: dialog.dragIndex < 0 && dialog.rows.length > 10
                    boundsBehavior: Flickable.StopAtBounds
                    model: dialog.rows
                    ScrollBar.vertical: ScrollBar {}
                    delegate: GoodsBatchSortDialogItem {
                        id: row
                        required property int index
                        required property var modelData
                        objectName: "goodsBatchSortRow" + index
                        width: list.width
                        height: dialog.rowHeight
                        name: modelData.name
                        isEven: index % 2 === 0
                        opacity: dialog.dragIndex === index ? 0.3 : 1
                        onTopping: dialog.logic.topping(index)

                        MouseArea {
                            objectName: "goodsBatchSortDrag" + row.index
                            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: parent.right; rightMargin: ScreenScale.w(80) }
                            preventStealing: dialog.dragIndex >= 0
                            onPressAndHold: (mouse) => {
                                dialog.dragIndex = row.index
                                lifted.name = row.name
                                lifted.follow(mapToItem(list, mouse.x, mouse.y).y)
                            }
                            onPositionChanged: (mouse) => {
                                if (dialog.dragIndex === row.index)
                                    lifted.follow(mapToItem(list, mouse.x, mouse.y).y)
                            }
                            onReleased: (mouse) => {
                                if (dialog.dragIndex !== row.index)
                                    return
                                const y = mapToItem(list, mouse.x, mouse.y).y + list.contentY
                                const drop = Math.max(0, Math.min(dialog.rows.length, Math.floor(y / dialog.rowHeight + 0.5)))
                                dialog.dragIndex = -1
                                dialog.logic.move(row.index, drop)
                            }
                            onCanceled: dialog.dragIndex = -1
                        }
                    }
                }

                // The picked-up row, under the finger while it moves.
                GoodsBatchSortDialogItem {
                    id: lifted
                    objectName: "goodsBatchSortLifted"
                    visible: dialog.dragIndex >= 0
                    x: 1
                    width: list.width
                    height: dialog.rowHeight
                    color: Theme.accentTint
                    border.width: 1
                    border.color: Theme.accent
                    function follow(yInList) {
                        y = Math.max(0, Math.min(list.height - height, yInList - height / 2)) + 1
                    }
                }
            }
        }

        Item { width: 1; height: ScreenScale.w(24) }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: ScreenScale.w(16)
            readonly property real buttonWidth: (dialog.width - ScreenScale.w(48) - spacing) / 2
            Rectangle {
                objectName: "goodsBatchSortCancel"
                width: parent.buttonWidth
                height: ScreenScale.w(44)
                radius: ScreenScale.w(6)
                border.width: 1
                border.color: Theme.borderGrey
                color: Theme.white
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId("cancel")
                    size: 15
                    color: Theme.textSecondary
                }
                MouseArea { anchors.fill: parent; onClicked: Dialogs.closeSelf(dialog) }
            }
            Rectangle {
                objectName: "goodsBatchSortDetermine"
                width: parent.buttonWidth
                height: ScreenScale.w(44)
                radius: ScreenScale.w(6)
                color: Theme.accent
                opacity: dialog.logic && dialog.logic.sending ? 0.5 : 1
                AppText {
                    anchors.centerIn: parent
                    text: qsTrId("determine")
                    size: 15
                    color: Theme.white
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: dialog.logic !== null && !dialog.logic.sending
                    onClicked: dialog.logic.determine()
                }
            }
        }

        Item { width: 1; height: ScreenScale.w(20) }
    }
}
