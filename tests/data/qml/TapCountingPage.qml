import QtQuick
// A page that counts the taps its own tap handler sees.
Rectangle {
    objectName: "tapCountingPage"
    property int taps: 0
    color: "#F5F6F7"
    TapHandler { onTapped: parent.taps++ }
}
