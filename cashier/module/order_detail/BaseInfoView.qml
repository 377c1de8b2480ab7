import QtQuick
import Cashier.Kit

// The basic facts of the shown order: pick-up number, dining method, order time and remark.
Column {
    id: view
    objectName: "orderDetailBaseInfo"
    property var detail: ({})
    // A detail that went away while the pane closes reads as none.
    readonly property var d: detail || ({})
    property string serviceText: ""
    width: parent ? parent.width : 0
    spacing: ScreenScale.w(4)
    OrderDetailSectionTitle { text: qsTrId("basicOrderInformation") }
    OrderDetailInfoRow { label: qsTrId("quChanHao"); value: view.d.no }
    OrderDetailInfoRow {
        label: qsTrId("diningMethod")
        value: view.serviceText
    }
    OrderDetailInfoRow { label: qsTrId("orderTime"); value: view.d.orderTime }
    OrderDetailInfoRow { label: qsTrId("orderRemark"); value: view.d.remark }
}
