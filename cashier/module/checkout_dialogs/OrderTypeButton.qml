import QtQuick
import Cashier.CheckoutDialogs
import Cashier.Kit

// One order way: light blue with a blue frame and label when chosen, white with a grey frame
// otherwise; the whole box takes the tap.
Rectangle {
    id: button
    property string text: ""
    property bool selected: false
    property int alignment: Text.AlignHCenter
    signal tapped()

    implicitHeight: ScreenScale.w(44)
    radius: ScreenScale.w(4)
    color: selected ? "#EAF3FF" : "white"
    border.width: 1
    border.color: selected ? "#1678F2" : "#D7D9DB"
    Text {
        anchors { fill: parent; leftMargin: ScreenScale.w(6); rightMargin: ScreenScale.w(6) }
        horizontalAlignment: button.alignment
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        text: button.text
        font.pixelSize: ScreenScale.w(13)
        color: button.selected ? "#1678F2" : "#333333"
    }
    MouseArea { anchors.fill: parent; onClicked: button.tapped() }
}
