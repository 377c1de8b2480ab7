import QtQuick
import Cashier.Kit
import Cashier.Management

// The area tab: one line per dining area, nine columns; the totals band is the reply's own, cut
// after two lines.
ReportListTab {
    id: tab
    objectName: "managementRegion"
    totalsLines: 2
    headerKeys: ["form_region", "form_income", "form_turnover", "form_discountAmount", "form_refundAmount", "tax_amount",
                 "form_orderNum", "form_peopleNum", "form_peopleAverage"]
    widths: [100, 100, 95, 110, 110, 110, 110, 110, 110]
    rows: logic ? logic.rows : []
    showsNotFound: !logic || logic.showsNotFound
}
