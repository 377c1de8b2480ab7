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

    // The two head rows, a separator bar, the status tabs and the totals of the filtered orders.
    Column {
        id: tools
        objectName: "orderRecordTools"
        width: parent.width
        OrderDetailHeadTime { width: parent.width; height: implicitHeight; logic: record.logic }
        OrderDetailHeadSelect { width: parent.width; height: implicitHeight; logic: record.logic }
        Rectangle { width: parent.width; height: ScreenScale.w(8); color: Theme.surfacePage }
        TimeSelectedView { width: parent.width; height: implicitHeight; logic: record.logic }
        TotalTitleInfo { width: parent.width; height: implicitHeight; logic: record.logic }
    }

    readonly property bool cards: logic !== null && logic.cardLayout
    readonly property bool hasRows: logic !== null && logic.rowCount > 0

    component Cell: AppText {
        property string value: ""
        height: parent ? parent.height : 0
        verticalAlignment: Text.AlignVCenter
        text: value
        textFormat: Text.PlainText
        elide: Text.ElideRight
        size: AppText.Body
        color: Theme.textPrimary
    }

    // The column captions of the table; a caption too long for its column (in some languages)
    // takes two lines.
    Rectangle {
        id: head
        objectName: "orderRecordHead"
        anchors.top: tools.bottom
        width: parent.width
        height: record.cards ? 0 : ScreenScale.w(44)
        visible: !record.cards
        color: Theme.surfacePage
        RecordFlexRowWidget {
            anchors.fill: parent
            cellViews: [caption0, caption1, caption2, caption3, caption4, caption5, caption6, caption7]
            Component { id: caption0; Cell { objectName: "orderRecordCaption_0"; value: qsTrId("quChanHao"); color: Theme.textSecondary; font.pixelSize: ScreenScale.w(11); elide: Text.ElideNone; wrapMode: Text.WordWrap } }
            Component { id: caption1; Cell { objectName: "orderRecordCaption_1"; value: qsTrId("orderTime"); color: Theme.textSecondary; font.pixelSize: ScreenScale.w(11); elide: Text.ElideNone; wrapMode: Text.WordWrap } }
            Component { id: caption2; Cell { objectName: "orderRecordCaption_2"; value: qsTrId("tableNumberOrPlateNumber"); color: Theme.textSecondary; font.pixelSize: ScreenScale.w(11); elide: Text.ElideNone; wrapMode: Text.WordWrap } }
            Component { id: caption3; Cell { objectName: "orderRecordCaption_3"; value: qsTrId("totalAmount"); color: Theme.textSecondary; font.pixelSize: ScreenScale.w(11); elide: Text.ElideNone; wrapMode: Text.WordWrap } }
            Component { id: caption4; Cell { objectName: "orderRecordCaption_4"; value: qsTrId("totalDiscountAmount"); color: Theme.textSecondary; font.pixelSize: ScreenScale.w(11); elide: Text.ElideNone; wrapMode: Text.WordWrap } }
            Component { id: caption5; Cell { objectName: "orderRecordCaption_5"; value: qsTrId("refundAmount"); color: Theme.textSecondary; font.pixelSize: ScreenScale.w(11); elide: Text.ElideNone; wrapMode: Text.WordWrap } }
            Component { id: caption6; Cell { objectName: "orderRecordCaption_6"; value: qsTrId("incomeAmount"); color: Theme.textSecondary; font.pixelSize: ScreenScale.w(11); elide: Text.ElideNone; wrapMode: Text.WordWrap } }
            Component { id: caption7; Cell { objectName: "orderRecordCaption_7"; value: qsTrId("status"); color: Theme.textSecondary; font.pixelSize: ScreenScale.w(11); elide: Text.ElideNone; wrapMode: Text.WordWrap } }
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
            spacing: record.cards ? ScreenScale.w(10) : 0
            topMargin: record.cards ? ScreenScale.w(10) : 0
            bottomMargin: record.cards ? ScreenScale.w(10) : 0
            readonly property bool rowsEndReached: count > 0 && contentY + height >= originY + contentHeight - 1
            onRowsEndReachedChanged: if (rowsEndReached) record.reachedEnd()
            delegate: Item {
                id: row
                required property int index
                // Read again on every update of the controller.
                readonly property var info: record.logic ? (record.logic.selectedOrderNo, record.logic.rowCount, record.logic.rowAt(index)) : ({})
                readonly property var look: record.logic ? record.logic.orderStateOf(info.status) : ({})
                objectName: "orderRecordRow_" + index
                width: list.width
                height: record.cards ? ScreenScale.w(90) : ScreenScale.w(52)
                Rectangle {
                    objectName: "orderRecordRowFill_" + row.index
                    anchors.fill: parent
                    visible: !record.cards
                    color: row.info.selected ? Theme.accentTint : (row.index % 2 === 0 ? Theme.surfacePage : Theme.white)
                }
                Loader {
                    anchors.fill: parent
                    active: !record.cards
                    sourceComponent: RecordFlexRowWidget {
                        cellViews: [shortCodeCell, timeCell, dishCell, amountCell, discountCell, refundCell, incomeCell, badgeCell]
                        Component {
                            id: shortCodeCell
                            Row {
                                spacing: ScreenScale.w(4)
                                layoutDirection: Qt.LeftToRight
                                Cell {
                                    width: Math.min(implicitWidth, parent.width - (mark.visible ? mark.width + parent.spacing : 0))
                                    value: row.info.shortCodeText ?? "--"
                                }
                                Rectangle {
                                    id: mark
                                    objectName: "orderRecordReverse_" + row.index
                                    visible: row.info.reversed === true
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: markText.implicitWidth + ScreenScale.w(6)
                                    height: ScreenScale.w(18)
                                    radius: ScreenScale.w(2)
                                    color: Theme.transparent
                                    border.color: Theme.negative
                                    border.width: 1
                                    AppText {
                                        id: markText
                                        anchors.centerIn: parent
                                        text: qsTrId("reverse_word_icon")
                                        size: 11
                                        color: Theme.negative
                                    }
                                }
                            }
                        }
                        Component { id: timeCell; Cell { value: row.info.timeText ?? "-" } }
                        Component { id: dishCell; Cell { value: row.info.dishCodeText ?? "--" } }
                        Component { id: amountCell; Cell { value: row.info.orderAmountText ?? "" } }
                        Component { id: discountCell; Cell { value: row.info.discountAmountText ?? "" } }
                        Component { id: refundCell; Cell { value: row.info.refundAmtText ?? "" } }
                        Component { id: incomeCell; Cell { value: row.info.orderIncomeText ?? "" } }
                        Component {
                            id: badgeCell
                            Item {
                                OrderStatusBadge {
                                    objectName: "orderRecordStatus_" + row.index
                                    anchors.verticalCenter: parent.verticalCenter
                                    look: row.look
                                }
                            }
                        }
                    }
                }
                Loader {
                    anchors { fill: parent; leftMargin: ScreenScale.w(12); rightMargin: ScreenScale.w(12) }
                    active: record.cards
                    sourceComponent: CardItemView {
                        objectName: "orderRecordCard_" + row.index
                        info: row.info
                        look: row.look
                        onTapped: if (record.logic) record.logic.selectRow(row.index)
                    }
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: !record.cards
                    onClicked: if (record.logic) record.logic.selectRow(row.index)
                }
            }
        }
    }

    // No orders: a picture and a word, in the middle of the list area.
    Column {
        objectName: "orderRecordEmpty"
        visible: !record.hasRows
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: refresher.verticalCenter }
        spacing: ScreenScale.w(12)
        AppIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "assets/images/chaxun_empty_icon.png"
            size: 120
        }
        AppText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("orderNotFoundToast")
            size: 15
            color: Theme.textHint
        }
    }
    Rectangle {
        anchors { top: parent.top; bottom: parent.bottom; right: parent.right }
        width: 1
        color: Theme.divider
    }
}
