import QtQuick
import QtQuick.Controls
import Cashier.Kit

// A dialog route as the root view draws it: its barrier (a tap closes the dialog only when the
// dialog allows it) and its view, centred (in the standard raised card when asked) or sliding in
// from the bottom as a sheet. Views inside find their dialog through dialogHandle.
Item {
    id: root
    property int entryId: 0
    property url contentSource
    property var contentProperties: ({})
    property var presentation: ({})
    readonly property int dialogHandle: entryId
    readonly property string dialogLayer: "route"
    readonly property bool sheet: presentation.kind === "sheet"
    readonly property bool card: presentation.card === true
    // The dialog's view failed to build (the root view then shows its error view).
    readonly property bool contentFailed: content.status === Loader.Error

    // Esc and the back key lead back out of the dialog by its rule. The focus sits in the view's
    // loader below; the keys it leaves come up here.
    DialogBackRule {
        id: backRule
        view: content.item
        popups: root.Overlay.overlay
        tapOutsideCloses: root.presentation.barrierDismissible === true
        onCloseRequested: Navigator.closeDialog(root.entryId)
    }
    function backRequested() { backRule.backRequested() }
    // Where the dialog's own card or sheet lies in the host, so that a toast can keep clear of it.
    readonly property rect contentRect: Qt.rect(frame.x, frame.y, frame.width, frame.height)
    // Where a toast may lie over the dialog when no place beside it is free.
    readonly property rect toastBand: Dialogs.toastBand(content.item ? content.item.toastBand : undefined, contentRect)
    Keys.onEscapePressed: backRequested()
    Keys.onBackPressed: backRequested()

    Rectangle {
        id: barrier
        objectName: "dialogBarrier"
        anchors.fill: parent
        color: root.presentation.barrierColor ? root.presentation.barrierColor : Theme.black40
        MouseArea {
            anchors.fill: parent
            onClicked: {
                if (root.presentation.barrierDismissible === true)
                    Navigator.closeDialog(root.entryId)
            }
        }
        // An accepted press still reaches the tap handlers of the page behind (they watch it
        // passively), so a tap on a dialog's card that no item takes would also tap the page. The
        // barrier takes such a press for itself; one that an item took keeps its grab.
        TapHandler {
            gesturePolicy: TapHandler.WithinBounds
            grabPermissions: PointerHandler.TakeOverForbidden
        }
    }

    Rectangle {
        id: frame
        objectName: "dialogFrame"
        width: root.sheet ? root.width : content.width
        height: content.height
        x: root.sheet ? 0 : Math.round((root.width - width) / 2)
        // A sheet slides in from the bottom edge: the shown share of its height goes from 0 to 1.
        property real slide: root.sheet ? 0 : 1
        y: root.sheet ? root.height - height * slide : Math.round((root.height - height) / 2)
        radius: root.card ? ScreenScale.w(8) : 0
        color: root.card || root.sheet ? Theme.white : Theme.transparent
        border.color: root.card ? Theme.black10 : Theme.transparent
        // Taps on the card never reach the barrier.
        MouseArea { anchors.fill: parent }
        Loader {
            id: content
            objectName: "dialogContent"
            width: root.sheet ? root.width : undefined
            // A loader is a focus scope: the view's own focus item gets the keys.
            focus: true
            // With the focus on the loader itself (a view without a focus item of its own), the
            // view still hears Esc and the back key first (a way back of its own); what it leaves
            // of them goes to the dialog's rule.
            Keys.forwardTo: item ? [item] : []
            Component.onCompleted: setSource(root.contentSource, root.contentProperties)
        }
        NumberAnimation on slide {
            running: root.sheet
            from: 0
            to: 1
            duration: 200
            easing.type: Easing.OutCubic
        }
    }
}
