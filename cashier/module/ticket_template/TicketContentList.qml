import QtQuick
import Cashier.Kit
import Cashier.TicketTemplate

// The template's groups: a header that stays on top while its group scrolls, then the group's
// element chips, wrapping.
Item {
    id: box
    required property TicketManagerView view
    Text {
        id: title
        text: qsTrId("piaoJu_selectDisplayContent")
        font.pixelSize: ScreenScale.w(25)
        color: Theme.textPrimary
    }
    ListView {
        id: list
        objectName: "ticketContentList"
        anchors { left: parent.left; right: parent.right; top: title.bottom; topMargin: ScreenScale.w(15); bottom: parent.bottom }
        clip: true
        model: box.view.contentGroups
        section.property: "name"
        section.labelPositioning: ViewSection.InlineLabels | ViewSection.CurrentLabelAtStart
        delegate: Column {
            id: group
            required property var modelData
            required property int index
            width: list.width
            Rectangle {
                width: group.width
                height: ScreenScale.w(40)
                color: Theme.surfacePage
                z: 2
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: group.modelData.name
                    font.pixelSize: ScreenScale.w(17)
                    color: Theme.textPrimary
                }
            }
            Flow {
                width: group.width
                spacing: ScreenScale.w(3)
                Repeater {
                    model: group.modelData.chips
                    delegate: Item {
                        id: chip
                        required property var modelData
                        objectName: "ticketChip_" + modelData.column
                        width: chipFrame.width
                        height: chipFrame.height + ScreenScale.w(8)
                        Rectangle {
                            id: chipFrame
                            width: chipText.implicitWidth + ScreenScale.w(24)
                            height: ScreenScale.w(36)
                            radius: ScreenScale.w(4)
                            color: chip.modelData.selected ? Theme.accentInk : Theme.white
                            border.color: chip.modelData.active ? Theme.accentInk : Theme.borderSeparator
                            Text {
                                id: chipText
                                anchors.centerIn: parent
                                text: chip.modelData.name
                                font.pixelSize: ScreenScale.w(chip.modelData.fontSize)
                                color: chip.modelData.color
                            }
                        }
                        TapHandler { onTapped: box.view.tapChip(chip.modelData.group, chip.modelData.index) }
                    }
                }
            }
        }
    }
}
