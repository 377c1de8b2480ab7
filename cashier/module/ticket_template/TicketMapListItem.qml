import QtQuick
import Cashier.Kit
import Cashier.TicketTemplate

// One kind-list group: a header that collapses or expands its ticket rows, then the rows.
Column {
    id: item
    required property TicketManagerView view
    required property var group
    required property int groupIndex
    property bool collapsed: false
    objectName: "ticketMapGroup_" + groupIndex

    Rectangle {
        id: header
        objectName: "ticketMapGroupHeader_" + item.groupIndex
        width: item.width
        height: ScreenScale.w(40)
        color: Theme.white
        border.color: Theme.borderSeparator
        radius: item.groupIndex === 0 ? ScreenScale.w(8) : 0
        Text {
            anchors { left: parent.left; leftMargin: ScreenScale.w(10); right: arrow.left; rightMargin: ScreenScale.w(4)
                      verticalCenter: parent.verticalCenter }
            text: item.group.name
            font.pixelSize: ScreenScale.w(17)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.smallestTextSize
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.textPrimary
        }
        AppIcon {
            id: arrow
            anchors { right: parent.right; rightMargin: ScreenScale.w(10); verticalCenter: parent.verticalCenter }
            name: "assets/images/member_dial_code_arrow.png"
            width: ScreenScale.w(20); height: ScreenScale.w(20)
            rotation: item.collapsed ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 300 } }
        }
        TapHandler { onTapped: item.collapsed = !item.collapsed }
    }
    Repeater {
        model: item.collapsed ? [] : item.group.tickets
        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            objectName: "ticketMapRow_" + item.groupIndex + "_" + index
            width: item.width
            height: ScreenScale.w(40)
            color: modelData.current ? Theme.accentInk : Theme.white
            border.color: Theme.borderSeparator
            Text {
                anchors { fill: parent; leftMargin: ScreenScale.w(16); rightMargin: ScreenScale.w(8) }
                verticalAlignment: Text.AlignVCenter
                text: row.modelData.name
                font.pixelSize: ScreenScale.w(17)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Theme.smallestTextSize
                elide: Text.ElideRight
                maximumLineCount: 1
                color: row.modelData.current ? Theme.white : Theme.textPrimary
            }
            TapHandler { onTapped: item.view.tapTicket(item.groupIndex, row.index) }
        }
    }
}
