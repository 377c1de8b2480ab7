import QtQuick
import QtQuick.Controls
import Cashier.Kit

// The system's drop-down button. A tap opens a menu that covers the button exactly (same left
// and top edge, same width), shows the open face at its top and unrolls the items below it.
// Choosing an item closes the menu and reports the item; the open face, a tap outside or Escape
// close it without a value.
//
// Item views: itemDelegate is created once per item and gets the item in its property
// "modelData". The separator goes between items, and above the first one with separatorOnTop.
Item {
    id: menuButton

    property Component face: null
    property Component openFace: null
    property Component itemDelegate: null
    property Component separator: null
    property bool separatorOnTop: false
    property var items: []
    // function(value), optional
    property var selectionAction: null
    // function(isOpen), optional: called when the menu opens and when it closes.
    property var toggleAction: null
    // The decoration of the button and of the open menu; kept as it was when the button was
    // first built.
    property color decorationColor: Theme.transparent
    property color borderColor: Theme.transparent
    property real borderWidth: 0
    property real cornerRadius: 0
    property bool scrollable: false
    // Fixed height of the open menu; its natural height when 0 or less.
    property real menuHeight: 0
    property color itemColor: Theme.white
    property color buttonColor: Theme.transparent

    property bool isOpen: false
    readonly property alias menu: popup

    implicitWidth: faceLoader.implicitWidth
    implicitHeight: faceLoader.implicitHeight

    // The decoration taken when the button is first built.
    property color _keptColor
    property color _keptBorderColor
    property real _keptBorderWidth: 0
    property real _keptRadius: 0
    property bool _hasValue: false
    property var _value
    Component.onCompleted: {
        _keptColor = decorationColor
        _keptBorderColor = borderColor
        _keptBorderWidth = borderWidth
        _keptRadius = cornerRadius
    }

    function _toggle(open) {
        if (typeof toggleAction === "function")
            toggleAction(open)
    }

    function togglePopup() {
        isOpen = !isOpen
        _toggle(isOpen)
        if (!items || items.length === 0)
            return // no menu opens; the flag stays flipped until the next tap
        var topLeft = menuButton.mapToItem(popup.parent, 0, 0)
        popup.x = topLeft.x
        popup.y = topLeft.y
        popup.width = menuButton.width
        _hasValue = false
        _value = undefined
        popup.open()
    }

    function _closeWith(value, hasValue) {
        _hasValue = hasValue
        _value = value
        popup.close()
    }

    Rectangle {
        anchors.fill: parent
        color: menuButton.buttonColor
        radius: menuButton._keptRadius
        border.width: menuButton._keptBorderWidth
        border.color: menuButton._keptBorderColor
    }
    Loader {
        id: faceLoader
        anchors.fill: parent
        sourceComponent: menuButton.face
    }
    Rectangle {
        anchors.fill: parent
        radius: menuButton._keptRadius
        color: Theme.black08
        visible: buttonArea.pressed
    }
    MouseArea {
        id: buttonArea
        objectName: "menuButtonFace"
        anchors.fill: parent
        onClicked: menuButton.togglePopup()
    }

    Popup {
        id: popup
        objectName: "menuPopup"
        parent: Overlay.overlay
        padding: 0
        modal: false
        dim: false
        // The open menu has the keys: its Esc closes it and goes no further (the page beneath
        // would leave on it too).
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        // A request cover or a dialog that comes up over the open menu takes the keys: the menu
        // closes without a value, rather than stay drawn over it without the keys (and leave its
        // Esc to the page beneath once the cover is gone).
        onActiveFocusChanged: if (!activeFocus && visible) close()
        height: menuButton.menuHeight > 0 ? menuButton.menuHeight : implicitHeight
        property real unroll: 1

        enter: Transition {
            ParallelAnimation {
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 100; easing.type: Easing.OutCubic }
                NumberAnimation { property: "unroll"; from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic }
            }
        }
        exit: Transition {
            ParallelAnimation {
                NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 100; easing.type: Easing.InCubic }
                NumberAnimation { property: "unroll"; from: 1; to: 0; duration: 150; easing.type: Easing.InCubic }
            }
        }

        background: Item {
            Rectangle {
                anchors.fill: parent
                anchors.topMargin: 2
                anchors.bottomMargin: -3 * popup.unroll
                radius: menuButton._keptRadius
                color: Theme.withAlpha(Theme.black, 0.12 * popup.unroll)
            }
            Rectangle {
                anchors.fill: parent
                radius: menuButton._keptRadius
                color: menuButton._keptColor.a > 0 ? menuButton._keptColor : Theme.white
                border.width: menuButton._keptBorderWidth
                border.color: menuButton._keptBorderColor
            }
        }

        contentItem: Flickable {
            id: scroller
            clip: true
            implicitHeight: contentColumn.height
            contentHeight: contentColumn.height
            interactive: menuButton.scrollable
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: contentColumn
                width: scroller.width

                // The open face, over the place of the button; a tap closes without a value.
                Rectangle {
                    objectName: "menuOpenFace"
                    width: parent.width
                    height: menuButton.height
                    color: Theme.white
                    radius: menuButton._keptRadius
                    Loader {
                        anchors.fill: parent
                        sourceComponent: menuButton.openFace
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: menuButton._closeWith(undefined, false)
                    }
                }
                // The entries unroll downwards from the open face.
                Item {
                    width: parent.width
                    height: entries.height * popup.unroll
                    clip: true
                    Column {
                        id: entries
                        width: parent.width
                        Repeater {
                            model: popup.opened || popup.visible ? MenuButtonState.entries(menuButton.items.length, menuButton.separatorOnTop) : []
                            delegate: Loader {
                                id: entry
                                required property int modelData
                                required property int index
                                readonly property bool isSeparator: modelData < 0
                                objectName: isSeparator ? "menuSeparator" : "menuItem_" + modelData
                                width: entries.width
                                sourceComponent: isSeparator ? menuButton.separator : itemBox
                                Component {
                                    id: itemBox
                                    Rectangle {
                                        width: entries.width
                                        height: itemView.height
                                        color: itemArea.pressed ? Qt.darker(menuButton.itemColor, 1.05) : menuButton.itemColor
                                        Loader {
                                            id: itemView
                                            width: parent.width
                                            sourceComponent: menuButton.itemDelegate
                                            onLoaded: item.modelData = menuButton.items[entry.modelData]
                                        }
                                        MouseArea {
                                            id: itemArea
                                            anchors.fill: parent
                                            onClicked: menuButton._closeWith(menuButton.items[entry.modelData], true)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        onClosed: {
            var hasValue = menuButton._hasValue
            var value = menuButton._value
            menuButton._hasValue = false
            menuButton.isOpen = false
            menuButton._toggle(false)
            if (hasValue && menuButton.visible && typeof menuButton.selectionAction === "function")
                menuButton.selectionAction(value)
        }
    }
}
