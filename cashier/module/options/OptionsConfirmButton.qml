import QtQuick
import Cashier.Kit
import Cashier.Options

// The blue "determine" button at the bottom of the option bodies.
Rectangle {
    id: button
    property string caption: qsTrId("determine")
    readonly property real u: ScreenScale.factor
    signal tapped()

    width: 220 * u
    radius: 4 * u
    color: Theme.accent
    AppText {
        anchors.centerIn: parent
        text: button.caption
        font.pixelSize: 15 * button.u
        color: Theme.white
    }
    MouseArea {
        anchors.fill: parent
        onClicked: button.tapped()
    }
}
