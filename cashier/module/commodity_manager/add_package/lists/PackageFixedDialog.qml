import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.CommodityManager

// The set meal's fixed goods: a header line while there are none, else the table with counts and
// the total. It draws from the goods picker's controller and redraws when the fixed goods change.
Column {
    id: fixed
    required property AddCommodityPackageLogic editor
    // The editor's goods picker, which holds the fixed goods.
    readonly property SelectFixedCommodityLogic logic: editor ? editor.fixedPicker : null
    property var table: ({ rows: [], total: "" })
    readonly property var weights: [150, 150, 120, 80, 80]

    width: parent ? parent.width : 0

    function redraw() { fixed.table = fixed.logic ? fixed.logic.fixedTable() : { rows: [], total: "" } }

    Component.onCompleted: redraw()
    Connections {
        target: fixed.logic
        function onChanged(name) { if (name === "fixedSkuList") fixed.redraw() }
    }

    // The header line: a tap opens the goods picker for the fixed goods.
    Rectangle {
        objectName: "packageFixedHeader"
        width: parent.width
        height: ScreenScale.w(48)
        color: Theme.white
        AppText {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: qsTrId("commodity_packageCommodity")
            color: Theme.textPrimary
            size: AppText.Body
        }
        AppIcon {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            name: "assets/images/choice_icon.png"
        }
        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                if (fixed.editor)
                    fixed.editor.unFocus()
                if (fixed.logic)
                    fixed.logic.openPicker()
            }
        }
    }

    // The fixed goods table on its grey panel.
    Rectangle {
        objectName: "packageFixedTable"
        visible: fixed.table.rows.length > 0
        width: parent.width
        height: visible ? panel.height + ScreenScale.w(20) : 0
        color: Theme.surfacePage
        Column {
            id: panel
            x: ScreenScale.w(10)
            y: ScreenScale.w(10)
            width: parent.width - ScreenScale.w(20)
            Rectangle {
                width: parent.width
                height: rows.height
                color: Theme.white
                Column {
                    id: rows
                    width: parent.width
                    FixedSkuRow {
                        width: parent.width
                        header: true
                    }
                    // By count: a count edit redraws the rows in place and keeps the field's focus.
                    Repeater {
                        model: fixed.table.rows.length
                        delegate: Column {
                            required property int index
                            width: rows.width
                            Rectangle { width: parent.width; height: 1; color: Theme.divider }
                            FixedSkuRow {
                                width: parent.width
                                row: parent.index
                                entry: fixed.table.rows[parent.index] || ({})
                                logic: fixed.logic
                            }
                        }
                    }
                }
            }
            AppText {
                objectName: "packageFixedTotal"
                height: ScreenScale.w(40)
                verticalAlignment: Text.AlignVCenter
                // The total's label takes the number of fixed goods in its blank.
                text: qsTrId("commodity_total").replace("%s", fixed.table.rows.length) + "     " + fixed.table.total
                color: Theme.textPrimary
                size: AppText.Body
                font.bold: true
            }
        }
    }
}
