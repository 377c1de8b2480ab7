import QtQuick
import QtQuick.Controls
import Cashier.Kit

// A compact drop-down field inside settings dialogs: the platform's popup menu of the option
// texts, the current one checked. The field shows the text its parent passes.
Item {
    id: field
    objectName: "alertDropViewDialog"
    // The platform menu, open while a choice is made.
    readonly property alias menu: menu
    property string currentText: ""
    property var options: []
    // function(index)
    property var selectionAction: null

    property var titleList: []
    Component.onCompleted: titleList = options.slice()

    implicitWidth: ScreenScale.w(160)
    implicitHeight: ScreenScale.w(30)

    Rectangle {
        anchors.fill: parent
        radius: ScreenScale.w(3)
        color: Theme.white
        border.width: 1
        border.color: Theme.borderLight
        Text {
            objectName: "dropText"
            anchors.left: parent.left
            anchors.leftMargin: ScreenScale.w(8)
            anchors.right: arrow.left
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: field.currentText
            font.family: Theme.fontFamily
            font.pixelSize: ScreenScale.w(12)
            color: Theme.textPrimary
        }
        Text {
            id: arrow
            anchors.right: parent.right
            anchors.rightMargin: ScreenScale.w(8)
            anchors.verticalCenter: parent.verticalCenter
            text: "▾"
            font.pixelSize: ScreenScale.w(12)
            color: Theme.textHint
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: menu.popup(field, 0, field.height)
    }
    Menu {
        id: menu
        // Rows made by an Instantiator and put into the menu one by one: a Repeater inside a
        // Menu leaves the menu sized for no rows.
        Instantiator {
            model: field.titleList
            delegate: MenuItem {
                required property string modelData
                required property int index
                objectName: "dropRow_" + index
                text: modelData
                checkable: true
                checked: modelData === field.currentText
                // A port another device holds ("COM2(已被数字客显占用)") is shown grey and cannot be chosen.
                enabled: modelData.indexOf("(已被") < 0
                onTriggered: {
                    if (typeof field.selectionAction === "function")
                        field.selectionAction(index)
                }
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }
}
