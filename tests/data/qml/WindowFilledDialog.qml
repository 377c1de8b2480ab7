import QtQuick
// A dialog view as wide and as high as the window: it leaves a toast no free place beside it.
Rectangle {
    objectName: "windowFilledDialog"
    width: 1920
    height: 1080
    color: "white"
}
