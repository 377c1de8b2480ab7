import QtQuick
import QtQuick.Controls
import Cashier.Kit

// The language chooser of the login page. items: the language entries, each with name, value
// and displayText. The current value is taken once, when the box is created.
Item {
    id: box
    objectName: "customLanguageDropdownBox"
    // The platform menu, open while a choice is made.
    readonly property alias menu: menu
    property var items: []
    property var currentValue
    property string tooltip: ""
    // function(value)
    property var changeAction: null

    property string title: "请选择"
    property bool isOpen: false
    property var _value
    Component.onCompleted: {
        _value = currentValue
        _refreshTitle()
    }
    // The title follows the items and the current value; with no items it stays as it was.
    function _refreshTitle() { title = MenuButtonState.languageTitle(box.items, box._value, box.title) }
    onItemsChanged: _refreshTitle()
    on_ValueChanged: _refreshTitle()
    readonly property string _title: title

    implicitWidth: ScreenScale.w(120)
    implicitHeight: ScreenScale.w(34)

    Row {
        anchors.centerIn: parent
        spacing: ScreenScale.w(4)
        AppText {
            objectName: "languageTitle"
            text: box._title
            size: 13
            color: Theme.textPrimary
        }
        Text {
            objectName: "languageArrow"
            text: box.isOpen ? "▴" : "▾"
            font.pixelSize: ScreenScale.w(13)
            color: Theme.textPrimary
        }
    }
    MouseArea {
        id: boxArea
        anchors.fill: parent
        hoverEnabled: true
        ToolTip.visible: containsMouse && !box.isOpen
        ToolTip.text: box.tooltip.length > 0 ? box.tooltip : "点击选择"
        onPressed: box.isOpen = !box.isOpen
        onClicked: menu.popup(box, ScreenScale.w(8), ScreenScale.w(8))
    }
    Menu {
        id: menu
        objectName: "languageMenu"
        height: Math.min(implicitHeight, ScreenScale.w(320))
        onClosed: box.isOpen = false
        // Rows made by an Instantiator and put into the menu one by one: a Repeater inside a
        // Menu leaves the menu sized for no rows.
        Instantiator {
            model: box.items
            delegate: MenuItem {
                id: languageRow
                required property var modelData
                text: modelData.displayText !== undefined ? modelData.displayText : modelData.name
                palette.windowText: modelData.value === box._value ? Theme.accentBright : Theme.textPrimary
                // Every row reads left to right: a name in a right-to-left script (Arabic, Uyghur)
                // stays first, before its Chinese note, as in the other rows.
                contentItem: Text {
                    text: "\u200E" + languageRow.text
                    font: languageRow.font
                    color: languageRow.palette.windowText
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }
                onTriggered: {
                    if (typeof box.changeAction === "function")
                        box.changeAction(modelData.value)
                    box._value = modelData.value
                    box.isOpen = false
                }
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }
}
