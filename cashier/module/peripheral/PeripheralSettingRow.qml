import QtQuick
import Cashier.Kit
import Cashier.Peripheral

// One row of the serial device dialogs: a label at the left and its field.
Item {
    id: row
    property string label: ""
    default property alias field: fieldHolder.data
    width: parent ? parent.width : 0
    height: ScreenScale.w(30)

    AppText {
        id: labelText
        anchors.verticalCenter: parent.verticalCenter
        width: ScreenScale.w(124)
        text: row.label
        elide: Text.ElideRight
        size: 13
        color: Theme.textPrimary
    }
    Item {
        id: fieldHolder
        anchors { left: labelText.right; right: parent.right; verticalCenter: parent.verticalCenter }
        height: parent.height
    }
}
