import QtQuick
import Cashier.Kit

// The basic facts of the shown order: pick-up number, dining method, order time and remark.
Column {
    id: view
    objectName: "orderDetailBaseInfo"
    property var detail: ({})
    property string serviceText: ""
    width: parent ? parent.width : 0
    spacing: ScreenScale.w(4)
    OrderDetailSectionTitle { text: qsTrId("basicOrderInformation") }
    OrderDetailInfoRow { label: qsTrId("quChanHao"); value: view.detail.no }
    OrderDetailInfoRow {
        label: qsTrId("diningMethod")
        value: view.serviceText
    }
    OrderDetailInfoRow { label: qsTrId("orderTime"); value: view.detail.orderTime }
    OrderDetailInfoRow { label: qsTrId("orderRemark"); value: view.detail.remark }
}
