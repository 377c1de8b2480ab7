import QtQuick
import Cashier.Kit
import Cashier.SellingCore

// The table choice of a pay-first order: area tabs ("all" first), the tables of the chosen area
// five to a row, and "skip" and "queRen" at the foot.
Item {
    id: view
    objectName: "advanceSelectTableView"
    property bool isFromQuickMeal: false
    // The dialog that "queRen" and "skip" close.
    property Item dialogItem: view
    // The table-list controller (AdvanceTableListLogic).
    required property var logic
    readonly property real _gap: ScreenScale.w(8)

    implicitHeight: content.implicitHeight
    Component.onCompleted: logic.start(view.isFromQuickMeal)

    Column {
        id: content
        width: parent.width
        spacing: ScreenScale.w(12)

        ListView {
            id: tabs
            objectName: "advanceTableTabs"
            visible: count > 0
            width: parent.width
            height: ScreenScale.w(36)
            orientation: ListView.Horizontal
            clip: true
            spacing: ScreenScale.w(20)
            model: view.logic.areaNames
            delegate: Item {
                id: tab
                required property string modelData
                required property int index
                objectName: "advanceTableTab_" + index
                width: label.implicitWidth
                height: tabs.height
                Text {
                    id: label
                    anchors.centerIn: parent
                    text: tab.modelData
                    font.pixelSize: ScreenScale.w(15)
                    font.bold: view.logic.selectedArea === tab.index
                    color: view.logic.selectedArea === tab.index ? Theme.accent : Theme.textTabSlate
                }
                Rectangle {
                    visible: view.logic.selectedArea === tab.index
                    anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                    width: parent.width
                    height: ScreenScale.w(2)
                    color: Theme.accent
                }
                MouseArea { anchors.fill: parent; onClicked: view.logic.selectArea(tab.index) }
            }
        }

        Flickable {
            width: parent.width
            height: Math.min(grid.implicitHeight, ScreenScale.w(300))
            contentHeight: grid.implicitHeight
            clip: true
            Grid {
                id: grid
                width: parent.width
                columns: 5
                spacing: view._gap
                Repeater {
                    model: view.logic.tables
                    Rectangle {
                        id: table
                        required property var modelData
                        required property int index
                        objectName: "advanceTable_" + index
                        width: (grid.width - view._gap * 4) / 5
                        height: width / 3
                        radius: ScreenScale.w(4)
                        color: table.modelData.selected ? Theme.accent : Theme.white
                        border.width: 1
                        border.color: table.modelData.selected ? Theme.accent : Theme.borderInput
                        Text {
                            anchors { fill: parent; margins: ScreenScale.w(4) }
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            text: table.modelData.codeDesc
                            font.pixelSize: ScreenScale.w(14)
                            color: table.modelData.selected ? Theme.white : Theme.textDark
                        }
                        MouseArea { anchors.fill: parent; onClicked: view.logic.tapTable(table.index) }
                    }
                }
            }
        }

        Row {
            anchors.right: parent.right
            spacing: ScreenScale.w(12)
            DialogButton {
                objectName: "advanceTableSkip"
                text: qsTrId("skip")
                onClicked: view.logic.skip(view.dialogItem, view.isFromQuickMeal)
            }
            DialogButton {
                objectName: "advanceTableDetermine"
                filled: true
                text: qsTrId("queRen")
                onClicked: view.logic.determine(view.dialogItem, view.isFromQuickMeal)
            }
        }
    }
}
