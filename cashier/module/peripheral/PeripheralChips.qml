import QtQuick
import Cashier.Kit
import Cashier.Peripheral

// The device types or brands as chips; the selected one is outlined in blue.
Flow {
    id: chips
    property var entries: []
    property string chipPrefix: "chip"
    signal chipTapped(int index)
    spacing: ScreenScale.w(10)
    Repeater {
        model: chips.entries
        delegate: Rectangle {
            required property var modelData
            required property int index
            objectName: chips.chipPrefix + index
            width: (chips.width - chips.spacing * (chips.entries.length - 1)) / Math.max(1, chips.entries.length)
            height: ScreenScale.w(30)
            radius: ScreenScale.w(4)
            color: modelData.select ? Theme.selectedFillLight : Theme.surfacePage
            border.width: 1
            border.color: modelData.select ? Theme.accent : Theme.borderLight
            AppText {
                id: chipText
                anchors.centerIn: parent
                text: modelData.name
                size: AppText.Caption
                color: modelData.select ? Theme.accent : Theme.textPrimary
            }
            MouseArea {
                anchors.fill: parent
                onClicked: chips.chipTapped(index)
            }
        }
    }
}
