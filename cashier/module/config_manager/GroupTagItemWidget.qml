import QtQuick
import Cashier.Kit

// The chips of a choice of at most four options, in one row, 12 apart.
Row {
    id: chips
    property var options: []
    property string selected: ""
    property string namePrefix: "groupTag"
    signal chosen(string text)
    spacing: ScreenScale.w(12)
    layoutDirection: Qt.LeftToRight
    Repeater {
        model: chips.options
        delegate: GroupTagChip {
            required property string modelData
            required property int index
            objectName: chips.namePrefix + "_" + index
            text: modelData
            marked: modelData === chips.selected
            onTapped: chips.chosen(modelData)
        }
    }
}
