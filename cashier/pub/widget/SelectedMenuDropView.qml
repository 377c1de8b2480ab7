import QtQuick
import Cashier.Kit

// The compact drop-down of the back-office head bars: the current choice with an arrow; a tap
// opens the rows under it, and a row reports the position of the first equal text to its owner and
// becomes the shown text. A SelectedMenuController lets the owner set the shown text or reset it.
MenuButton {
    id: selector
    objectName: "selectedMenuDrop"

    property string defaultText: ""
    // The texts of the rows (named so because MenuButton's own `items` feeds its list).
    property var menuItems: []
    // function(position)
    property var selectedAction: null
    property SelectedMenuController controller: null
    // { pixelSize, color }; each missing part takes the default (14 units, Theme.textPrimary).
    property var textStyle: null
    // The height of a row; 0 for the default 40 units.
    property real itemHeight: 0

    property string shownText: ""
    function resetText() { shownText = defaultText }

    readonly property real rowHeight: itemHeight > 0 ? itemHeight : ScreenScale.w(40)
    readonly property real textSize: textStyle && textStyle.pixelSize ? textStyle.pixelSize : ScreenScale.w(14)
    readonly property color textColour: textStyle && textStyle.color ? textStyle.color : Theme.textPrimary
    // The button's row and one row per item, never more than 250 units.
    readonly property real listHeight: MenuButtonState.dropListHeight(rowHeight, menuItems.length, ScreenScale.w(250))

    Component.onCompleted: {
        shownText = defaultText
        if (controller)
            controller.attach(selector)
    }

    items: menuItems
    scrollable: true
    menuHeight: listHeight
    decorationColor: Theme.white
    buttonColor: Theme.transparent
    implicitWidth: Math.max(ScreenScale.w(93), sizing.implicitWidth + ScreenScale.w(40))
    implicitHeight: ScreenScale.w(28)
    toggleAction: function(open) {
        var window = selector.Window.window
        if (window && window.activeFocusItem)
            window.activeFocusItem.focus = false
    }
    selectionAction: function(text) {
        var position = MenuButtonState.selectedMenuChoice(selector.menuItems, text)
        if (typeof selector.selectedAction === "function")
            selector.selectedAction(position)
        selector.shownText = text
    }

    AppText { id: sizing; visible: false; text: selector.shownText; font.pixelSize: selector.textSize }

    face: faceView
    openFace: faceView
    Component {
        id: faceView
        Item {
            AppText {
                objectName: "selectedMenuDropText"
                anchors.left: parent.left
                anchors.leftMargin: ScreenScale.w(10)
                anchors.right: arrow.left
                anchors.rightMargin: ScreenScale.w(4)
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                maximumLineCount: 1
                text: selector.shownText
                font.pixelSize: selector.textSize
                color: selector.textColour
            }
            AppText {
                id: arrow
                anchors.right: parent.right
                anchors.rightMargin: ScreenScale.w(8)
                anchors.verticalCenter: parent.verticalCenter
                text: "▾"
                font.pixelSize: selector.textSize
                color: selector.textColour
            }
        }
    }
    separator: Component {
        Rectangle { height: 1; color: Theme.divider }
    }
    itemDelegate: Component {
        Item {
            property var modelData
            height: selector.rowHeight
            AppText {
                anchors.fill: parent
                anchors.leftMargin: ScreenScale.w(8)
                anchors.rightMargin: ScreenScale.w(8)
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                maximumLineCount: 1
                text: parent.modelData === undefined ? "" : parent.modelData
                font.pixelSize: selector.textSize
                color: selector.textColour
            }
        }
    }
}
