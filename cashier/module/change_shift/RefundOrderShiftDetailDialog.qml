import QtQuick
import Cashier.Kit
import Cashier.ChangeShift

// The refunded orders of one kind of a shift: the kind as title with the close icon, the column
// titles and the rows, twenty a page, pulled down to reload and up for more. Esc closes it too.
Item {
    id: dialog
    objectName: "refundOrderShiftDetailDialog"
    property RefundOrderShiftDetailDialogLogic logic: null
    // The two times get the room their full text needs at this size; the others keep their ratio.
    readonly property var weights: [130, 70, 110, 80, 70, 110, 90, 70, 60]
    width: ScreenScale.w(1060)
    height: ScreenScale.w(560)
    focus: true
    Keys.onEscapePressed: if (logic) logic.close()

    Item {
        id: head
        width: parent.width
        height: ScreenScale.w(56)
        AppText {
            objectName: "refundOrderShiftTitle"
            anchors { left: parent.left; leftMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
            text: dialog.logic ? dialog.logic.title : ""
            size: AppText.Title
            font.bold: true
            color: Theme.textPrimary
        }
        AppIcon {
            objectName: "refundOrderShiftClose"
            anchors { right: parent.right; rightMargin: ScreenScale.w(24); verticalCenter: parent.verticalCenter }
            name: "assets/images/closed_icon.png"
            size: 18
            TapHandler { onTapped: if (dialog.logic) dialog.logic.close() }
        }
    }
    ShiftRecordRow {
        id: columns
        anchors { top: head.bottom; left: parent.left; right: parent.right; leftMargin: ScreenScale.w(16); rightMargin: ScreenScale.w(16) }
        header: true
        color: Theme.accentTint
        weights: dialog.weights
        texts: [qsTrId("orderNumber"), qsTrId("checkout_person"), qsTrId("checkout_time"), qsTrId("original_order_revenue"),
                qsTrId("refund_person"), qsTrId("refund_time"), qsTrId("refund_order_income"), qsTrId("difference"),
                qsTrId("remark")]
    }
    JRefresher {
        objectName: "refundOrderShiftRefresher"
        anchors { top: columns.bottom; bottom: parent.bottom; left: columns.left; right: columns.right; bottomMargin: ScreenScale.w(16) }
        controller: dialog.logic ? dialog.logic.controlHelp : idleHelp
        onRefreshRequested: if (dialog.logic) dialog.logic.fetchApi(true)
        onLoadRequested: if (dialog.logic) dialog.logic.fetchApi(false)
        JRefresherControlHelp { id: idleHelp }
        ListView {
            objectName: "refundOrderShiftRows"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.DragOverBounds
            model: dialog.logic ? dialog.logic.rows : []
            delegate: ShiftRecordRow {
                required property int index
                required property var modelData
                objectName: "refundOrderShiftRow_" + index
                width: ListView.view.width
                color: index % 2 === 0 ? Theme.white : Theme.surfaceLight
                weights: dialog.weights
                texts: modelData
            }
        }
    }
    // No refunded order of this kind loaded: the kit's empty face, not a blank table.
    EmptyView {
        objectName: "refundOrderShiftEmpty"
        anchors { top: columns.bottom; bottom: parent.bottom; left: columns.left; right: columns.right; bottomMargin: ScreenScale.w(16) }
        visible: dialog.logic !== null && dialog.logic.rows.length === 0 && !dialog.logic.controlHelp.busy
                 && dialog.logic.controlHelp.lastLoadTime !== ""
        onRefresh: dialog.logic.fetchApi(true)
    }
}
