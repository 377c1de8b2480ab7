import QtQuick
import Cashier.Kit

// What the selling screens lay over the lower part of the page: the search keyboard, anchored to
// the bottom edge and spanning from 357 design units to the right edge, placed only while the
// keyboard is to be shown, the system keyboard is not in use and the goods search box is bound.
Item {
    id: host
    objectName: "searchKeyboardHost"
    anchors.fill: parent

    readonly property bool placed: KeyboardProviders.visibility.isVisible
                                   && !KeyboardProviders.useSystemKeyboard.state
                                   && KeyboardProviders.searchBinding.controller !== null

    Loader {
        id: loader
        active: host.placed
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        x: ScreenScale.w(357)
        width: parent.width - ScreenScale.w(357)
        height: item ? item.implicitHeight : 0
        sourceComponent: SearchVirtualKeyboard {
            controller: KeyboardProviders.searchBinding.controller
            confirmAction: KeyboardProviders.searchBinding.hasConfirm
                           ? function() { KeyboardProviders.searchBinding.confirm() } : null
            collapseAction: function() { KeyboardProviders.visibility.hide() }
        }
    }
}
