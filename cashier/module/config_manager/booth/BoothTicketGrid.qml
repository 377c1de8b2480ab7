import QtQuick
import Cashier.Kit

// A stall's ticket templates in a bordered box: the group's title in bold, then one cell per
// template in `columns` columns: the template's name and, at its right end, the print-copies
// menu. A chosen count is reported through `copiesChosen`; other taps on a cell do nothing.
// Nothing is drawn, and no room taken, when there are no templates.
Rectangle {
    id: box
    // The templates: maps with "ticketId", "ticketName", "printNum" and the copies label
    // "copiesText" (empty when the count was never set).
    property var templates: []
    property string title: ""
    property int columns: 2
    // The box's height when fixed (0: as high as its cells).
    property real fixedHeight: 0
    signal copiesChosen(int index, int copies)

    visible: !!templates && templates.length > 0
    clip: true
    height: !visible ? 0 : fixedHeight > 0 ? fixedHeight : content.implicitHeight + ScreenScale.w(24)
    radius: ScreenScale.w(6)
    color: Theme.white
    border.width: 1
    border.color: Theme.borderLight

    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(12) }
        spacing: ScreenScale.w(8)
        AppText {
            objectName: box.objectName + "Title"
            width: parent.width
            text: box.title
            elide: Text.ElideRight
            size: 15
            font.bold: true
            color: Theme.textPrimary
        }
        Grid {
            id: grid
            width: parent.width
            columns: box.columns
            columnSpacing: ScreenScale.w(24)
            readonly property real cellWidth: (width - columnSpacing * (columns - 1)) / columns
            Repeater {
                model: box.templates
                delegate: Item {
                    id: cell
                    required property var modelData
                    required property int index
                    objectName: box.objectName + "Cell_" + index
                    width: grid.cellWidth
                    height: ScreenScale.w(40)
                    AppText {
                        objectName: box.objectName + "Name_" + cell.index
                        anchors { left: parent.left; right: copies.left; rightMargin: ScreenScale.w(8)
                                  verticalCenter: parent.verticalCenter }
                        text: cell.modelData.ticketName ? cell.modelData.ticketName : ""
                        elide: Text.ElideRight
                        size: AppText.Body
                        color: Theme.textPrimary
                    }
                    CustomPopupMenuButton {
                        id: copies
                        objectName: box.objectName + "Copies_" + cell.index
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        currentText: cell.modelData.copiesText !== undefined ? cell.modelData.copiesText : ""
                        copiesAction: function(n) { box.copiesChosen(cell.index, n) }
                    }
                    Rectangle {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: 1
                        color: Theme.divider
                    }
                }
            }
        }
    }
}
