import QtQuick
import Cashier.CheckoutRows
import Cashier.Kit

// One fee of a bill: its caption and amount, in 165 : 74.
Item {
    id: row
    objectName: "billFeeDetailItem"

    property string title: ""
    property string amountText: ""
    readonly property real _unit: width / (165 + 74)

    implicitWidth: ScreenScale.w(352)
    implicitHeight: ScreenScale.w(24)

    AppText {
        objectName: "billFeeTitle"
        width: row._unit * 165
        anchors.verticalCenter: parent.verticalCenter
        text: row.title
        elide: Text.ElideRight
        color: Theme.textSecondary
        size: AppText.Caption
    }
    AppText {
        objectName: "billFeeAmount"
        x: row._unit * 165
        width: row._unit * 74
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: row.amountText
        color: Theme.textSecondary
        size: AppText.Caption
    }
}
