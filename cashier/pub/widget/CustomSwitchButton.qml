import QtQuick
import Cashier

// The picture switch: on and off faces with an optional small white text, at the left with two
// spaces in front when on, at the right with two spaces behind when off. The caller decides the
// new value. The faces are drawn (the program ships no switch pictures).
Item {
    id: sw
    property bool value: false
    property string text: ""
    signal tapped()

    implicitWidth: ScreenScale.w(40)
    implicitHeight: ScreenScale.w(20)

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: sw.value ? "#1990FF" : "#C9CDD4"
        Rectangle {
            width: parent.height - 4
            height: width
            radius: width / 2
            anchors.verticalCenter: parent.verticalCenter
            x: sw.value ? parent.width - width - 2 : 2
            color: "#FFFFFF"
        }
    }
    Text {
        objectName: "switchText"
        visible: sw.text.length > 0
        anchors.fill: parent
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: sw.value ? Text.AlignLeft : Text.AlignRight
        text: sw.value ? "  " + sw.text : sw.text + "  "
        font.family: "Noto Sans CJK SC"
        font.pixelSize: sw.height * 0.45
        color: "#FFFFFF"
    }
    MouseArea {
        anchors.fill: parent
        onClicked: sw.tapped()
    }
}
