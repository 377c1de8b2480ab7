import QtQuick
import Cashier.Kit

// The switch of the set-meal group editor; a tap reports, the caller sets the value.
Item {
    id: sw
    property bool value: false
    signal tapped()

    implicitWidth: ScreenScale.w(44)
    implicitHeight: ScreenScale.w(22)

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: sw.value ? Theme.positive : Theme.borderStrong
        Rectangle {
            width: parent.height - 4
            height: width
            radius: width / 2
            anchors.verticalCenter: parent.verticalCenter
            x: sw.value ? parent.width - width - 2 : 2
            color: Theme.white
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: sw.tapped()
    }
}
