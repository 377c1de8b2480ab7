import QtQuick
import Cashier.Kit
import Cashier.ChangeShift

// The collection table of the shift: a heading with its summary, the column headings, one line
// per payment method and the total line. Redrawn when the collection figures arrive.
Rectangle {
    id: view
    objectName: "accountCountView"
    property ChangeShiftMingDetailLogic logic: null
    property string summary: ""
    property var rows: []
    property var total: []
    property bool failed: false
    function refresh() {
        if (!logic)
            return
        failed = logic.failed("collectionStatistics")
        summary = logic.collectionSummary()
        rows = logic.collectionRows()
        total = logic.collectionTotal()
    }
    Component.onCompleted: refresh()
    Connections {
        target: view.logic
        function onUpdated(id) { if (id === "collectionStatistics") view.refresh() }
    }
    height: column.height + ScreenScale.w(32)
    radius: ScreenScale.w(8)
    color: Theme.white
    Column {
        id: column
        x: ScreenScale.w(16)
        y: ScreenScale.w(16)
        width: parent.width - 2 * x
        spacing: ScreenScale.w(12)
        Row {
            spacing: ScreenScale.w(8)
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "assets/images/benbanshoukuantongji_icon.png"
                size: 20
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("this_shift_statistics")
                size: AppText.Emphasis
                font.bold: true
                color: Theme.textPrimary
            }
            AppText {
                objectName: "collectionSummary"
                anchors.verticalCenter: parent.verticalCenter
                text: view.summary
                size: AppText.Body
                color: Theme.textSecondary
            }
            ShiftRetryLink {
                visible: view.failed
                anchors.verticalCenter: parent.verticalCenter
                logic: view.logic
                queryId: "collectionStatistics"
            }
        }
        Column {
            width: column.width
            Record6FlexRowWidget {
                width: parent.width
                color: Theme.accentTint
                textColor: Theme.accent
                bold: true
                wraps: true
                texts: [qsTrId("payment_method"), qsTrId("payment_stroke"), qsTrId("subtotal_receipts"),
                        qsTrId("operating_income"), qsTrId("member_recharge"), qsTrId("pending_repayment")]
            }
            Repeater {
                model: view.rows
                delegate: Record6FlexRowWidget {
                    required property int index
                    required property var modelData
                    objectName: "collectionRow_" + index
                    width: column.width
                    texts: modelData
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.divider }
                }
            }
            Record6FlexRowWidget {
                objectName: "collectionTotal"
                width: parent.width
                textColor: Theme.accent
                bold: true
                texts: view.total
            }
        }
    }
}
