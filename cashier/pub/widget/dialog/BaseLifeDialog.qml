import QtQuick
import Cashier.Kit

// A dialog that must not pile up (DialogController): its view in a raised white card. The
// controller hears when it starts and when it is torn down.
Rectangle {
    id: root
    objectName: "baseLifeDialog"
    property url contentSource
    property var contentProperties: ({})
    implicitWidth: content.width
    implicitHeight: content.height
    radius: ScreenScale.w(8)
    color: Theme.white
    Loader {
        id: content
        Component.onCompleted: setSource(root.contentSource, root.contentProperties)
    }
}
