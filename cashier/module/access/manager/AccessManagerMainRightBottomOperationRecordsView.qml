import QtQuick
import Cashier.Access
import Cashier.Kit

// The operation records of the selected order, paged: each row its time, kind, goods (ten lines,
// then a link to all of them), operator, waiter and remark. The next page loads at the end of the
// list while the server has more.
Item {
    id: view
    objectName: "accessOperationRecordsView"
    required property AccessManagerMainLogic manager

    property int revision: 0
    readonly property var rows: revision >= 0 && manager ? manager.recordRows() : []
    readonly property var columns: [
        // Wide enough for each column's title in either language.
        { key: "access_operationTime", field: "createTime", flex: 120 },
        { key: "access_operationType", field: "optType", flex: 70 },
        { key: "access_goods", field: "goods", flex: 171 },
        { key: "access_operator", field: "createUser", flex: 66 },
        { key: "access_waiter", field: "staffName", flex: 60 },
        { key: "access_remark", field: "remark", flex: 191 }
    ]
    readonly property real totalFlex: 678

    Connections {
        target: view.manager
        function onUpdated(id) {
            if (id === "listOperateRecord")
                view.revision++
        }
    }

    Rectangle {
        id: head
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: ScreenScale.w(12) }
        height: Math.max(ScreenScale.w(36.5), titles.implicitHeight + ScreenScale.w(8))
        color: Theme.surfaceHead
        Row {
            id: titles
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            Repeater {
                model: view.columns
                AccessTableCell {
                    required property var modelData
                    header: true
                    flex: modelData.flex
                    totalFlex: view.totalFlex
                    rowWidth: head.width
                    text: qsTrId(modelData.key)
                }
            }
        }
    }
    JRefresher {
        anchors { left: head.left; right: head.right; top: head.bottom; bottom: parent.bottom
                  bottomMargin: ScreenScale.w(12) }
        controller: view.manager.recordRefreshHelp
        onRefreshRequested: view.manager.fetchListOperateRecordAgain()
        onLoadRequested: view.manager.loadMoreRecords()
        ListView {
            id: list
            objectName: "accessOperationRecordsList"
            anchors.fill: parent
            model: view.rows
            onAtYEndChanged: {
                if (atYEnd && view.rows.length > 0 && view.manager.recordTotal !== view.rows.length
                        && !view.manager.recordRefreshHelp.busy)
                    view.manager.loadMoreRecords()
            }
            delegate: Rectangle {
                id: row
                required property var modelData
                required property int index
                objectName: "accessRecordRow_" + index
                width: ListView.view.width
                height: Math.max(ScreenScale.w(36.5), cells.implicitHeight + ScreenScale.w(16))
                color: index % 2 === 1 ? Theme.surfaceHead : Theme.white
                Row {
                    id: cells
                    anchors.verticalCenter: parent.verticalCenter
                    Repeater {
                        model: view.columns
                        Item {
                            id: cell
                            required property var modelData
                            required property int index
                            width: row.width * modelData.flex / view.totalFlex
                            implicitHeight: cellText.implicitHeight + (link.visible ? link.implicitHeight + ScreenScale.w(4) : 0)
                            height: implicitHeight
                            AppText {
                                id: cellText
                                objectName: "accessRecordCell_" + row.index + "_" + cell.index
                                width: parent.width
                                leftPadding: ScreenScale.w(12)
                                rightPadding: ScreenScale.w(6)
                                text: row.modelData[cell.modelData.field]
                                wrapMode: Text.Wrap
                                size: AppText.Caption
                                color: Theme.textSecondary
                            }
                            AppText {
                                id: link
                                objectName: cell.modelData.field === "goods" ? "accessRecordSeeAll_" + row.index : ""
                                anchors { top: cellText.bottom; topMargin: ScreenScale.w(4); left: parent.left
                                          leftMargin: ScreenScale.w(12) }
                                visible: cell.modelData.field === "goods" && row.modelData.seeAll
                                text: qsTrId("access_seeAll") + " >"
                                size: AppText.Caption
                                color: Theme.accent
                                TapHandler { onTapped: view.manager.openRecordDetail(row.index) }
                            }
                            Rectangle {
                                anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                                width: 1
                                color: Theme.divider
                                visible: cell.index < view.columns.length - 1
                            }
                        }
                    }
                }
            }
        }
    }
}
