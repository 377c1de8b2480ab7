import QtQuick
// A dialog view whose card reacts to a tap through a tap handler, as the printer lists' cards do.
Rectangle {
    width: 400
    height: 240
    color: "white"
    Rectangle {
        objectName: "tapCard"
        property int taps: 0
        anchors.centerIn: parent
        width: 200
        height: 80
        color: "#E8F0FE"
        TapHandler { onTapped: parent.taps++ }
    }
}
