import QtQuick
import QtQuick.Layouts
import Cashier.Kit

// The settings tab's frame: the platform list beside the content pane (180 : 800), a thin grey
// line between them.
RowLayout {
    id: scaffold
    property alias platformList: listSlot.data
    property alias content: contentSlot.data
    spacing: 0

    Item {
        id: listSlot
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.preferredWidth: 180
    }
    Rectangle {
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        color: Theme.divider
    }
    Item {
        id: contentSlot
        Layout.fillHeight: true
        Layout.fillWidth: true
        Layout.preferredWidth: 800
    }
}
