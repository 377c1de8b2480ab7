import QtQuick
import Cashier

// A plain stage for dialog tests and screenshots: a grey page, the navigator's dialogs drawn by
// their hosts, and the overlay layer, without the program's own pages.
Item {
    id: stage
    objectName: "dialogStage"
    Rectangle { anchors.fill: parent; color: "#F5F6F7" }
    Repeater {
        model: Navigator
        delegate: Loader {
            required property int index
            required property int entryId
            required property url source
            required property var arguments
            required property bool dialog
            required property var presentation
            objectName: dialog ? "dialog:" + entryId : "page:" + entryId
            width: stage.width
            height: stage.height
            z: index
            Component.onCompleted: {
                if (dialog)
                    setSource("qrc:/Cashier/pub/widget/dialog/DialogRouteHost.qml",
                              { entryId: entryId, contentSource: source, contentProperties: arguments,
                                presentation: presentation })
            }
        }
    }
    OverlayLayer {
        anchors.fill: parent
        z: 50000
    }
}
