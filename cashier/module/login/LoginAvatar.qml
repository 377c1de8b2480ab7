import QtQuick

// The avatar of a remembered user: a head and shoulders drawn in the card's blue (the avatar
// picture is not shipped with the program).
Rectangle {
    id: avatar

    property color tint: "#2F6BFF"

    radius: width / 2
    color: "#DDE6FF"
    clip: true

    Rectangle {
        width: avatar.width * 0.36
        height: width
        radius: width / 2
        color: avatar.tint
        anchors.horizontalCenter: parent.horizontalCenter
        y: avatar.height * 0.2
    }
    Rectangle {
        width: avatar.width * 0.66
        height: width
        radius: width / 2
        color: avatar.tint
        anchors.horizontalCenter: parent.horizontalCenter
        y: avatar.height * 0.62
    }
}
