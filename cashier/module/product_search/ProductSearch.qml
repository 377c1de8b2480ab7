import QtQuick

// Stand-in until the real view lands.
Rectangle {
    color: "#F5F6F7"
}
