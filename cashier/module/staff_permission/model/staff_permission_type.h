/*
 * Defines the guarded operations once, as a macro list, and expands that list into an enum, a row
 * count and, in the source file, a table of texts. A caller holds just the enum value; the
 * permission check turns it into a resource code through code(), and the same code goes to the
 * authorisation dialog when the staff member lacks the right. Since all three expansions come from
 * one list, a new operation needs one new row and nothing else here. The order of the rows
 * matters, because a value's number is also its index in the table.
 */
#pragma once

#include <QMetaType>
#include <QString>

#include <array>
#include <optional>

// The guarded operations of the till, one row each, in the order the back office declares them:
// the value's name, the resource code that the staff member's permission resources must hold, the
// translation key of the operation's title (callers pass its translated text to the gate) and the
// back-office module the operation is filed under.
#define CASHIER_STAFF_PERMISSION_TYPES(X) \
    X(tableOpen, "tableOpen", "account_authorization_tableOpen", "tables") \
    X(tableExchange, "tableExchange", "account_authorization_tableExchange", "tables") \
    X(tableMerge, "tableMerge", "account_authorization_tableMerge", "tables") \
    X(orderAddGoods, "orderAddGoods", "account_authorization_orderAddGoods", "ordering") \
    X(orderGoodsRemark, "orderGoodsRemark", "account_authorization_orderGoodsRemark", "ordering") \
    X(orderRemark, "orderRemark", "account_authorization_orderRemark", "ordering") \
    X(orderModifyGoodsPrice, "orderModifyGoodsPrice", "account_authorization_orderModifyGoodsPrice", "ordering") \
    X(orderGoodsFree, "orderGoodsFree", "account_authorization_orderGoodsFree", "ordering") \
    X(orderGoodsManualDiscount, "orderGoodsManualDiscount", "account_authorization_orderGoodsManualDiscount", "ordering") \
    X(orderCreate, "orderCreate", "account_authorization_orderCreate", "ordering") \
    X(orderRefund, "orderRefund", "account_authorization_orderRefund", "ordering") \
    X(orderCancel, "orderCancel", "account_authorization_orderCancel", "ordering") \
    X(orderAddNewGoods, "orderAddNewGoods", "account_authorization_orderAddNewGoods", "ordering") \
    X(orderPrintPreTicket, "orderPrintPreTicket", "account_authorization_orderPrintPreTicket", "ordering") \
    X(preOrderGroupPurchase, "preOrderGroupPurchase", "account_authorization_preOrderGroupPurchase", "ordering") \
    X(orderSaveOrder, "orderSaveOrder", "account_authorization_orderSaveOrder", "ordering") \
    X(orderTakeOutOrder, "orderTakeOutOrder", "account_authorization_orderTakeOutOrder", "ordering") \
    X(finishOrderOrderDiscount, "finishOrderOrderDiscount", "account_authorization_finishOrderOrderDiscount", "checkout") \
    X(finishOrderOrderReduce, "finishOrderOrderReduce", "account_authorization_finishOrderOrderReduce", "checkout") \
    X(finishOrderOrderFree, "finishOrderOrderFree", "account_authorization_finishOrderOrderFree", "checkout") \
    X(finishOrder, "finishOrder", "account_authorization_finishOrder", "checkout") \
    X(finishOrderDebtPending, "finishOrderDebtPending", "account_authorization_finishOrderDebtPending", "checkout") \
    X(finishOrderGroupPurchase, "finishOrderGroupPurchase", "account_authorization_finishOrderGroupPurchase", "checkout") \
    X(finishOrderVipPay, "finishOrderVipPay", "account_authorization_finishOrderVipPay", "checkout") \
    X(payDeposit, "payDeposit", "account_authorization_payDeposit", "checkout") \
    X(orderOrderQuery, "orderOrderQuery", "account_authorization_orderOrderQuery", "orders") \
    X(orderOrderExport, "orderOrderExport", "account_authorization_orderOrderExport", "orders") \
    X(orderOrderRefund, "orderOrderRefund", "account_authorization_orderOrderRefund", "orders") \
    X(orderOrderRePrint, "orderOrderRePrint", "account_authorization_orderOrderRePrint", "orders") \
    X(orderOrderAcceptOrder, "orderOrderAcceptOrder", "account_authorization_orderOrderAcceptOrder", "orders") \
    X(orderOrderDisagreeOrder, "orderOrderDisagreeOrder", "account_authorization_orderOrderDisagreeOrder", "orders") \
    X(orderOrderFinishOrderReverse, "orderOrderFinishOrderReverse", "account_authorization_orderOrderFinishOrderReverse", "orders") \
    X(orderOrderUploadFinish, "orderOrderUploadFinish", "account_authorization_orderOrderUploadFinish", "orders") \
    X(orderOrderPrint, "orderOrderPrint", "account_authorization_orderOrderPrint", "orders") \
    X(orderOrderAgreeRefund, "orderOrderAgreeRefund", "account_authorization_orderOrderAgreeRefund", "orders") \
    X(orderOrderDisagreeRefund, "orderOrderDisagreeRefund", "account_authorization_orderOrderDisagreeRefund", "orders") \
    X(reportQuery, "reportQuery", "account_authorization_reportQuery", "reports") \
    X(reportExport, "reportExport", "account_authorization_reportExport", "reports") \
    X(reportPrint, "reportPrint", "account_authorization_reportPrint", "reports") \
    X(vipQuery, "vipQuery", "account_authorization_vipQuery", "members") \
    X(vipSave, "vipSave", "account_authorization_vipSave", "members") \
    X(vipRecharge, "vipRecharge", "account_authorization_vipRecharge", "members") \
    X(vipDetailQuery, "vipDetailQuery", "account_authorization_vipDetailQuery", "members") \
    X(vipUpdate, "vipUpdate", "account_authorization_vipUpdate", "members") \
    X(vipDestroy, "vipDestroy", "account_authorization_vipDestroy", "members") \
    X(vipAdjustPoints, "vipAdjustPoints", "account_authorization_vipAdjustPoints", "members") \
    X(vipQueryTradeRecord, "vipQueryTradeRecord", "account_authorization_vipQueryTradeRecord", "members") \
    X(vipCancelRecharge, "vipCancelRecharge", "account_authorization_vipCancelRecharge", "members") \
    X(vipQueryScoreChangeDetail, "queryScoreChangeDetail", "account_authorization_queryScoreChangeDetail", "members") \
    X(sellClearGoods, "sellClearGoods", "account_authorization_sellClearGoods", "soldOut") \
    X(sellClearCancel, "sellClearCancel", "account_authorization_sellClearCancel", "soldOut") \
    X(goodsQuery, "goodsQuery", "account_authorization_goodsQuery", "goods") \
    X(goodsSave, "goodsSave", "account_authorization_goodsSave", "goods") \
    X(goodsUpdate, "goodsUpdate", "account_authorization_goodsUpdate", "goods") \
    X(goodsDelete, "goodsDelete", "account_authorization_goodsDelete", "goods") \
    X(goodsSort, "goodsSort", "account_authorization_goodsSort", "goods") \
    X(goodsSaleAndNoSale, "goodsSaleAndNoSale", "account_authorization_goodsSaleAndNoSale", "goods") \
    X(goodsClassSave, "goodsClassSave", "account_authorization_goodsClassSave", "goods") \
    X(goodsClassUpdate, "goodsClassUpdate", "account_authorization_goodsClassUpdate", "goods") \
    X(goodsClassDelete, "goodsClassDelete", "account_authorization_goodsClassDelete", "goods") \
    X(goodsClassSort, "goodsClassSort", "account_authorization_goodsClassSort", "goods") \
    X(deliverySettingQuery, "deliverySettingQuery", "account_authorization_deliverySettingQuery", "delivery") \
    X(deliverySettingBindOnoff, "deliverySettingBindOnoff", "account_authorization_deliverySettingBindOnoff", "delivery") \
    X(deliverySettingBusinessStatusOnoff, "deliverySettingBusinessStatusOnoff", "account_authorization_deliverySettingBusinessStatusOnoff", "delivery") \
    X(deliverySettingAcceptOptUpdate, "deliverySettingAcceptOptUpdate", "account_authorization_deliverySettingAcceptOptUpdate", "delivery") \
    X(deliveryGoodsSyn, "deliveryGoodsSyn", "account_authorization_deliveryGoodsSyn", "delivery") \
    X(deliveryGoodsSetPrint, "deliveryGoodsSetPrint", "account_authorization_deliveryGoodsSetPrint", "delivery") \
    X(webMng, "webMng", "account_authorization_webMng", "backOffice") \
    X(goodsStoreQuery, "goodsStoreQuery", "account_authorization_goodsStoreQuery", "goodsStorage") \
    X(goodsStoreOpt, "goodsStoreOpt", "account_authorization_goodsStoreOpt", "goodsStorage") \
    X(goodsStoreTakeOut, "goodsStoreTakeOut", "account_authorization_goodsStoreTakeOut", "goodsStorage") \
    X(goodsStoreDelete, "goodsStoreDelete", "account_authorization_goodsStoreDelete", "goodsStorage") \
    X(goodsStoreAllOrderRenew, "goodsStoreAllOrderRenew", "account_authorization_goodsStoreAllOrderRenew", "goodsStorage") \
    X(goodsStoreSettingOpt, "goodsStoreSettingOpt", "account_authorization_goodsStoreSettingOpt", "goodsStorage") \
    X(goodsStoreSettingLocal, "goodsStoreSettingLocal", "account_authorization_goodsStoreSettingLocal", "goodsStorage") \
    X(groupPurchaseCouponDestroy, "groupPurchaseCouponDestroy", "account_authorization_groupPurchaseCouponDestroy", "groupBuy") \
    X(shift, "shift", "account_authorization_shift", "shift") \
    X(openCashier, "openCashier", "account_authorization_openCashier", "shift") \
    X(shiftRecordDetailQuery, "shiftRecordDetailQuery", "account_authorization_shiftRecordDetailQuery", "shift") \
    X(shiftRecordReprint, "shiftRecordReprint", "account_authorization_shiftRecordReprint", "shift") \
    X(callNum, "callNum", "account_authorization_callNum", "callNumber") \
    X(callNumTakeOut, "callNumTakeOut", "account_authorization_callNumTakeOut", "callNumber") \
    X(callNumHistoryOrderRecord, "callNumHistoryOrderRecord", "account_authorization_callNumHistoryOrderRecord", "callNumber") \
    X(callNumAgain, "callNumAgain", "account_authorization_callNumAgain", "callNumber") \
    X(printerQuery, "printerQuery", "account_authorization_printerQuery", "printers") \
    X(printerSave, "printerSave", "account_authorization_printerSave", "printers") \
    X(printerOnoff, "printerOnoff", "account_authorization_printerOnoff", "printers") \
    X(printerUpdate, "printerUpdate", "account_authorization_printerUpdate", "printers") \
    X(printerDelete, "printerDelete", "account_authorization_printerDelete", "printers") \
    X(printerPintTest, "printerPintTest", "account_authorization_printerPintTest", "printers") \
    X(stallQuery, "stallQuery", "account_authorization_stallQuery", "stalls") \
    X(stallSave, "stallSave", "account_authorization_stallSave", "stalls") \
    X(stallUpdate, "stallUpdate", "account_authorization_stallUpdate", "stalls") \
    X(stallDelete, "stallDelete", "account_authorization_stallDelete", "stalls") \
    X(ticketModelQuery, "ticketModelQuery", "account_authorization_ticketModelQuery", "tickets") \
    X(ticketModelUpdate, "ticketModelUpdate", "account_authorization_ticketModelUpdate", "tickets") \
    X(printRecordQuery, "printRecordQuery", "account_authorization_printRecordQuery", "printRecords") \
    X(printRecordReprint, "printRecordReprint", "account_authorization_printRecordReprint", "printRecords") \
    X(settingBusinessWayUpdate, "settingBusinessWayUpdate", "account_authorization_settingBusinessWayUpdate", "settings") \
    X(settingPayWayUpdate, "settingPayWayUpdate", "account_authorization_settingPayWayUpdate", "settings") \
    X(settingDeviceCashRegisterScaleUpdate, "settingDeviceCashRegisterScaleUpdate", "account_authorization_settingDeviceCashRegisterScaleUpdate", "settings") \
    X(settingDeviceDigitalDisplayUpdate, "settingDeviceDigitalDisplayUpdate", "account_authorization_settingDeviceDigitalDisplayUpdate", "settings") \
    X(settingDeviceCameraUpdate, "settingDeviceCameraUpdate", "account_authorization_settingDeviceCameraUpdate", "settings") \
    X(settingDeviceSecondaryScreenUpdate, "settingDeviceSecondaryScreenUpdate", "account_authorization_settingDeviceSecondaryScreenUpdate", "settings") \
    X(settingGoodsCardUpdate, "settingGoodsCardUpdate", "account_authorization_settingGoodsCardUpdate", "settings") \
    X(settingBigScreenConnect, "settingBigScreenConnect", "account_authorization_settingBigScreenConnect", "settings") \
    X(settingBigScreenConnectSetUpdate, "settingBigScreenConnectSetUpdate", "account_authorization_settingBigScreenConnectSetUpdate", "settings") \
    X(settingCallNumUpdate, "settingCallNumUpdate", "account_authorization_settingCallNumUpdate", "settings") \
    X(settingCashierBroadcastOnoff, "settingCashierBroadcastOnoff", "account_authorization_settingCashierBroadcastOnoff", "settings") \
    X(settingOrderBroadcastOnoff, "settingOrderBroadcastOnoff", "account_authorization_settingOrderBroadcastOnoff", "settings") \
    X(centerOpenCashier, "centerOpenCashier", "account_authorization_centerOpenCashier", "personalCentre") \
    X(updateBill, "updateBill", "account_authorization_updateBill", "personalCentre") \
    X(centerShift, "centerShift", "account_authorization_centerShift", "personalCentre") \
    X(chargeDeposit, "chargeDeposit", "deposit_authorization_chargeDeposit", "deposits") \
    X(queryDeposit, "queryDeposit", "deposit_authorization_queryDeposit", "deposits") \
    X(refundDeposit, "refundDeposit", "deposit_authorization_refundDeposit", "deposits") \
    X(transferDeposit, "transferDeposit", "deposit_authorization_transferDeposit", "deposits") \
    X(debtOpen, "debtOpen", "debt_authorization_debtOpen", "credit") \
    X(debtManageQuery, "debtManageQuery", "debt_authorization_debtManageQuery", "credit") \
    X(debtCreate, "debtCreate", "debt_authorization_debtCreate", "credit") \
    X(debtDetail, "debtDetail", "debt_authorization_debtDetail", "credit") \
    X(debtUpdate, "debtUpdate", "debt_authorization_debtUpdate", "credit") \
    X(debtDelete, "debtDelete", "debt_authorization_debtDelete", "credit") \
    X(debtReturn, "debtReturn", "debt_authorization_debtReturn", "credit") \
    X(debtMoneyDetail, "debtMoneyDetail", "debt_authorization_debtMoneyDetail", "credit") \
    X(debtExport, "debtExport", "debt_authorization_debtExport", "credit")

// The values are numbered from 0 in row order: tableOpen is 0, tableExchange 1, tableMerge 2, and
// the last row, debtExport, is count - 1. No enumerator may be given an explicit number, since
// info() uses the number directly as an array index. Inserting or moving a row renumbers those
// after it, so a value that has to outlast one build is better kept by its name, which fromName
// turns back into the value.
enum class StaffPermissionType {
// Takes the first column alone and drops the three texts. That column must therefore be a valid
// C++ identifier and differ from every other row's, or the enum does not compile. The comma after
// the last enumerator is allowed. The helper macro is undefined right after its use, so that it
// does not leak into the files that include this header.
#define CASHIER_STAFF_PERMISSION_ENUM(name, code, titleKey, module) name,
    // Calls the helper macro once for each row: X(tableOpen, "tableOpen", ...) becomes
    // "tableOpen," and so on down the list. The count below and the table in the source file
    // expand the same list with helpers of their own, which is why all of them take the same four
    // parameters. A fifth column would have to be added to each helper as well as to each row.
    CASHIER_STAFF_PERMISSION_TYPES(CASHIER_STAFF_PERMISSION_ENUM)
#undef CASHIER_STAFF_PERMISSION_ENUM
};

// One row of the table above.
struct StaffPermissionTypeInfo {
    // Equal to the row's own position in all(), as both come from the same list. fromName returns
    // this field, so a name leads back to the value it was made from.
    StaffPermissionType type;
    // Made by the preprocessor from the enumerator itself, so it cannot drift from the identifier.
    // Enumerators are unique, so names are too, and the name lookup built from these rows never
    // has one row overwrite another. Renaming an enumerator changes the text that fromName
    // accepts.
    QString name;
    // The text compared, case included, with the codes of the staff member's resources, and also
    // the key of the remembered answers: two rows with the same code would share one answer. It is
    // written out separately because it need not equal the name. The row
    // vipQueryScoreChangeDetail, for example, has the code "queryScoreChangeDetail", and looking
    // for the enumerator's name among the resources would not find it.
    QString code;
    // A key, not text to show: the gate expects the title already translated. It cannot be built
    // from the code with one fixed prefix, since most rows start with "account_authorization_" but
    // the deposits rows with "deposit_authorization_" and the credit rows with
    // "debt_authorization_".
    QString titleKey;
    // A grouping label that many rows share; it plays no part in the permission check. It cannot
    // be told from the name either: payDeposit is filed under "checkout" while chargeDeposit is
    // under "deposits", and centerShift is under "personalCentre" while shift has "shift".
    QString module;
};

namespace StaffPermissionTypes {
// Each row contributes "+1" to the sum that starts at 0, so a list of three rows would expand to 0
// +1 +1 +1, which is 3. The result has to be a compile-time constant because it is the size of the
// array that all() returns. It is also the upper bound of the index check in info(), so valid
// values run from 0 to count - 1.
constexpr int count = 0
#define CASHIER_STAFF_PERMISSION_COUNT(name, code, titleKey, module) +1
    CASHIER_STAFF_PERMISSION_TYPES(CASHIER_STAFF_PERMISSION_COUNT)
#undef CASHIER_STAFF_PERMISSION_COUNT
    ;
// Every row in declaration order.
const std::array<StaffPermissionTypeInfo, count> &all();
// Reaches the row by index, without a search, and always returns one, so callers have no missing
// case to handle. The reference points into a table that is built on first use and then stays in
// place unchanged, so it can be held across calls without copying the row.
const StaffPermissionTypeInfo &info(StaffPermissionType type);
// Returns a reference to the table's own string, not to a temporary, which is why isAuthorized may
// bind it and use it for the cache search, the list search and the insert. The gate copies it
// instead, because the dialog takes its resource code by value.
inline const QString &code(StaffPermissionType type) { return info(type).code; }
// The caller translates this key and passes the resulting text to
// StaffPermissionHelper::staffPermissionQuery, which hands its title on unchanged and does no
// translation itself.
inline const QString &titleKey(StaffPermissionType type) { return info(type).titleKey; }
// "StaffPermissionType." followed by the value's name.
QString toString(StaffPermissionType type);
// The value of that name, none for an unknown name.
std::optional<StaffPermissionType> fromName(const QString &name);
} // namespace StaffPermissionTypes

// The two ways another staff member authorises an operation.
enum class StaffPermissionVerifyType { smsCode, accountPwd };
// "StaffPermissionVerifyType.smsCode" or "StaffPermissionVerifyType.accountPwd".
QString toString(StaffPermissionVerifyType type);

// Lets a QVariant carry the enum as its own type, so that QVariant::fromValue and
// value<StaffPermissionType>() work with it. The macro specialises a Qt template, so it has to
// stand outside every namespace and after the enum's full definition.
Q_DECLARE_METATYPE(StaffPermissionType)
