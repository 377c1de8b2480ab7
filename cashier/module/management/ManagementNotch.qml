import QtQuick
import Cashier.Kit
import Cashier.Management

// The stall tab: each stall's own line in the accent colour, then its goods, eight equal columns;
// the stall-name search of the title bar applies at the next query.
ReportListTab {
    id: tab
    objectName: "managementNotch"
    headerKeys: ["form_notchName", "form_sellNum", "form_sellAmount", "form_refundNum", "form_refundPrice",
                 "form_discountAmount", "tax_amount", "form_income"]
    widths: [100, 100, 100, 100, 100, 100, 100, 100]
    rows: {
        var out = []
        var blocks = logic ? logic.blocks : []
        for (var i = 0; i < blocks.length; ++i) {
            out.push({ texts: blocks[i].cells, accent: true })
            for (var j = 0; j < blocks[i].goods.length; ++j)
                out.push(blocks[i].goods[j])
        }
        return out
    }
    showsNotFound: !logic || logic.showsNotFound

    ReportSearchField {
        objectName: "notchSearch"
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        visible: tab.logic !== null && tab.logic.notchController !== null
        model: tab.logic ? tab.logic.notchController : null
        hintKey: "form_inputNotchName"
    }
}
