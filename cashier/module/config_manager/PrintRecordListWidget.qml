import QtQuick
import Cashier.ConfigManager
import Cashier.Kit

// The print records, one row each in reply order, in a pull-to-refresh list: pulling down loads
// the first page again, pulling up at the end the next one. With no record, the empty view; its
// button loads the first page under the loading dialog.
Item {
    id: list
    objectName: "printRecordListWidget"
    required property PrintRecordController controller

    component CellText: AppText {
        property string value: ""
        verticalAlignment: Text.AlignVCenter
        text: value
        textFormat: Text.PlainText
        wrapMode: Text.WrapAnywhere
        size: AppText.Caption
        color: Theme.textPrimary
    }

    JRefresher {
        objectName: "printRecordRefresher"
        anchors.fill: parent
        controller: list.controller.state.pageHelp
        visible: !list.controller.empty
        onRefreshRequested: list.controller.refresh()
        onLoadRequested: list.controller.loadMore()

        ListView {
            id: rows
            objectName: "printRecordRows"
            anchors.fill: parent
            boundsBehavior: Flickable.DragOverBounds
            model: list.controller.rows
            delegate: Item {
                id: record
                required property var modelData
                required property int index
                readonly property bool last: index === rows.count - 1
                objectName: "printRecordRow_" + index
                width: rows.width
                height: Math.max(ScreenScale.w(40), flex.tallestCell)

                // Striped rows; the last one closes the table with rounded bottom corners.
                Rectangle {
                    anchors.fill: parent
                    color: record.index % 2 === 0 ? Theme.white : Theme.surfaceLight
                    radius: record.last ? ScreenScale.w(8) : 0
                    Rectangle {
                        anchors { left: parent.left; right: parent.right; top: parent.top }
                        height: parent.radius
                        color: parent.color
                    }
                }

                RecordFlexRowWidget {
                    id: flex
                    anchors.fill: parent
                    cellViews: [dateCell, orderCell, tableCell, codeCell, ticketCell, deviceCell, statusCell, actionCell]
                }
                Component {
                    id: dateCell
                    CellText {
                        objectName: "printRecordDate_" + record.index
                        value: record.modelData.createTime
                        wrapMode: Text.NoWrap
                        elide: Text.ElideRight
                    }
                }
                Component { id: orderCell; CellText { value: record.modelData.orderId } }
                Component { id: tableCell; CellText { value: record.modelData.tableNo } }
                Component { id: codeCell; CellText { value: record.modelData.shortCode } }
                Component { id: ticketCell; CellText { value: record.modelData.ticketName } }
                Component { id: deviceCell; CellText { value: record.modelData.deviceName } }
                Component {
                    id: statusCell
                    CellText {
                        objectName: "printRecordStatus_" + record.index
                        value: record.modelData.statusText
                        color: record.modelData.statusColor
                    }
                }
                Component {
                    id: actionCell
                    Item {
                        implicitHeight: link.implicitHeight
                        AppText {
                            id: link
                            objectName: "printRecordReprint_" + record.index
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("buDa")
                            size: AppText.Caption
                            color: Theme.accent
                            TapHandler { onTapped: list.controller.reprint(record.index) }
                        }
                    }
                }
            }
        }
    }

    EmptyView {
        objectName: "printRecordEmpty"
        anchors.fill: parent
        visible: list.controller.empty
        onRefresh: list.controller.emptyRefresh()
    }
}
