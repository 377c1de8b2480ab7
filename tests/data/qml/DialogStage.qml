import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
// A plain stage for dialog tests and screenshots: a grey page, the navigator's dialogs drawn by
// their hosts, and the overlay layer, without the program's own pages. A flow test may put one
// screen under the dialogs with `pageSource`, so its taps open dialogs in the same window.
Item {
    id: stage
    objectName: "dialogStage"
    property alias pageSource: page.source
    // As the program's root view: a right-to-left interface language mirrors what the stage draws.
    LayoutMirroring.enabled: MessagesController.rightToLeft
    LayoutMirroring.childrenInherit: true
    Rectangle { anchors.fill: parent; color: "#F5F6F7" }
    Loader {
        id: page
        anchors.fill: parent
    }
    Repeater {
        model: Navigator
        delegate: Loader {
            id: entry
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
                // Qualified by id: inside a function "arguments" is the function's own.
                if (entry.dialog)
                    setSource("qrc:/Cashier/Kit/pub/widget/dialog/DialogRouteHost.qml",
                              { entryId: entry.entryId, contentSource: entry.source,
                                contentProperties: entry.arguments, presentation: entry.presentation })
            }
        }
    }
    OverlayLayer {
        anchors.fill: parent
        z: 50000
    }
}
