import QtQuick
import QtQuick.Controls
import Cashier.Kit

// The goods groups column: one row per group, the selected one tinted with its more button, whose
// popup edits or deletes the group.
Rectangle {
    id: column
    property var logic: null
    readonly property real u: ScreenScale.factor
    // The popup's items, made when it opens (they follow the language).
    property var popupItems: []
    property int popupRow: -1

    color: Theme.white

    ListView {
        id: list
        objectName: "classifyList"
        anchors.fill: parent
        clip: true
        model: column.logic ? column.logic.groups : []
        boundsBehavior: Flickable.StopAtBounds
        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            objectName: "classifyRow_" + index
            width: ListView.view.width
            // A name of three lines makes its row taller.
            height: Math.max(65 * column.u, classifyName.implicitHeight + 16 * column.u)
            color: modelData.selected ? Theme.selectedRowLight : Theme.white

            MouseArea {
                anchors.fill: parent
                onClicked: if (column.logic) column.logic.changeSelectedPos(row.index)
            }
            Rectangle {
                visible: row.modelData.selected
                width: 4 * column.u
                height: parent.height
                color: Theme.accent
            }
            AppText {
                id: classifyName
                objectName: "classifyName"
                anchors { left: parent.left; leftMargin: 16 * column.u; right: more.left; rightMargin: 4 * column.u
                          verticalCenter: parent.verticalCenter }
                text: row.modelData.name
                color: row.modelData.selected ? Theme.accent : Theme.textPrimary
                font.pixelSize: 15 * column.u
                font.bold: row.modelData.selected
                // A long name takes more lines between its words.
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
            Item {
                id: more
                objectName: "classifyMore"
                visible: row.modelData.selected
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: visible ? 40 * column.u : 0
                height: parent.height
                AppIcon {
                    anchors.centerIn: parent
                    name: "assets/images/commodity_more_icon.png"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: column.openPopup(row.index, more)
                }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: Theme.dividerFaint
            }
        }
    }

    function openPopup(rowIndex, anchorItem) {
        if (!column.logic)
            return
        column.popupRow = rowIndex
        column.popupItems = column.logic.getPopupMenuItems()
        popup.popup(anchorItem, 0, anchorItem.height * 0.7)
    }

    Menu {
        id: popup
        objectName: "classifyPopup"
        width: 120 * column.u
        // Rows made by an Instantiator and put into the menu one by one: a Repeater inside a
        // Menu leaves the menu sized for no rows.
        Instantiator {
            model: column.popupItems
            delegate: AppMenuItem {
                required property var modelData
                objectName: "classifyPopupItem_" + modelData.value
                text: modelData.text
                height: modelData.height * column.u
                font.pixelSize: 15 * column.u
                leftPadding: 16 * column.u
                onTriggered: if (column.logic) column.logic.selectedPopupMenu(modelData.value, column.popupRow)
            }
            onObjectAdded: (index, object) => popup.insertItem(index, object)
            onObjectRemoved: (index, object) => popup.removeItem(object)
        }
    }
}
