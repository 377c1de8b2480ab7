import QtQuick

// Stand-in until the real view lands.
Rectangle {
    property Component centerView
    property bool showBack
    signal backClicked()
    color: "#FFFFFF"
}
