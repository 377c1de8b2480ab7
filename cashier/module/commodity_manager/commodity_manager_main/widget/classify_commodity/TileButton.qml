import QtQuick
import Cashier.Kit

// A filled button of a goods tile; a name longer than the button takes a second line between its
// words (`needed` is the height that shows it whole).
Rectangle {
    id: button
    property string text: ""
    property color fill: Theme.accent
    readonly property real needed: label.implicitHeight + 4 * ScreenScale.factor
    signal clicked()
    height: parent ? parent.height : 0
    radius: 4 * ScreenScale.factor
    color: fill
    AppText {
        id: label
        anchors.fill: parent
        anchors.leftMargin: ScreenScale.factor
        anchors.rightMargin: ScreenScale.factor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: button.text
        color: Theme.white
        font.pixelSize: 12 * ScreenScale.factor
        wrapMode: Text.WordWrap
    }
    MouseArea {
        anchors.fill: parent
        onClicked: button.clicked()
    }
}
