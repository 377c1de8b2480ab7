import QtQuick
import Cashier.Kit
import Cashier.Management

// The table tab: the area drop-down (a choice queries at once) and the table-name search of the
// title bar, then one line per table, nine columns. The drop-down and the field start afresh each
// time the tab is shown; the controller keeps the last area and search text for its next query.
ReportListTab {
    id: tab
    objectName: "managementTable"
    headerKeys: ["form_table", "form_income", "form_turnover", "form_discountAmount", "form_refundAmount", "tax_amount",
                 "form_orderNum", "form_peopleNum", "form_peopleAverage"]
    widths: [170, 75, 95, 110, 110, 110, 110, 110, 110]
    rows: logic ? logic.rows : []
    showsNotFound: !logic || logic.showsNotFound

    // The field's own text model, made with the title bar.
    TextEditingController {
        id: tableName
        onValueChanged: if (tab.logic) tab.logic.queryCodeName = text
    }

    SelectedMenu {
        objectName: "tableAreaMenu"
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        width: ScreenScale.w(120)
        fieldWidth: ScreenScale.w(120)
        fieldHeight: ScreenScale.w(40)
        fieldBorderWidth: 1
        fieldRadius: ScreenScale.w(6)
        fontSize: ScreenScale.w(14)
        textColor: Theme.textPrimary
        initialText: qsTrId("all")
        menuItems: tab.logic ? tab.logic.listAreaArray : []
        controller: tab.logic ? tab.logic.statusController : null
        indexAction: function(i) { if (tab.logic) tab.logic.chooseArea(i) }
    }
    ReportSearchField {
        objectName: "tableSearch"
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        width: ScreenScale.w(150)
        model: tableName
        hintKey: "form_inputTableName"
    }
}
