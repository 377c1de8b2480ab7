import QtQuick
import QtQml.Models
import QtQuick.Controls
import Cashier.Kit

// The root view's layer above every route: the overlay dialogs (placed on the screen, or against
// their target) and the toast. When it is up, toasts, the request spinner and the request
// pipeline's dialogs draw through it.
Item {
    id: overlayLayer
    objectName: "overlayLayer"

    // Where the overlay dialogs are drawn: this layer, or the root view's item that holds the
    // routes (of this layer's size and place), so that an overlay lies just above the route that
    // was on top when it opened and a dialog route opened after it covers it.
    property Item stage: overlayLayer
    // What a toast must not cover besides the overlays: the rectangles of the dialogs drawn below
    // this layer (in this layer's coordinates).
    property var keepClear: []
    // The topmost dialog drawn below this layer, { z, band } (band: where a toast may lie over it,
    // in this layer's coordinates), or null.
    property var topDialog: null
    // The page drawn below this layer when no dialog covers it (null while it slides in): a toast
    // over it keeps clear of its texts, pictures and controls.
    property Item page: null
    // The topmost overlay (its host), or null: the root view hands it the keys when it lies above
    // the top route.
    readonly property Item topOverlay: {
        let top = null
        for (let i = 0; i < overlays.count; ++i) {
            const host = overlays.objectAt(i)
            if (host && (top === null || host.z >= top.z))
                top = host
        }
        return top
    }

    onWidthChanged: Dialogs.setRootSize(width, height)
    onHeightChanged: Dialogs.setRootSize(width, height)
    Component.onCompleted: {
        Dialogs.setRootSize(width, height)
        Dialogs.attachRootView()
    }
    Component.onDestruction: Dialogs.detachRootView()

    Instantiator {
        id: overlays
        model: Overlays
        delegate: FocusScope {
            id: host
            parent: overlayLayer.stage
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
            required property int openedOver
            readonly property int dialogHandle: overlayId
            readonly property string dialogLayer: "overlay"
            // Where the overlay's card lies, so that a toast can keep clear of it.
            readonly property rect contentRect: Qt.rect(frame.x, frame.y, frame.width, frame.height)
            readonly property rect toastBand: Dialogs.toastBand(content.item ? content.item.toastBand : undefined, contentRect)

            objectName: "overlay:" + overlayId
            width: overlayLayer.width
            height: overlayLayer.height
            // Overlays among themselves in the order they opened; on the root view's stage, just
            // above the route they opened over (never below the top page).
            z: {
                if (overlayLayer.stage === overlayLayer)
                    return index
                Navigator.depth // the level follows every change of the stack
                return Navigator.levelAbove(openedOver) + 0.5 + index / 1000
            }

            // The overlay takes the keys while it is open; Esc and the back key lead back out
            // of it by the dialogs' rule.
            Component.onCompleted: forceActiveFocus()
            DialogBackRule {
                id: backRule
                view: content.item
                popups: host.Overlay.overlay
                tapOutsideCloses: host.maskDismissible
                onCloseRequested: Overlays.close(host.overlayId)
            }
            Keys.onEscapePressed: backRule.backRequested()
            Keys.onBackPressed: backRule.backRequested()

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
                    focus: true
                    // As a dialog route's loader: the view hears the keys first, the rule the rest.
                    Keys.forwardTo: item ? [item] : []
                    Component.onCompleted: setSource(host.source, host.properties)
                }
            }
        }
    }

    // The toast: one short text, centred unless placed at the top or bottom (20 logical pixels from
    // the edge), faded in and out. It answers a tap, so it shows at once: where its place would
    // cover an open dialog's card, it stands just below the lowest or above the highest card in
    // its way, else in a free band beside the cards at its own height; where none leaves room, it
    // lies over the topmost dialog's least needed area, its title band (a view may name another, `toastBand`, in its own coordinates), clear of the
    // close mark in its corner and of the buttons and text the cashier reads. Over a page that no
    // card covers, it stands at the free place of the page nearest to its own.
    function clearRects() {
        const out = []
        for (let i = 0; i < overlayLayer.keepClear.length; ++i)
            out.push(overlayLayer.keepClear[i])
        for (let j = 0; j < overlays.count; ++j) {
            const host = overlays.objectAt(j)
            if (host)
                out.push(host.contentRect)
        }
        return out
    }
    // The band of the topmost dialog the toast may lie over, or an empty rectangle.
    function topBand() {
        let top = overlayLayer.topDialog
        for (let j = 0; j < overlays.count; ++j) {
            const host = overlays.objectAt(j)
            if (host && host.contentRect.width > 0 && (top === null || host.z >= top.z))
                top = { z: host.z, band: host.toastBand }
        }
        return top === null ? Qt.rect(0, 0, 0, 0) : top.band
    }
    // The toast's top edge where it leaves every card uncovered, or -1 where no place does.
    function toastTop(wanted, toastWidth, toastHeight) {
        const margin = 20
        const gap = ScreenScale.w(12)
        const left = (overlayLayer.width - toastWidth) / 2
        const rects = clearRects().filter(r => r.width > 0 && r.height > 0)
        const free = (top) => top >= 0 && top + toastHeight <= overlayLayer.height
            && rects.every(r => top >= r.y + r.height || top + toastHeight <= r.y
                                || left >= r.x + r.width || left + toastWidth <= r.x)
        if (free(wanted))
            return wanted
        const below = rects.map(r => r.y + r.height + gap).filter(t => t + toastHeight <= overlayLayer.height - margin)
        const above = rects.map(r => r.y - gap - toastHeight).filter(t => t >= margin)
        const candidates = below.concat(above).filter(free)
        if (candidates.length === 0)
            return -1
        // The free place nearest to the wanted one.
        return candidates.reduce((best, t) => Math.abs(t - wanted) < Math.abs(best - wanted) ? t : best)
    }
    // Where no place above or below is free: the left edge of the toast in the widest band beside
    // the cards that holds it at the wanted height, or -1 where none does.
    function sideLeft(wanted, toastWidth, toastHeight) {
        const gap = ScreenScale.w(12)
        const rects = clearRects().filter(r => r.width > 0 && r.height > 0)
        if (wanted < 0 || wanted + toastHeight > overlayLayer.height)
            return -1
        const edges = [0, overlayLayer.width]
        for (const r of rects)
            edges.push(r.x, r.x + r.width)
        edges.sort((a, b) => a - b)
        let best = null
        for (let k = 0; k + 1 < edges.length; ++k) {
            const room = edges[k + 1] - edges[k]
            const left = edges[k] + (room - toastWidth) / 2
            const clear = rects.every(r => wanted >= r.y + r.height || wanted + toastHeight <= r.y
                                          || left >= r.x + r.width || left + toastWidth <= r.x)
            // A band a little wider than the toast holds it: the edge and the card stay in sight.
            if (room >= toastWidth + gap && left >= 0 && left + toastWidth <= overlayLayer.width && clear
                    && (best === null || room > best.room))
                best = { room: room, left: left }
        }
        return best === null ? -1 : Math.round(best.left)
    }
    Rectangle {
        id: toast
        objectName: "toast"
        z: 100000
        readonly property real wantedTop: Toasts.align === 1 ? 20 + Toasts.offset
           : Toasts.align === 2 ? overlayLayer.height - naturalHeight - 20 + Toasts.offset
           : (overlayLayer.height - naturalHeight) / 2 + Toasts.offset
        // Its size on one line (at most 80% of the screen wide): where it may stand is decided by
        // it, so that the narrower toast over a band never moves it elsewhere.
        readonly property real naturalWidth: Math.min(toastText.implicitWidth + ScreenScale.w(32), overlayLayer.width * 0.8)
        readonly property real naturalHeight: naturalText.implicitHeight + ScreenScale.w(16)
        readonly property real freeTop: Toasts.visible ? overlayLayer.toastTop(wantedTop, naturalWidth, naturalHeight) : wantedTop
        // No card in its way: the page's free place nearest to its own, or (-1, -1) where the page
        // leaves none. Found as it shows, for another text or page, and again whenever the page
        // changes under it (a list that arrives, a row that grows) and covers its place.
        readonly property bool pageOnly: Toasts.visible && overlayLayer.page !== null
                                         && overlayLayer.clearRects().every(r => r.width <= 0 || r.height <= 0)
        readonly property rect pageWanted: Qt.rect((overlayLayer.width - naturalWidth) / 2, wantedTop, naturalWidth, naturalHeight)
        property point pagePlace: Qt.point(-1, -1)
        readonly property bool overPage: pagePlace.x >= 0
        function placeOverPage(keep) {
            const found = !pageOnly ? Qt.point(-1, -1)
                : Dialogs.pageToastPlace(overlayLayer.page, pageWanted, 20,
                                         keep && overPage ? Qt.rect(pagePlace.x, pagePlace.y, naturalWidth, naturalHeight) : Qt.rect(0, 0, 0, 0))
            if (found.x !== pagePlace.x || found.y !== pagePlace.y)
                pagePlace = found
        }
        onPageOnlyChanged: placeOverPage(false)
        onPageWantedChanged: placeOverPage(false)
        Connections {
            target: overlayLayer
            function onPageChanged() { toast.placeOverPage(false) }
        }
        Connections {
            target: toast.Window.window
            enabled: toast.pageOnly
            // Once the frame's layout has run: a list's new rows are placed by then.
            function onAfterAnimating() { Qt.callLater(toast.placeOverPage, true) }
        }
        // No place above or below the cards: a band beside them, at its own height.
        readonly property real besideLeft: Toasts.visible && freeTop < 0 ? overlayLayer.sideLeft(wantedTop, naturalWidth, naturalHeight) : -1
        readonly property bool beside: besideLeft >= 0
        // No place beside the cards either: over the topmost dialog's band, as wide as it lets it.
        readonly property bool overBand: freeTop < 0 && !beside
        readonly property rect band: overBand ? overlayLayer.topBand() : Qt.rect(0, 0, 0, 0)
        readonly property real widest: overBand && band.width > 0 ? band.width : overlayLayer.width * 0.8
        readonly property point place: Qt.point(
            overPage ? Math.round(pagePlace.x)
           : beside ? besideLeft
           : overBand && band.width > 0 ? Math.round(band.x + (band.width - width) / 2) : Math.round((overlayLayer.width - width) / 2),
            overPage ? Math.round(pagePlace.y)
           : beside ? Math.round(wantedTop)
           : !overBand ? freeTop
           : band.height > 0 ? Math.max(0, Math.min(overlayLayer.height - height, Math.round(band.y + Math.max(0, (band.height - height) / 2))))
           : Math.max(0, wantedTop))
        // Where it shows, kept while it fades out: it never moves on its way out.
        property point shownAt: place
        onPlaceChanged: if (Toasts.visible) shownAt = place
        Connections {
            target: Toasts
            function onChanged() {
                toast.placeOverPage(false)
                if (Toasts.visible)
                    toast.shownAt = toast.place
            }
        }
        x: shownAt.x
        y: shownAt.y
        radius: ScreenScale.w(6)
        // Over a dialog's band it hides what lies there, as dark as it looks over a white card.
        color: overBand ? Theme.white : Theme.transparent
        width: Math.min(toastText.implicitWidth + ScreenScale.w(32), widest)
        height: toastText.implicitHeight + ScreenScale.w(16)
        opacity: Toasts.visible ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 200 } }
        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            color: Theme.black80
        }
        Text {
            id: naturalText
            visible: false
            width: Math.min(implicitWidth, overlayLayer.width * 0.8 - ScreenScale.w(32))
            wrapMode: Text.Wrap
            font: toastText.font
            text: toastText.text
        }
        Text {
            id: toastText
            objectName: "toastText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, toast.widest - ScreenScale.w(32))
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.white
            font.pixelSize: ScreenScale.w(16)
            text: Toasts.text
        }
    }
}
