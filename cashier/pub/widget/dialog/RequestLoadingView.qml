import QtQuick
import QtQuick.Controls
import Cashier.Kit

// The request spinner, at its own size in the middle of the screen.
Item {
    id: root
    objectName: "requestLoading"
    property int size: 50
    implicitWidth: size
    implicitHeight: size
    BusyIndicator {
        objectName: "requestLoadingSpinner"
        anchors.fill: parent
        running: true
    }
}
