import QtQuick
import Cashier.Kit
import Cashier.OrderDetail

// The order list of a tab: the rows of the records controller in a pull-to-refresh list. Built,
// it loads the first page with the loading indicator; scrolled to the end while fewer rows are
// loaded than the summary counts (no summary counts as fewer), it loads the next page.
Rectangle {
    id: record
    objectName: "orderRecord"
    required property OrderDetailMainLogic logic
    color: Theme.white

    // Stands in for the controller's helper while the page outlives its route's controller.
    JRefresherControlHelp { id: idleHelp }

    Component.onCompleted: if (logic) logic.load(true, true)

    function reachedEnd() {
        if (logic && list.count !== logic.orderNum)
            logic.load(false, true)
    }

    // The head bar: the time range (the date range dialog) and the further filters.
    Item {
        id: tools
        objectName: "orderRecordTools"
        width: parent.width
        height: ScreenScale.w(56)
        Rectangle {
            objectName: "orderRecordRange"
            anchors { left: parent.left; leftMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            width: rangeText.implicitWidth + ScreenScale.w(24)
            height: ScreenScale.w(36)
            radius: ScreenScale.w(4)
            border.color: Theme.divider
            color: Theme.white
            Text {
                id: rangeText
                anchors.centerIn: parent
                text: record.logic ? record.logic.starTimeStr + "  ~  " + record.logic.endTimeStr : ""
                textFormat: Text.PlainText
                font.family: Theme.fontFamily
                font.pixelSize: ScreenScale.w(15)
                color: Theme.textPrimary
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (record.logic) record.logic.showSelectDateDialog()
            }
        }
        Rectangle {
            objectName: "orderRecordMoreScreen"
            anchors { right: parent.right; rightMargin: ScreenScale.w(20); verticalCenter: parent.verticalCenter }
            width: moreText.implicitWidth + ScreenScale.w(24)
            height: ScreenScale.w(36)
            radius: ScreenScale.w(4)
            border.color: Theme.divider
            color: Theme.white
            Text {
                id: moreText
                anchors.centerIn: parent
                text: qsTrId("moreScreen")
                font.family: Theme.fontFamily
                font.pixelSize: ScreenScale.w(15)
                color: Theme.textPrimary
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (record.logic) record.logic.showScreenDialog()
            }
        }
    }

    // The column captions.
    Rectangle {
        id: head
        objectName: "orderRecordHead"
        anchors.top: tools.bottom
        width: parent.width
        height: ScreenScale.w(48)
        color: Theme.pageBackground
        Row {
            anchors.fill: parent
            anchors.leftMargin: ScreenScale.w(20)
            Repeater {
                model: ["orderNumber", "orderTime", "order_records_amount", "order_records_state"]
                Text {
                    required property string modelData
                    required property int index
                    width: (head.width - ScreenScale.w(20)) * [0.34, 0.3, 0.18, 0.18][index]
                    height: head.height
                    verticalAlignment: Text.AlignVCenter
                    text: qsTrId(modelData)
                    elide: Text.ElideRight
                    font.family: Theme.fontFamily
                    font.pixelSize: ScreenScale.w(15)
                    color: Theme.textSecondary
                }
            }
        }
    }

    JRefresher {
        id: refresher
        objectName: "orderRecordRefresher"
        anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: parent.bottom }
        controller: record.logic ? record.logic.refresherHelp : idleHelp
        onRefreshRequested: if (record.logic) record.logic.load(true)
        onLoadRequested: if (record.logic) record.logic.load(false)

        ListView {
            id: list
            objectName: "orderRecordList"
            anchors.fill: parent
            model: record.logic ? record.logic.rowCount : 0
            boundsBehavior: Flickable.DragOverBounds
            readonly property bool rowsEndReached: count > 0 && contentY + height >= originY + contentHeight
            onRowsEndReachedChanged: if (rowsEndReached) record.reachedEnd()
            delegate: Item {
                id: row
                required property int index
                // Read again on every update of the controller.
                readonly property var info: record.logic ? (record.logic.selectedOrderNo, record.logic.rowCount, record.logic.rowAt(index)) : ({})
                readonly property var look: record.logic ? record.logic.orderStateOf(info.status) : ({})
                objectName: "orderRecordRow_" + index
                width: list.width
                height: ScreenScale.w(60)
                Rectangle {
                    anchors.fill: parent
                    color: row.info.selected ? Theme.brandBlueTint : Theme.white
                }
                Row {
                    anchors.fill: parent
                    anchors.leftMargin: ScreenScale.w(20)
                    Repeater {
                        model: [row.info.goodOrderNo, row.info.orderTime, row.info.orderAmount]
                        Text {
                            required property var modelData
                            required property int index
                            width: (row.width - ScreenScale.w(20)) * [0.34, 0.3, 0.18][index]
                            height: row.height
                            verticalAlignment: Text.AlignVCenter
                            text: modelData === null || modelData === undefined ? "--" : modelData
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.family: Theme.fontFamily
                            font.pixelSize: ScreenScale.w(15)
                            color: Theme.textPrimary
                        }
                    }
                    Item {
                        width: (row.width - ScreenScale.w(20)) * 0.18
                        height: row.height
                        Rectangle {
                            objectName: "orderRecordStatus_" + row.index
                            anchors.verticalCenter: parent.verticalCenter
                            width: statusText.implicitWidth + ScreenScale.w(16)
                            height: ScreenScale.w(26)
                            radius: ScreenScale.w(4)
                            color: row.look.backgroundColor ?? Theme.white
                            border.color: row.look.textColor ?? Theme.white
                            border.width: 1
                            Text {
                                id: statusText
                                anchors.centerIn: parent
                                text: row.look.label ?? ""
                                font.family: Theme.fontFamily
                                font.pixelSize: ScreenScale.w(13)
                                color: row.look.textColor ?? Theme.white
                            }
                        }
                    }
                }
                Rectangle {
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                    height: 1
                    color: Theme.divider
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: if (record.logic) record.logic.selectRow(row.index)
                }
            }
        }
    }
    Rectangle {
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: 1
        color: Theme.divider
    }
}
