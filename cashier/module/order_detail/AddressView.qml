import QtQuick
import Cashier.Kit

// Where a takeaway order goes: the customer, the phone and the address.
Column {
    id: view
    objectName: "orderDetailAddress"
    property var detail: ({})
    // A detail that went away while the pane closes reads as none.
    readonly property var d: detail || ({})
    readonly property var customer: d.userDeliveryVO || ({})
    width: parent ? parent.width : 0
    spacing: ScreenScale.w(4)
    OrderDetailSectionTitle { text: qsTrId("deliveryInformation") }
    Repeater {
        model: [view.customer.userName, view.customer.userPhone, view.customer.address]
        Text {
            required property var modelData
            width: view.width
            text: modelData === undefined || modelData === null || modelData === "" ? "--" : modelData
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.family: Theme.fontFamily
            font.pixelSize: ScreenScale.w(14)
            color: Theme.textPrimary
        }
    }
}
