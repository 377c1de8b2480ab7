import QtQuick

// Stand-in until the real view lands.
Rectangle {
    color: "#F3F7F8"
}
