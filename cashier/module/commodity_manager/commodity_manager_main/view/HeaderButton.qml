import QtQuick
import Cashier.Kit

// A text button of the page's header row.
AppText {
    id: button
    signal clicked()
    color: Theme.accent
    font.pixelSize: 15 * ScreenScale.factor
    maximumLineCount: 1
    MouseArea {
        anchors.fill: parent
        anchors.margins: -6 * ScreenScale.factor
        onClicked: button.clicked()
    }
}
