import QtQuick
import Cashier.Kit

// A framed box of a stall editor showing one line of text, cut with an ellipsis, and a drop
// arrow; a tap reports `tapped` (the multi-select dialogs open from it). `hint` greys the text.
Rectangle {
    id: box
    property string text: ""
    property bool hint: false
    signal tapped()

    anchors.fill: parent
    radius: ScreenScale.w(4)
    color: Theme.white
    border.width: 1
    border.color: Theme.borderLight

    AppText {
        objectName: box.objectName + "Text"
        anchors { left: parent.left; leftMargin: ScreenScale.w(10); right: arrow.left; rightMargin: ScreenScale.w(6)
                  verticalCenter: parent.verticalCenter }
        text: box.text
        elide: Text.ElideRight
        maximumLineCount: 1
        size: AppText.Body
        color: box.hint ? Theme.textHint : Theme.textPrimary
    }
    Text {
        id: arrow
        anchors { right: parent.right; rightMargin: ScreenScale.w(10); verticalCenter: parent.verticalCenter }
        text: "▾"
        font.pixelSize: ScreenScale.w(14)
        color: Theme.textHint
    }
    MouseArea { anchors.fill: parent; onClicked: box.tapped() }
}
