import QtQuick
import Cashier.Kit
import Cashier.VouchesVerify

// The date range of the voucher records: the shared range picker (four quick ranges or a custom
// start and end on the wheels), started from the records' range each time it opens; a confirmed
// range goes to the records, which reload. The close mark leaves the range as it was.
Item {
    id: view
    objectName: "vouchersVerifyDetailDateSelectView"
    // The records' controller of the page.
    required property VouchesVerifyDetailLogic pageLogic
    function detail() { return view.pageLogic }
    implicitWidth: picker.width
    implicitHeight: picker.height

    CustomDatePicker {
        id: picker
        starTimeStr: view.detail() ? view.detail().startTimeStr : undefined
        endTimeStr: view.detail() ? view.detail().endTimeStr : undefined
        dayIndex: -1
        dateType: -1
        onFinished: function(hasResult, result) {
            if (hasResult && view.detail())
                view.detail().updateStarAndEndTime(result.starTimeStr, result.endTimeStr)
        }
    }
}
