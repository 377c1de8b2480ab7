import QtQuick
import QtQuick.Controls
import Cashier.Kit
import Cashier.Login

// The country-code selector around a phone row. The row lies over a drop-down button: taps on its
// input and its clear button stay the row's own, a tap anywhere else on it (icon, dial-code
// prefix) opens the menu of the server's countries over the row, only when there are any.
// Choosing one hands it to the owner; the copy of the row at the top of the menu closes it
// without a choice.
Item {
    id: view

    required property real u
    // false: the menu offers no country; undefined or true: all.
    property var isEnabled: undefined
    // The dial code shown highlighted in the menu; empty: none.
    property string selectedDialCode: ""
    // What the open menu shows at its top in place of the row; a picture of the row when none.
    property Component menuChild: null
    // The control the menu opens from, usually the phone row.
    default property alias child: holder.data
    readonly property alias menuButton: button
    // The item the open menu stays inside (the login card); none: the menu's own 250 units.
    property Item bounds: null
    // The view's top in the bounds item, read through every parent so that it follows the layout.
    readonly property real _topInBounds: {
        let y = 0
        for (let p = view; p && p !== bounds; p = p.parent)
            y += p.y
        return y
    }
    signal selected(var country)

    implicitHeight: holder.implicitHeight

    AreaSelectLogic {
        id: logic
        isEnabled: view.isEnabled
        selectedDialCode: view.selectedDialCode
    }
    Component.onCompleted: logic.load()

    MenuButton {
        id: button
        objectName: "countryMenuButton"
        anchors.fill: parent
        items: logic.countries
        // The row itself is drawn over the button.
        face: Component { Item {} }
        openFace: view.menuChild ? view.menuChild : rowPicture
        itemDelegate: countryRow
        separator: Component { Item { height: 0 } }
        separatorOnTop: false
        decorationColor: Theme.transparent
        borderColor: Theme.transparent
        borderWidth: 1 * view.u
        scrollable: true
        menuHeight: view.bounds
                    ? Math.max(80 * view.u, Math.min(250 * view.u, view.bounds.height - view._topInBounds - 8 * view.u))
                    : 250 * view.u
        itemColor: Theme.white
        buttonColor: Theme.white
        selectionAction: function(row) { view.selected(logic.countryAt(row.index)) }
    }
    Item {
        id: holder
        width: parent.width
        implicitHeight: childrenRect.height
        height: implicitHeight
    }

    Component {
        id: rowPicture
        ShaderEffectSource {
            objectName: "countryMenuRowPicture"
            sourceItem: holder
            live: true
        }
    }
    Component {
        id: countryRow
        Item {
            id: row
            objectName: "countryRow"
            property var modelData
            readonly property bool known: modelData !== undefined && modelData !== null
            readonly property color textColor: known && modelData.highlighted ? Theme.accentVivid : Theme.textGrey55
            height: 26 * view.u
            Text {
                objectName: "countryName"
                anchors.left: parent.left
                anchors.leftMargin: 10 * view.u
                anchors.right: dial.left
                anchors.rightMargin: 6 * view.u
                anchors.verticalCenter: parent.verticalCenter
                elide: Text.ElideRight
                text: row.known ? row.modelData.countryName : ""
                font.pixelSize: 8 * view.u
                color: row.textColor
            }
            Text {
                id: dial
                objectName: "countryDialCode"
                anchors.right: parent.right
                anchors.rightMargin: 10 * view.u
                anchors.verticalCenter: parent.verticalCenter
                text: row.known ? row.modelData.dialText : ""
                font.pixelSize: 8 * view.u
                color: row.textColor
            }
            // A thin line under every row but the last.
            Rectangle {
                visible: row.known && row.modelData.index < logic.countries.length - 1
                anchors.bottom: parent.bottom
                width: parent.width
                height: 1
                color: Theme.divider
            }
        }
    }
}
