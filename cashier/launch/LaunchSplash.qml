import QtQuick

// The first stage's splash: the look of the splash page (white, its text in the middle) until
// the main window has drawn its own.
Window {
    property alias text: splashText.text

    objectName: "launchSplash"
    color: "white"
    flags: Qt.Window | Qt.FramelessWindowHint
    // Only the main window ends the program; the splash is hidden once that window has drawn.
    onClosing: (close) => close.accepted = false

    Text {
        id: splashText
        objectName: "launchSplashText"
        anchors.centerIn: parent
        font.pointSize: 16
    }
}
