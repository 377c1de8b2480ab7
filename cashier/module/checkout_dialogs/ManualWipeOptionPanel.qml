import QtQuick
import Cashier.CheckoutDialogs
import Cashier.Kit

// The round-off options beside the receivable's "eraseZero" tap.
Item {
    id: root
    objectName: "manualWipeOptionPanel"
    property int amount: 0

    // 110 units, wider where a language's row texts need more: a row shows its amount whole.
    implicitWidth: Math.max(ScreenScale.w(110), _widest + ScreenScale.w(16))
    readonly property real _widest: {
        let widest = 0
        for (let i = 0; i < column.children.length; ++i) {
            const row = column.children[i]
            if (row.textWidth !== undefined)
                widest = Math.max(widest, row.textWidth)
        }
        return widest
    }
    implicitHeight: column.implicitHeight + 1

    ManualWipeOptionPanelState { id: panelState; amount: root.amount }

    Rectangle { anchors { left: parent.left; right: parent.right; top: parent.top } height: 1; color: Theme.divider }
    Rectangle {
        anchors { fill: column; margins: -1 }
        color: Theme.black08
        radius: ScreenScale.w(2)
    }
    Column {
        id: column
        y: 1
        width: parent.width
        Repeater {
            model: panelState.rows
            delegate: Rectangle {
                required property var modelData
                required property int index
                objectName: "manualWipeOption" + modelData.kind
                readonly property real textWidth: label.implicitWidth
                width: column.width
                height: ScreenScale.w(34)
                color: Theme.white
                Text {
                    id: label
                    anchors { fill: parent; leftMargin: ScreenScale.w(8); rightMargin: ScreenScale.w(8) }
                    verticalAlignment: Text.AlignVCenter
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData.text
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: ScreenScale.w(11)
                    color: Theme.textPrimary
                }
                Rectangle {
                    visible: index > 0
                    anchors { left: parent.left; right: parent.right; top: parent.top }
                    height: 1
                    color: Theme.divider
                }
                MouseArea { anchors.fill: parent; onClicked: panelState.select(modelData.kind, root) }
            }
        }
    }
}
