import QtQuick
import Cashier.Kit

// The picture switch: on and off faces with an optional small white text, at the left with two
// spaces in front when on, at the right with two spaces behind when off. The caller decides the
// new value.
Item {
    id: sw
    property bool value: false
    property string text: ""
    signal tapped()

    implicitWidth: ScreenScale.w(40)
    implicitHeight: ScreenScale.w(20)

    AppIcon {
        anchors.fill: parent
        name: sw.value ? "assets/images/switch_check_button.png" : "assets/images/switch_uncheck_button.png"
        Rectangle {
            width: parent.height - 4
            height: width
            radius: width / 2
            anchors.verticalCenter: parent.verticalCenter
            x: sw.value ? parent.width - width - 2 : 2
            color: Theme.white
        }
    }
    AppText {
        objectName: "switchText"
        visible: sw.text.length > 0
        anchors.fill: parent
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: sw.value ? Text.AlignLeft : Text.AlignRight
        text: sw.value ? "  " + sw.text : sw.text + "  "
        font.pixelSize: sw.height * 0.45
        color: Theme.white
    }
    MouseArea {
        anchors.fill: parent
        onClicked: sw.tapped()
    }
}
