import QtQuick
import Cashier.Kit
import Cashier.OrderDetail

// Where a takeaway order goes: the customer, the phone, the address and the order's notes. A tap
// on the heading copies name, phone and address for the courier.
Column {
    id: view
    objectName: "orderDetailAddress"
    property var detail: ({})
    // A detail that went away while the pane closes reads as none.
    readonly property var d: detail || ({})
    readonly property var customer: d.userDeliveryVO || ({})

    function shown(value) { return value === undefined || value === null || value === "" ? "--" : String(value) }

    width: parent ? parent.width : 0
    spacing: 0

    // The heading: its title at the left, the copy at the right; the whole line copies.
    Item {
        objectName: "orderDetailAddressHead"
        width: view.width
        height: ScreenScale.w(30)
        AppText {
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: qsTrId("deliveryInformation")
            size: AppText.Emphasis
            font.bold: true
            color: Theme.textPrimary
        }
        Row {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: ScreenScale.w(4)
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "assets/images/copy_icon.png"
                size: 16
            }
            AppText {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTrId("copy_address")
                size: AppText.Body
                color: Theme.accent
            }
        }
        MouseArea {
            objectName: "orderDetailAddressCopy"
            anchors.fill: parent
            onClicked: OrderDetailTexts.copyDelivery(view.customer.userName, view.customer.userPhone, view.customer.address)
        }
    }
    Item { width: 1; height: ScreenScale.w(8) }
    Rectangle {
        width: view.width
        height: 1
        color: Theme.divider
    }
    Item { width: 1; height: ScreenScale.w(4) }
    OrderDetailInfoRow {
        objectName: "orderDetailAddress_customerName"
        label: qsTrId("customerName")
        value: view.customer.userName
    }
    OrderDetailInfoRow {
        objectName: "orderDetailAddress_contactNumber"
        label: qsTrId("contactNumber")
        value: view.customer.userPhone
    }
    // The address and the notes may take several lines: the caption stays at the top left.
    Repeater {
        model: [["deliveryAddress", view.customer.address, 0], ["orderNotes", view.d.remark, 10]]
        Item {
            id: longRow
            required property var modelData
            readonly property string shownValue: view.shown(modelData[1])
            objectName: "orderDetailAddress_" + modelData[0]
            width: view.width
            height: Math.max(ScreenScale.w(30), longValue.implicitHeight + ScreenScale.w(14))
            AppText {
                id: longCaption
                anchors { left: parent.left; top: parent.top; topMargin: ScreenScale.w(7) }
                text: qsTrId(longRow.modelData[0])
                size: AppText.Body
                color: Theme.textSecondary
            }
            AppText {
                id: longValue
                objectName: "orderDetailAddressValue_" + longRow.modelData[0]
                anchors { left: longCaption.right; leftMargin: ScreenScale.w(12); right: parent.right; top: parent.top
                          topMargin: ScreenScale.w(7) }
                // The address keeps to the right; notes read from the left unless there are none.
                horizontalAlignment: longRow.modelData[2] === 0 || longRow.shownValue === "--" ? Text.AlignRight : Text.AlignLeft
                wrapMode: Text.Wrap
                maximumLineCount: longRow.modelData[2] > 0 ? longRow.modelData[2] : 1000
                elide: Text.ElideRight
                text: longRow.shownValue
                textFormat: Text.PlainText
                size: AppText.Body
                color: Theme.textPrimary
            }
        }
    }
}
