import QtQuick
import Cashier.Kit
import Cashier.CommodityManager

// The goods table of one optional group: a title line and one line per goods row. As tall as its
// rows (the group editor's list scrolls). A long press on a line lifts it; dragging moves it and
// the drop puts it at the gap it is over.
Rectangle {
    id: table
    property int group: -1
    property var rows: []
    readonly property real lineHeight: ScreenScale.w(48) + 1
    property int lifted: -1
    property real liftOffset: 0

    width: parent ? parent.width : 0
    height: column.height
    color: Theme.white
    border.width: 1
    border.color: Theme.dividerDark

    Column {
        id: column
        x: 1
        width: parent.width - 2
        Rectangle {
            width: parent.width
            height: titleLine.height
            color: Theme.surfaceLight
            GroupGoodsRow {
                id: titleLine
                width: parent.width
                header: true
            }
        }
        Repeater {
            model: table.rows.length
            delegate: Item {
                id: slot
                required property int index
                width: column.width
                height: table.lineHeight
                z: table.lifted === slot.index ? 2 : 1
                Rectangle {
                    id: lineFace
                    width: parent.width
                    height: parent.height
                    y: table.lifted === slot.index ? table.liftOffset : 0
                    color: table.lifted === slot.index ? Theme.accentTint : Theme.white
                    Rectangle { width: parent.width; height: 1; color: Theme.divider }
                    // Under the line's controls: a press on a control is the control's.
                    MouseArea {
                        id: lift
                        objectName: "groupGoodsLift" + table.group + "_" + slot.index
                        property real pressY: 0
                        anchors.fill: parent
                        z: -1
                        preventStealing: table.lifted === slot.index
                        onPressAndHold: (mouse) => {
                            pressY = mapToItem(table, mouse.x, mouse.y).y
                            table.liftOffset = 0
                            table.lifted = slot.index
                        }
                        onPositionChanged: (mouse) => {
                            if (table.lifted === slot.index)
                                table.liftOffset = mapToItem(table, mouse.x, mouse.y).y - pressY
                        }
                        onReleased: {
                            if (table.lifted !== slot.index)
                                return
                            const centre = slot.index + 0.5 + table.liftOffset / table.lineHeight
                            const gap = Math.max(0, Math.min(table.rows.length, Math.round(centre)))
                            table.lifted = -1
                            table.liftOffset = 0
                            NewPackageGroupEditor.dropRow(table.group, slot.index, gap)
                        }
                        onCanceled: { table.lifted = -1; table.liftOffset = 0 }
                    }
                    GroupGoodsRow {
                        y: 1
                        width: parent.width
                        group: table.group
                        row: slot.index
                        entry: table.rows[slot.index] || ({})
                    }
                }
            }
        }
    }
}
