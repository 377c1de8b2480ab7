import QtQuick
import Cashier.Kit
import Cashier.Management

// The goods sales tab: one line per goods, eight columns of equal width, with the server's print.
ReportListTab {
    id: tab
    objectName: "managementDishes"
    printKey: "printer_print"
    headerKeys: ["form_productName", "form_sellNum", "form_sellAmount", "form_refundNum", "form_refundAmount",
                 "form_discountAmount", "product_tax", "form_income"]
    widths: [100, 100, 100, 100, 100, 100, 100, 100]
    rows: logic ? logic.rows : []
    showsNotFound: !logic || logic.showsNotFound
}
