import QtQuick
import Cashier.Kit

// The on/off switch with its text in the track. It does not flip itself: a tap reports the
// opposite of the value, and it shows whatever value its caller passes next.
Item {
    id: sw
    property bool value: false
    signal changed(bool value)

    implicitWidth: ScreenScale.w(56)
    implicitHeight: ScreenScale.w(26)

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: sw.value ? Theme.accentBright : Theme.borderStrong
    }
    AppText {
        objectName: "switchText"
        anchors.verticalCenter: parent.verticalCenter
        x: sw.value ? sw.height * 0.35 : sw.width - width - sw.height * 0.35
        text: sw.value ? qsTrId("switchOn") : qsTrId("switchOff")
        font.pixelSize: sw.height * 0.46
        color: Theme.white
    }
    Rectangle {
        objectName: "switchKnob"
        readonly property real d: sw.height * 0.6
        width: d
        height: d
        radius: d / 2
        anchors.verticalCenter: parent.verticalCenter
        x: sw.value ? sw.width - d - (sw.height - d) / 2 : (sw.height - d) / 2
        color: Theme.white
    }
    MouseArea {
        anchors.fill: parent
        onClicked: sw.changed(!sw.value)
    }
}
