import QtQuick
// A dialog view as high as the window: it leaves a toast no room above or below it.
Rectangle {
    objectName: "windowHighDialog"
    width: 600
    height: 1080
    color: "white"
}
