import QtQuick
import Cashier.Kit

// A filled button of a goods tile.
Rectangle {
    id: button
    property string text: ""
    property color fill: Theme.accent
    signal clicked()
    height: parent ? parent.height : 0
    radius: 4 * ScreenScale.factor
    color: fill
    AppText {
        anchors.fill: parent
        anchors.leftMargin: 2 * ScreenScale.factor
        anchors.rightMargin: 2 * ScreenScale.factor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: button.text
        color: Theme.white
        font.pixelSize: 12 * ScreenScale.factor
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    MouseArea {
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
