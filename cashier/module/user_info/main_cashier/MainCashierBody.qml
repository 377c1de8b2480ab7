import QtQuick
import Cashier.Kit

// The main-cashier dialog's four explanations, one group of lines each.
Column {
    id: body
    spacing: ScreenScale.w(10)
    Repeater {
        model: ["mainCashierDialog_tips1", "mainCashierDialog_tips2", "mainCashierDialog_tips3", "mainCashierDialog_tips4"]
        delegate: AppText {
            required property string modelData
            objectName: "mainCashierTip:" + modelData
            width: body.width
            wrapMode: Text.Wrap
            // Japanese breaks between its words only.
            text: LineBreaks.keepKanaWhole(qsTrId(modelData))
            size: 13
            lineHeight: 1.2
            color: Theme.textSecondary
        }
    }
}
