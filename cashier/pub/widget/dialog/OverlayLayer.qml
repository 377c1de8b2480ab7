import QtQuick
import Cashier.Kit

// The root view's layer above every route: the overlay dialogs (placed on the screen, or against
// their target) and the toast. When it is up, toasts, the request spinner and the request
// pipeline's dialogs draw through it.
Item {
    id: overlayLayer
    objectName: "overlayLayer"

    onWidthChanged: Dialogs.setRootSize(width, height)
    onHeightChanged: Dialogs.setRootSize(width, height)
    Component.onCompleted: {
        Dialogs.setRootSize(width, height)
        Dialogs.attachRootView()
    }
    Component.onDestruction: Dialogs.detachRootView()

    Repeater {
        model: Overlays
        delegate: Item {
            id: host
            required property int index
            required property int overlayId
            required property url source
            required property var properties
            required property string tag
            required property bool attached
            required property int alignment
            required property rect target
            required property bool passThrough
            required property string maskColor
            required property bool maskDismissible
            required property bool card
            readonly property int dialogHandle: overlayId
            readonly property string dialogLayer: "overlay"

            objectName: "overlay:" + overlayId
            width: overlayLayer.width
            height: overlayLayer.height
            z: index

            Rectangle {
                objectName: "overlayMask"
                anchors.fill: parent
                color: host.maskColor
                MouseArea {
                    anchors.fill: parent
                    onPressed: (mouse) => {
                        // Touches outside pass through to the page below; the tap still closes.
                        if (host.passThrough) {
                            mouse.accepted = false
                            const id = host.overlayId
                            Qt.callLater(() => Overlays.maskTapped(id))
                        }
                    }
                    onClicked: {
                        const id = host.overlayId
                        Qt.callLater(() => Overlays.maskTapped(id))
                    }
                }
                // As a dialog's barrier does: a tap on the overlay that no item takes stays off the
                // page's tap handlers, unless the overlay lets touches through.
                TapHandler {
                    enabled: !host.passThrough
                    gesturePolicy: TapHandler.WithinBounds
                    grabPermissions: PointerHandler.TakeOverForbidden
                }
            }
            Rectangle {
                id: frame
                objectName: "overlayFrame"
                width: content.width
                height: content.height
                readonly property point at: host.attached
                    ? Overlays.attachedPosition(host.target, Qt.size(width, height), host.alignment, Qt.size(overlayLayer.width, overlayLayer.height))
                    : Overlays.screenPosition(Qt.size(width, height), host.alignment, Qt.size(overlayLayer.width, overlayLayer.height))
                x: at.x
                y: at.y
                radius: host.card ? ScreenScale.w(8) : 0
                color: host.card ? Theme.white : Theme.transparent
                MouseArea { anchors.fill: parent }
                Loader {
                    id: content
                    objectName: "overlayContent"
                    Component.onCompleted: setSource(host.source, host.properties)
                }
            }
        }
    }

    // The toast: one short text, centred unless placed at the top or bottom (20 logical pixels from
    // the edge), faded in and out.
    Rectangle {
        id: toast
        objectName: "toast"
        z: 100000
        anchors.horizontalCenter: parent.horizontalCenter
        y: Toasts.align === 1 ? 20 + Toasts.offset
           : Toasts.align === 2 ? overlayLayer.height - height - 20 + Toasts.offset
           : (overlayLayer.height - height) / 2 + Toasts.offset
        radius: ScreenScale.w(6)
        color: Theme.black80
        width: Math.min(toastText.implicitWidth + ScreenScale.w(32), overlayLayer.width * 0.8)
        height: toastText.implicitHeight + ScreenScale.w(16)
        opacity: Toasts.visible ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        Text {
            id: toastText
            objectName: "toastText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, overlayLayer.width * 0.8 - ScreenScale.w(32))
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.white
            font.pixelSize: ScreenScale.w(16)
            text: Toasts.text
        }
    }
}
