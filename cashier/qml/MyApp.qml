import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Cashier
import Cashier.Intl
import Cashier.Kit

// The root view of the main window: draws the navigator's stack (pages and dialogs, bottom first),
// brings pages in with their transition, replaces views that fail to build by the lost-route page,
// draws the overlay layer (overlay dialogs and toasts) and keeps arrow and page keys from
// scrolling. The keyboard focus lives in the topmost thing, the top route or an overlay above it:
// Esc and the back key reach it without a click first, and lead back one step from there.
Item {
    id: app
    objectName: "myApp"

    // A right-to-left interface language (ar_SA, ug_CN) mirrors every page, dialog and overlay
    // drawn here: anchors, rows, lists and text alignment run from the right. It follows a
    // language change at once. Views whose places are not reading order (the floor plan's
    // coordinates, a ticket preview) switch it off for themselves and say why.
    LayoutMirroring.enabled: MessagesController.rightToLeft
    LayoutMirroring.childrenInherit: true
    // Popups, menus and drop-down lists are drawn in the window's overlay, which is no child of this
    // item: it mirrors with the language too, so that they read from the same side as their pages.
    function mirrorWindowOverlay() {
        const overlay = app.Window.window ? app.Window.window.Overlay.overlay : null
        if (overlay) {
            overlay.LayoutMirroring.enabled = MessagesController.rightToLeft
            overlay.LayoutMirroring.childrenInherit = true
        }
    }
    Connections {
        target: MessagesController
        function onLanguageChanged() { app.mirrorWindowOverlay() }
    }
    Window.onWindowChanged: mirrorWindowOverlay()

    // The topmost thing takes the focus on every change of the stack, and back whenever it falls
    // out of every view (a closed popup or a destroyed field gives it to the window itself): the
    // page's or dialog's own focus item gets it again, or the overlay that lies above them.
    function focusTopRoute() {
        const top = stack.itemAt(stack.count - 1)
        const overlay = overlayLayer.topOverlay
        if (overlay && (!top || overlay.z > top.z))
            overlay.forceActiveFocus()
        else if (top)
            top.takeFocus()
    }
    function focusLost() {
        const window = Window.window
        if (window === null)
            return false
        const item = window.activeFocusItem
        return item === null || item === window.contentItem
    }
    Connections {
        // (An attached Window of the Connections itself would have no window.)
        target: app.Window.window
        function onActiveFocusItemChanged() { if (app.focusLost()) Qt.callLater(app.focusTopRefresh) }
        function onActiveChanged() { if (app.focusLost()) Qt.callLater(app.focusTopRefresh) }
    }
    function focusTopRefresh() { if (app.focusLost()) app.focusTopRoute() }

    // Design units: widths scale by window width / 1080, heights by the height (at least 700) / 608.
    readonly property real widthScale: width / 1080
    readonly property real heightScale: Math.max(height, 700) / 608

    DisabledScrollAction {}

    Repeater {
        id: stack
        objectName: "routeStack"
        model: Navigator
        delegate: Item {
            id: host
            required property int index
            required property int entryId
            required property string name
            required property url source
            required property var arguments
            required property bool dialog
            required property bool pending
            required property string transition
            required property bool isTop
            required property bool isTopPage
            required property var presentation
            // The page built before the route came (the login page, during the splash's wait).
            required property var page

            objectName: dialog ? "dialog:" + entryId : "route:" + name
            width: app.width
            height: app.height
            z: index
            // Pages under the top page stay alive (they keep their state) but are not drawn, except
            // while a page above slides in over them: until it covers the window, the page it
            // leaves stays drawn beside it.
            property int coveringSlides: 0
            visible: dialog || isTopPage || slideIn.running || coveringSlides > 0
            enabled: isTop || (isTopPage && !dialog)

            // The page this one slides in over, kept drawn until the slide ends.
            property Item heldBelow: null
            function holdPageBelow() {
                for (let i = host.index - 1; i >= 0; --i) {
                    const below = stack.itemAt(i)
                    if (below && !below.dialog) {
                        below.coveringSlides += 1
                        host.heldBelow = below
                        return
                    }
                }
            }
            function releasePageBelow() {
                if (host.heldBelow)
                    host.heldBelow.coveringSlides -= 1
                host.heldBelow = null
            }
            function takeFocus() { loader.forceActiveFocus() }
            // Where a dialog's card lies (empty for a page), for the toast to keep clear of.
            readonly property rect dialogRect: dialog && loader.item && loader.item.contentRect !== undefined
                                               ? loader.item.contentRect : Qt.rect(0, 0, 0, 0)
            readonly property rect toastBand: dialog && loader.item && loader.item.toastBand !== undefined
                                              ? loader.item.toastBand : Qt.rect(0, 0, 0, 0)
            // The top page once it has come to rest, for the toast to keep clear of what it shows.
            readonly property Item restingPage: !dialog && isTopPage && !slideIn.running ? loader.item : null
            // Esc or the back key that the page left: one step back. A page that guards its way
            // back says so in popRequested() (false: it stays, having done what its back does);
            // any other page with a page beneath goes. A dialog's host has its own rule.
            function backRequested() {
                if (host.dialog)
                    return
                const id = host.entryId
                const depth = Navigator.depth
                const page = loader.item
                if (page && typeof page.popRequested === "function") {
                    // The page may have left already on its own (then nothing more goes).
                    if (page.popRequested() && Navigator.contains(id) && Navigator.depth === depth)
                        Navigator.pop()
                    return
                }
                Navigator.pop()
            }
            onIsTopChanged: if (isTop) Qt.callLater(app.focusTopRoute)

            // A page that slides in over a page no longer there (a replace-all takes the pages
            // below out of the stack at once) fills the part of the window it does not cover yet,
            // so that the slide never shows what lies behind the window.
            Rectangle {
                objectName: "slideUncoveredFill"
                visible: slideIn.running && !host.dialog
                         && (host.heldBelow === null || host.heldBelow.parent === null)
                x: -host.x
                width: host.x
                height: parent.height
                color: Theme.surfacePage
            }
            // The main window is transparent: a page is laid on this fill so that no part of the
            // screen shows what lies behind the window, whatever the page leaves unpainted.
            Rectangle {
                objectName: "pageBackground"
                anchors.fill: parent
                visible: !host.dialog
                color: Theme.surfacePage
            }
            Loader {
                id: loader
                objectName: "pageLoader"
                anchors.fill: parent
                // A loader is a focus scope: the top route's holds the window's focus, so that the
                // view's own focus item (a page with focus: true, a field) gets the keys.
                focus: host.isTop
                // With the focus on the loader itself, its view still hears Esc and the back key;
                // what it leaves of them leads back here.
                Keys.forwardTo: item ? [item] : []
                Keys.onEscapePressed: host.backRequested()
                Keys.onBackPressed: host.backRequested()
                Component.onCompleted: {
                    if (host.page) {
                        Navigator.adoptPage(host.page, loader)
                        host.page.anchors.fill = loader
                    } else if (host.pending)
                        setSource(host.source, { routeTitle: host.name })
                    else if (host.dialog)
                        // A dialog is drawn by its host: barrier, card or sheet, closing rules.
                        setSource("qrc:/Cashier/Kit/pub/widget/dialog/DialogRouteHost.qml",
                                  { entryId: host.entryId, contentSource: host.source,
                                    contentProperties: host.arguments, presentation: host.presentation })
                    else
                        setSource(host.source)
                }
            }
            Loader {
                id: failed
                anchors.fill: parent
                // A page that failed to build, or a dialog whose view failed inside its host.
                active: loader.status === Loader.Error
                        || (host.dialog && loader.item !== null && loader.item.contentFailed === true)
                source: "qrc:/Cashier/web/GlobalErrorWidget.qml"
            }
            // A page pushed over another slides in once, from its creation to the end: taking
            // the page below out of the stack (a replace-all) changes this page's index but never
            // stops the slide half-way.
            NumberAnimation {
                id: slideIn
                target: host
                property: "x"
                from: app.width
                to: 0
                duration: host.transition === "cupertino" ? 400 : 300
                easing.type: host.transition === "cupertino" ? Easing.OutQuart : Easing.OutCubic
                alwaysRunToEnd: true
                onStopped: {
                    host.x = 0
                    host.releasePageBelow()
                }
            }
            Component.onCompleted: {
                if (!host.dialog && host.transition !== "none" && host.index > 0) {
                    host.holdPageBelow()
                    slideIn.start()
                }
                if (host.isTop)
                    Qt.callLater(app.focusTopRoute)
            }
            Component.onDestruction: releasePageBelow()
        }
    }

    // Overlay dialogs, drawn among the routes just above the one they opened over, and toasts,
    // above everything, clear of every dialog's card.
    OverlayLayer {
        id: overlayLayer
        anchors.fill: parent
        z: 50000
        stage: app
        keepClear: {
            const rects = []
            for (let i = 0; i < stack.count; ++i) {
                const host = stack.itemAt(i)
                if (host && host.dialog)
                    rects.push(host.dialogRect)
            }
            return rects
        }
        topDialog: {
            for (let i = stack.count - 1; i >= 0; --i) {
                const host = stack.itemAt(i)
                if (host && host.dialog)
                    return { z: host.z, band: host.toastBand }
            }
            return null
        }
        page: {
            for (let i = stack.count - 1; i >= 0; --i) {
                const host = stack.itemAt(i)
                if (host && host.restingPage)
                    return host.restingPage
            }
            return null
        }
        onTopOverlayChanged: Qt.callLater(app.focusTopRoute)
    }

    Component.onCompleted: {
        mirrorWindowOverlay()
        Navigator.start("/")
    }
}
