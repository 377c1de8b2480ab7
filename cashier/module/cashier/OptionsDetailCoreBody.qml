import QtQuick

// Stand-in until the real view lands.
Rectangle {
    property string tag
    color: "#F5F6F7"
}
