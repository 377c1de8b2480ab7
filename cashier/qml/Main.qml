import QtQuick
import QtQuick.Window
import Cashier.Kit
import Cashier

// The main window. The start-up code sets it up (size, placement, no system title bar, maximised,
// fixed size, closing intercepted) once the platform has it ready.
Window {
    id: root
    objectName: "mainWindow"
    width: 1280
    height: 720
    color: Theme.transparent
    title: ""

    MyApp {
        anchors.fill: parent
    }
}
