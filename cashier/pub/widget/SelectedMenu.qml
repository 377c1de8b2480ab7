import QtQuick
import Cashier.Kit

// The filter drop-down of the list pages: shows the current choice in a small bordered field and
// opens the list below it; reports the chosen index. A SelectedMenuController can set or reset
// the shown text from the page's controller.
MenuButton {
    id: selector
    objectName: "selectedMenu"

    property string initialText: ""
    property var menuItems: []
    // function(index)
    property var indexAction: null
    property SelectedMenuController controller: null
    property real fieldBorderWidth: 0.5
    property color fieldBorderColor: Theme.borderLight
    property color textColor: Theme.textHint
    property color selectedTextColor: Theme.accentBright
    property real fontSize: ScreenScale.w(12)
    property real fieldRadius: ScreenScale.w(4)
    property real fieldHeight: 0
    property real fieldWidth: 0

    // The choice is kept by its place in the list, so that its text follows the list's (and the
    // initial text's) language; a text set by the controller stays as it is given.
    property int _chosen: -1
    property string shownText: _chosenText()
    function _chosenText() {
        return _chosen >= 0 && _chosen < menuItems.length ? menuItems[_chosen] : initialText
    }
    function _showChosen(index) {
        _chosen = index
        shownText = Qt.binding(_chosenText)
    }
    function resetText() { _showChosen(-1) }

    Component.onCompleted: {
        if (controller)
            controller.attach(selector)
    }

    items: menuItems
    separatorOnTop: true
    decorationColor: Theme.white
    borderColor: fieldBorderColor
    borderWidth: fieldBorderWidth
    cornerRadius: fieldRadius
    buttonColor: Theme.transparent
    implicitWidth: fieldWidth > 0 ? fieldWidth : Math.max(ScreenScale.w(100), fieldText.implicitWidth + ScreenScale.w(36))
    implicitHeight: fieldHeight > 0 ? fieldHeight : ScreenScale.w(30)
    // Opening or closing takes the keyboard focus from any text field being edited.
    // (Giving the window's root the focus would hand it straight back to the field, its focused
    // child: the field itself lets go of it.)
    toggleAction: function(open) {
        var window = selector.Window.window
        if (window && window.activeFocusItem)
            window.activeFocusItem.focus = false
    }
    selectionAction: function(text) {
        var index = MenuButtonState.selectedMenuChoice(selector.menuItems, text)
        if (typeof selector.indexAction === "function")
            selector.indexAction(index)
        selector._showChosen(index)
    }

    AppText { id: fieldText; visible: false; text: selector.shownText; font.pixelSize: selector.fontSize }
    // The width the field needs to show its text whole, beside its arrow.
    readonly property real neededWidth: fieldText.implicitWidth + ScreenScale.w(36)

    face: fieldView
    openFace: fieldView
    Component {
        id: fieldView
        Rectangle {
            color: Theme.white
            radius: selector.fieldRadius
            border.width: selector.fieldBorderWidth
            border.color: selector.fieldBorderColor
            AppText {
                objectName: "selectedMenuText"
                anchors.left: parent.left
                anchors.leftMargin: ScreenScale.w(8)
                anchors.right: arrow.left
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: selector.shownText
                font.pixelSize: selector.fontSize
                color: selector.textColor
            }
            Text {
                id: arrow
                anchors.right: parent.right
                anchors.rightMargin: ScreenScale.w(8)
                anchors.verticalCenter: parent.verticalCenter
                text: "▾"
                font.pixelSize: selector.fontSize
                color: selector.textColor
            }
        }
    }
    separator: Component {
        Rectangle { height: 1; color: Theme.divider }
    }
    itemDelegate: Component {
        Item {
            property var modelData
            readonly property bool chosen: modelData === selector.shownText
            height: selector.fieldHeight > 0 ? selector.fieldHeight : ScreenScale.w(36)
            AppText {
                anchors.left: parent.left
                anchors.leftMargin: ScreenScale.w(8)
                anchors.right: check.left
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: parent.modelData === undefined ? "" : parent.modelData
                font.pixelSize: selector.fontSize
                color: parent.chosen ? selector.selectedTextColor : selector.textColor
            }
            Text {
                id: check
                objectName: "selectedMenuCheck"
                visible: parent.chosen
                anchors.right: parent.right
                anchors.rightMargin: ScreenScale.w(8)
                anchors.verticalCenter: parent.verticalCenter
                text: "✓"
                font.pixelSize: selector.fontSize
                color: selector.selectedTextColor
            }
        }
    }
}
