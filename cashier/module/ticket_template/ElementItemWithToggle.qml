import QtQuick
import Cashier.Kit

// A caption with a switch; a change hands the new value to `toggled`.
Item {
    id: row
    required property string caption
    property bool value: false
    signal toggled(bool on)
    implicitHeight: ScreenScale.w(44)
    Text {
        anchors { left: parent.left; verticalCenter: parent.verticalCenter }
        text: row.caption
        font.pixelSize: ScreenScale.w(15)
        color: Theme.textPrimary
    }
    Rectangle {
        id: track
        objectName: row.objectName + "_switch"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: ScreenScale.w(48); height: ScreenScale.w(26)
        radius: height / 2
        color: row.value ? Theme.accentInk : Theme.borderSeparator
        Behavior on color { ColorAnimation { duration: 400 } }
        Rectangle {
            width: parent.height - 4; height: width; radius: width / 2
            y: 2
            x: row.value ? parent.width - width - 2 : 2
            color: Theme.white
            Behavior on x { NumberAnimation { duration: 400 } }
        }
        TapHandler { onTapped: row.toggled(!row.value) }
    }
}
