import QtQuick
import QtQuick.Controls
import Cashier

// The country-code selector around a phone row: a tap opens the menu of the server's countries
// (only when there are any); choosing one hands it to the owner.
Item {
    id: view

    required property real u
    property var isEnabled: undefined
    property string selectedDialCode: ""
    signal selected(var country)

    implicitHeight: childrenRect.height

    function open() {
        if (logic.canOpen)
            menu.open()
    }

    AreaSelectLogic {
        id: logic
        isEnabled: view.isEnabled
        selectedDialCode: view.selectedDialCode
    }
    Component.onCompleted: logic.load()

    Popup {
        id: menu
        objectName: "countryMenu"
        y: view.height
        width: view.width
        height: Math.min(250 * view.u, list.contentHeight + 2)
        padding: 1
        background: Rectangle { color: "white"; border.color: "transparent" }
        ListView {
            id: list
            anchors.fill: parent
            clip: true
            model: logic.countries
            delegate: Rectangle {
                id: item
                required property var modelData
                required property int index
                objectName: "countryRow"
                width: list.width
                height: 26 * view.u
                color: "white"
                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: 10 * view.u
                    anchors.verticalCenter: parent.verticalCenter
                    text: item.modelData.countryName
                    font.pixelSize: 8 * view.u
                    color: item.modelData.highlighted ? "#2F6BFF" : "#555555"
                }
                Text {
                    anchors.right: parent.right
                    anchors.rightMargin: 10 * view.u
                    anchors.verticalCenter: parent.verticalCenter
                    text: item.modelData.dialText
                    font.pixelSize: 8 * view.u
                    color: item.modelData.highlighted ? "#2F6BFF" : "#555555"
                }
                Rectangle {
                    visible: item.index < list.count - 1
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: "#EEEEEE"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        menu.close()
                        view.selected(logic.countryAt(item.index))
                    }
                }
            }
        }
    }
}
