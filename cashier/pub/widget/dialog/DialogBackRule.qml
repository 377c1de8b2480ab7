import QtQuick

// What Esc and the back key do in a dialog, a dialog route's or an overlay's alike, unless its view
// took the key first (a view with a way back of its own handles it in its Keys): what a tap on the
// dialog's shown, enabled close mark does (`dialogCloseMark`, as DialogCloseMark has), else what a
// tap on its shown, enabled cancel does (`dialogCancel`: a button that leads back out of the
// dialog, with whatever its tap does on the way), or close a dialog that a tap outside closes or
// whose view says `closesOnBack: true`. A mark is tapped through its `tapped()` (a DialogButton's
// cancel through its `clicked()`). A dialog with none of these has no way back from the keyboard:
// the key does nothing there.
QtObject {
    id: rule
    // The dialog's view.
    property Item view: null
    // Whether a tap outside the dialog closes it.
    property bool tapOutsideCloses: false
    // The window's popup layer (the host's `Overlay.overlay`).
    property Item popups: null
    // Closes the dialog without a value.
    signal closeRequested()

    // The first shown item of `item` (itself or inside) that says `mark`, when it is enabled.
    function markIn(item, mark) {
        if (item === null || !item.visible)
            return null
        if (item[mark] === true)
            return item.enabled ? item : null
        for (let i = 0; i < item.children.length; ++i) {
            const found = markIn(item.children[i], mark)
            if (found !== null)
                return found
        }
        return null
    }
    function closeMarkIn(item) { return markIn(item, "dialogCloseMark") }
    // An open popup of the window (a drop-down list in the dialog) takes Esc for itself first.
    function popupOpen() {
        if (!rule.popups)
            return false
        for (let i = 0; i < rule.popups.children.length; ++i)
            if (rule.popups.children[i].visible)
                return true
        return false
    }
    function backRequested() {
        if (popupOpen())
            return
        const mark = closeMarkIn(rule.view)
        const cancel = mark === null ? markIn(rule.view, "dialogCancel") : null
        if (mark !== null)
            mark.tapped()
        else if (cancel !== null && typeof cancel.tapped === "function")
            cancel.tapped()
        else if (cancel !== null)
            cancel.clicked()
        else if (rule.tapOutsideCloses || (rule.view !== null && rule.view.closesOnBack === true))
            rule.closeRequested()
    }
}
