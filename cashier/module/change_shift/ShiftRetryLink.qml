import QtQuick
import Cashier.Kit
import Cashier.ChangeShift

// The retry of a shift block whose query failed: asks that query again.
AppText {
    id: link
    property ChangeShiftMingDetailLogic logic: null
    property string queryId: ""
    objectName: "shiftRetry_" + queryId
    text: qsTrId("cartRetryCalculation")
    size: AppText.Body
    font.underline: true
    color: Theme.accent
    TapHandler { onTapped: if (link.logic) link.logic.retry(link.queryId) }
}
