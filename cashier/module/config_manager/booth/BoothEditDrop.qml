import QtQuick
import Cashier.Kit
import Cashier.TempGoods

// A single-choice drop-down of a stall editor over a list of texts, its closed face a framed box
// with the current text; a choice reports its position through `chosen`.
SelectedItemDropView {
    id: drop
    property string shown: ""
    signal chosen(int index)

    anchors.fill: parent
    // The check mark follows the current value (the drop-down takes its list once, at start).
    selectedList: [shown]
    onShownChanged: selectedList = [shown]
    onSelected: function(index) { drop.chosen(index) }
    child: Component {
        Rectangle {
            radius: ScreenScale.w(4)
            color: Theme.white
            border.width: 1
            border.color: Theme.borderLight
            AppText {
                objectName: drop.objectName + "Text"
                anchors { left: parent.left; leftMargin: ScreenScale.w(10); right: arrow.left; rightMargin: ScreenScale.w(6)
                          verticalCenter: parent.verticalCenter }
                text: drop.shown
                elide: Text.ElideRight
                size: AppText.Body
                color: Theme.textPrimary
            }
            Text {
                id: arrow
                anchors { right: parent.right; rightMargin: ScreenScale.w(10); verticalCenter: parent.verticalCenter }
                text: "▾"
                font.pixelSize: ScreenScale.w(14)
                color: Theme.textHint
            }
        }
    }
}
