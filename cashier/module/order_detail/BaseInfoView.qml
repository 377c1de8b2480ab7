import QtQuick
import Cashier.Kit
import Cashier.OrderDetail

// The basic facts of the shown order, one fixed row each; the checkout time for dine-in only.
Column {
    id: view
    objectName: "orderDetailBaseInfo"
    property var detail: ({})
    // A detail that went away while the pane closes reads as none.
    readonly property var d: detail || ({})
    readonly property bool dineIn: OrderDetailTexts.isDineIn(d.serviceType)

    function present(value) { return value !== undefined && value !== null }
    // A member phone: "+" and its dial code when it has one, a blank, the number.
    function memberPhone() {
        if (!present(d.userMobile) || d.userMobile === "")
            return "--"
        return (present(d.countryDialCode) ? "+" + d.countryDialCode : "") + " " + d.userMobile
    }

    width: parent ? parent.width : 0
    spacing: 0
    OrderDetailSectionTitle { text: qsTrId("basicOrderInformation"); bottomPadding: ScreenScale.w(4) }
    Repeater {
        model: [
            ["storeName", view.d.shopName],
            ["quChanHao", view.d.no],
            ["diningMethod", OrderDetailTexts.serviceType(view.d.serviceType)],
            ["numberOfPeopleDining", view.present(view.d.guestNum) ? String(view.d.guestNum) : "--"],
            ["vip_memberName", view.d.vipName],
            ["vip_memberPhoneNumber", view.memberPhone()],
            ["vip_real_card_no", view.d.cardNo],
            ["businessDate", view.d.businessTime],
            ["orderedBy", view.d.orderName],
            ["orderTime", view.d.orderTime],
            ["orderSource", OrderDetailTexts.orderSource(view.d.showOrderSource)],
            ["paySource", OrderDetailTexts.paySource(view.d.paySource)],
            ["orderRemark", view.d.remark]
        ]
        OrderDetailInfoRow {
            required property var modelData
            required property int index
            objectName: "orderDetailBase_" + modelData[0]
            label: qsTrId(modelData[0])
            value: modelData[1]
        }
    }
    OrderDetailInfoRow {
        objectName: "orderDetailBase_checkout_time"
        visible: view.dineIn
        label: qsTrId("checkout_time")
        value: view.d.checkoutTime
    }
}
