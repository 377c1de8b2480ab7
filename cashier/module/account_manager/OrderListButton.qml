import QtQuick
import QtQuick.Controls
import Cashier.Kit

// The order numbers of a credit bill: the label (the only number, or the count with the unit
// word in the highlight colour); with two numbers or more a tap opens the list of them under it.
Item {
    id: button
    property var orders: []
    property string label: ""
    readonly property bool many: orders.length > 1
    property real fontSize: 13

    implicitWidth: labelText.implicitWidth
    implicitHeight: ScreenScale.w(32)

    AppText {
        id: labelText
        objectName: button.objectName + "_label"
        width: button.width
        anchors.verticalCenter: parent.verticalCenter
        text: button.label
        elide: Text.ElideRight
        font.pixelSize: ScreenScale.w(button.fontSize)
        color: button.many ? Theme.accent : Theme.textPrimary
    }
    MouseArea {
        anchors.fill: parent
        enabled: button.many
        onClicked: menu.open()
    }
    Popup {
        id: menu
        objectName: button.objectName + "_menu"
        y: labelText.y + ScreenScale.w(25)
        padding: 0
        // The open list has the keys: its Esc closes it and goes no further (the customer's debts
        // would be left on it too).
        focus: true
        width: ScreenScale.w(220)
        height: Math.min(ScreenScale.w(48) * button.orders.length, ScreenScale.w(48) * 6)
        background: Rectangle {
            radius: ScreenScale.w(8)
            color: Theme.white
            border.width: 1
            border.color: Theme.borderLight
        }
        ListView {
            anchors.fill: parent
            clip: true
            model: button.orders
            delegate: AppText {
                required property int index
                required property string modelData
                objectName: button.objectName + "_order" + index
                width: ListView.view.width
                height: ScreenScale.w(48)
                leftPadding: ScreenScale.w(16)
                rightPadding: ScreenScale.w(16)
                verticalAlignment: Text.AlignVCenter
                text: modelData
                elide: Text.ElideRight
                size: AppText.Body
                color: Theme.textPrimary
                MouseArea {
                    anchors.fill: parent
                    onClicked: menu.close()
                }
            }
        }
    }
}
