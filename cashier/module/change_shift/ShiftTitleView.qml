import QtQuick
import Cashier.Kit
import Cashier.ChangeShift

// The shift's head: its name, who opened it, the handover mode and the period counted, in widths
// 3 : 3 : 3 : 4. Redrawn when the shift's header arrives.
Item {
    id: view
    objectName: "shiftTitleView"
    property ChangeShiftMingDetailLogic logic: null
    property var figures: ["-", "-", "-", "-"]
    property bool failed: false
    function refresh() {
        if (!logic)
            return
        figures = logic.titleValues()
        failed = logic.failed("handoverShiftDetail")
    }
    Component.onCompleted: refresh()
    Connections {
        target: view.logic
        function onUpdated(id) { if (id === "handoverShiftDetail") view.refresh() }
    }
    readonly property var _labels: [qsTrId("shift_number"), qsTrId("shift_person") + ":", qsTrId("shift_mode"),
                                    qsTrId("shift_statistics_time")]
    readonly property var _weights: [3, 3, 3, 4]
    height: row.height
    ShiftRetryLink {
        visible: view.failed
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        logic: view.logic
        queryId: "handoverShiftDetail"
    }
    Row {
        id: row
        width: parent.width
        Repeater {
            model: 4
            delegate: Column {
                required property int index
                width: row.width * view._weights[index] / 13
                spacing: ScreenScale.w(8)
                AppText {
                    width: parent.width
                    elide: Text.ElideRight
                    text: view._labels[parent.index]
                    size: AppText.Body
                    color: Theme.textSecondary
                }
                AppText {
                    objectName: "shiftTitleValue_" + parent.index
                    width: parent.width
                    elide: Text.ElideRight
                    text: view.figures[parent.index]
                    size: AppText.Body
                    font.bold: true
                    color: Theme.textPrimary
                }
            }
        }
    }
}
