import QtQuick
import Cashier.Kit
import Cashier.ChangeShift

// The open shift's four figures: start, end, the person who opened it and the finished orders.
Rectangle {
    id: card
    objectName: "openShiftDataView"
    property OpenShiftLogic logic: null
    height: row.height
    radius: ScreenScale.w(8)
    color: Theme.white
    Row {
        id: row
        width: parent.width
        DataItemView {
            objectName: "openShiftStart"
            width: row.width / 4
            icon: "assets/images/kaibanshijian_icon.png"
            label: qsTrId("open_shift_time")
            value: card.logic ? card.logic.startTime : ""
            subText: card.logic ? card.logic.startDay : ""
            hasSubText: true
        }
        DataItemView {
            objectName: "openShiftEnd"
            width: row.width / 4
            icon: "assets/images/jiaobanshijian_icon.png"
            label: qsTrId("end_shift_time")
            value: card.logic ? card.logic.endTime : ""
            subText: card.logic ? card.logic.endDay : ""
            hasSubText: true
        }
        DataItemView {
            objectName: "openShiftPerson"
            width: row.width / 4
            icon: "assets/images/jiaobanren_icon.png"
            label: qsTrId("shift_person")
            value: card.logic ? card.logic.shiftPerson : ""
            hasSubText: true
        }
        DataItemView {
            objectName: "openShiftOrders"
            width: row.width / 4
            icon: "assets/images/yijiezhangdanshu_icon.png"
            label: qsTrId("has_bill_num")
            // An unknown count shows as 0.
            value: (card.logic && card.logic.finishOrderNum !== "" ? card.logic.finishOrderNum : "0") + qsTrId("bill")
            subText: qsTrId("not_bill_tips")
            hasSubText: true
        }
    }
}
