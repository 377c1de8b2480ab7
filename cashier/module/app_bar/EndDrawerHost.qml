import QtQuick
import Cashier.AppBar
import Cashier.Kit

// The side panel of a selling screen, 382 design units wide, sliding over the page from the right
// edge; a tap on the dimmed page closes it. Its content is built each time it opens. Opening it
// puts the on-screen keyboard away first, so that the keyboard does not cover the drawer. While
// it is open it has the keys: Esc and the back key close the drawer, and the page under it stays.
Item {
    id: host
    objectName: "endDrawerHost"
    property bool opened: false
    function open() {
        KeyboardProviders.visibility.hide()
        opened = true
    }
    function close() { opened = false }
    onOpenedChanged: {
        if (opened)
            forceActiveFocus()
        else if (activeFocus)
            focus = false
    }
    Keys.onEscapePressed: (event) => { if (opened) close(); else event.accepted = false }
    Keys.onBackPressed: (event) => { if (opened) close(); else event.accepted = false }

    MouseArea {
        objectName: "endDrawerScrim"
        anchors.fill: parent
        visible: host.opened
        onClicked: host.close()
        Rectangle { anchors.fill: parent; color: Theme.black40 }
    }
    Loader {
        objectName: "endDrawerLoader"
        active: host.opened
        x: host.width - width
        width: ScreenScale.w(382)
        height: host.height
        sourceComponent: Component { EndDrawerMain { onCloseRequested: host.close() } }
    }
}
