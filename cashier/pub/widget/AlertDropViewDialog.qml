import QtQuick
import QtQuick.Controls
import Cashier.Kit

// A compact drop-down field inside settings dialogs: a popup list of the option texts below it, as
// wide as the field, in the theme's font and colours, the current one in the accent colour. The
// field shows the text its parent passes.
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
        AppText {
            objectName: "dropText"
            anchors.left: parent.left
            anchors.leftMargin: ScreenScale.w(8)
            anchors.right: arrow.left
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            text: field.currentText
            size: AppText.Caption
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
        width: field.width
        topPadding: ScreenScale.w(2)
        bottomPadding: ScreenScale.w(2)
        background: Rectangle {
            implicitWidth: field.width
            radius: ScreenScale.w(4)
            color: Theme.white
            border.width: 1
            border.color: Theme.borderLight
        }
        // Rows made by an Instantiator and put into the menu one by one: a Repeater inside a
        // Menu leaves the menu sized for no rows.
        Instantiator {
            model: field.titleList
            delegate: AppMenuItem {
                id: row
                required property string modelData
                required property int index
                objectName: "dropRow_" + index
                text: modelData
                checkable: true
                checked: modelData === field.currentText
                implicitWidth: field.width
                implicitHeight: ScreenScale.w(26)
                leftPadding: ScreenScale.w(8)
                rightPadding: ScreenScale.w(8)
                size: AppText.Body
                indicator: Item {}
                contentItem: Text {
                    text: row.text
                    font: row.font
                    elide: Text.ElideRight
                    verticalAlignment: Text.AlignVCenter
                    color: !row.enabled ? Theme.textHint : (row.checked ? Theme.accent : Theme.textPrimary)
                }
                background: Rectangle { color: row.highlighted ? Theme.accentTint : Theme.white }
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
