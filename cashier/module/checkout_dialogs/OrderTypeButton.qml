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
    color: selected ? Theme.tileSelectedFill : Theme.white
    border.width: 1
    border.color: selected ? Theme.brandBlue : Theme.borderInput
    Text {
        anchors { fill: parent; leftMargin: ScreenScale.w(6); rightMargin: ScreenScale.w(6) }
        horizontalAlignment: button.alignment
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        text: button.text
        font.pixelSize: ScreenScale.w(13)
        color: button.selected ? Theme.brandBlue : Theme.textPrimary
    }
    MouseArea { anchors.fill: parent; onClicked: button.tapped() }
}
