import QtQuick
import Cashier.VoucherDialogs

// The dine-in voucher conflict question; continuing completes the voucher payment itself.
Item {
    id: dialog
    objectName: "afterVoucherAbnormalDialog"
    property string couponSource: ""
    property var detail
    property bool splitHasItemDiscount: false
    property var itemIdList
    property var itemInfo
    property var splitNum
    property var writeOffCount
    property var splitGoods
    property var discountItemIdList

    implicitWidth: body.width
    implicitHeight: body.height
    VoucherAbnormalState { id: abnormal }
    Component.onCompleted: abnormal.startAfter(dialog, {
        couponSource: dialog.couponSource, detail: dialog.detail, splitHasItemDiscount: dialog.splitHasItemDiscount,
        itemIdList: dialog.itemIdList, itemInfo: dialog.itemInfo, splitNum: dialog.splitNum,
        writeOffCount: dialog.writeOffCount, splitGoods: dialog.splitGoods,
        discountItemIdList: dialog.discountItemIdList })
    VoucherAbnormalView { id: body; state: abnormal; dialog: dialog; fixedCloseRow: true }
}
