#include "net/network_repository.h"
#include "net/repository/repository_support.h"
#include "utils/json_guard.h"
#include "pub/entity/call_number/call_food_pick_up_config.h"
#include "pub/entity/goods/goods_catalogue.h"

#include "net/local/local_repository.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/repository_hooks.h"
#include "net/request_identity.h"
#include "net/token_manager.h"
#include "pub/entity/request/good_refund_request_entity.h"
#include "pub/entity/request/place_order_request_entity.h"
#include "pub/log/log_work.h"
#include "utils/app_toast.h"
#include "utils/crypt_utils.h"
#include "utils/db_utils.h"
#include "utils/device_info_util.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

using namespace netrepo;

namespace {

namespace op {
// tables and dine-in orders
const Operation queryAllTableNet{"shop/tessaryBusi/v1/listCashierTable", F(false, false)};
const Operation querySingleTableNet{"shop/tessaryBusi/v1/queryTableStatus", F(false, true)};
const Operation openCashierTableV2{"shop/tessaryBusi/v1/openTableV2", F(true, false)};
const Operation clearTable{"shop/tessaryBusi/v1/clearTable", F(true, false)};
const Operation closeTable{"shop/tessaryBusi/v1/closeTable", F(true, true)};
const Operation changeOrderTable{"shop/tessaryBusi/v1/changeOrderTable", F(true, true)};
const Operation combineOrderTable{"shop/tessaryBusi/v1/combineOrderTable", F(false, true)};
const Operation placeOrder{"shop/tessaryBusi/v1/placeOrder", F(true, true)};
const Operation modifyGuestNum{"shop/tessaryBusi/v1/modifyGuestNum", F(true, true)};
const Operation modifyCommissionEmployee{"shop/tessaryBusi/v1/modifyCommissionEmployee", F(true, true)};
const Operation startAndUrgeGoods{"shop/tessaryBusi/v1/startAndUrgeGoods", F(true, true)};
const Operation goodsChangeWeight{"shop/tessaryBusi/v1/goodsChangeWeight", F(true, true)};
const Operation reprintMakeTicket{"shop/tessaryBusi/v1/reprintMakeTicket", F(true, true)};
const Operation goodsRefund{"shop/tessaryBusi/v1/goodsRefund", F(true, true)};
const Operation cancelPostOrder{"shop/tessaryBusi/v1/cancelPostOrder", F(true, true)};
// dine-in checkout, payments and split bill
const Operation preOrderInfo{"/shop/tessaryBusi/v1/previewOrderInfo", F(true, true)};
const Operation queryPayList{"shop/tessaryBusi/v1/queryPayList", F(true, false)};
const Operation operateCashierDiscount{"shop/tessaryBusi/v1/operateCashierDiscount", F(true, true)};
const Operation dividedOrderGoods{"shop/tessaryBusi/v1/dividedOrderGoods", F(true, true)};
const Operation postOrderPay{"shop/tessaryBusi/v1/postOrderPay", F(false, true)};
const Operation queryPayResult{"shop/tessaryBusi/v1/queryPayResult", F(false, false)};
const Operation revokePostOrderPay{"shop/tessaryBusi/v1/revokePostOrderPay", F(true, true)};
const Operation revokePostOrderScanPay{"shop/tessaryBusi/v1/refundPostOrderPay", F(true, true)};
const Operation finishPostOrder{"shop/tessaryBusi/v1/finishPostOrder", F(true, true)};
const Operation printPostOrderPreviewTicket{"shop/tessaryBusi/v1/printPostOrderPreviewTicket", F(true, true)};
const Operation previewPostOrderBill{"shop/tessaryBusi/v1/previewPostOrderBill", F(true, true)};
const Operation handlePostOrderBill{"shop/tessaryBusi/v1/handlePostOrderBill", F(true, true)};
const Operation printPostOrderBillPreviewTicket{"shop/tessaryBusi/v1/printPostOrderBillPreviewTicket", F(true, true)};
// pay-first orders, payments and member recharge
const Operation orderView{"/shop/tessaryBusi/v1/orderView", F(true, true)};
const Operation submitOrder{"/shop/tessaryBusi/v1/submitOrder", F(true, true)};
const Operation firstPayPay{"shop/tessaryBusi/v1/firstPayPay", F(false, true, false)};
const Operation queryPayStatus{"shop/tessaryBusi/v1/queryPayStatus", F(false, false)};
const Operation cancelPayment{"shop/tessaryBusi/v1/refundV2", F(true, true)};
const Operation closeOrder{"shop/tessaryBusi/v1/closeOrder", F(true, true)};
const Operation closePay{"shop/tessaryBusi/v1/closePay", F(true, true)};
const Operation finishOrder{"shop/tessaryBusi/v1/finishOrder", F(true, true)};
const Operation listPayList{"/shop/tessaryBusi/v1/listPayList", F(true, true)};
const Operation orderDetail{"shop/tessaryBusi/v1/orderDetail", F(true, false)};
const Operation vipRecharge{"shop/tessaryBusi/v1/vipRecharge", F(true, true)};
// printers, print jobs and print flows
const Operation listPrintDevice{"shop/busiConfig/v1/listPrintDevice", F(true, false)};
const Operation addPrinter{"shop/busiConfig/v1/addPrintDevice", F(true, true)};
const Operation updatePrintDevice{"shop/busiConfig/v1/updatePrintDevice", F(true, true)};
const Operation deletePrintDevice{"shop/busiConfig/v1/deletePrintDevice", F(true, true)};
const Operation updateCashierToPrint{"shop/busiConfig/v1/updateCashierToPrint", F(true, true)};
const Operation printTestTicket{"/shop/busiConfig/v1/printTestTicket", F(true, false)};
// Pulled in the background by the printing engine: a modal overlay would block the cashier.
const Operation pullPrintContent{"shop/busiConfig/v1/pullPrintContent", F(true, false)};
const Operation updatePrintFlow{"shop/busiConfig/v1/updatePrintFlow", F(true, false)};
const Operation listPrintFlow{"shop/busiConfig/v1/listPrintFlow", F(true, false)};
const Operation listPrintedFlow{"shop/busiConfig/v1/listPrintedFlow", F(true, true)};
// goods catalogue queries and search
const Operation queryGoodsSpu{"shop/goodsSearch/v1/queryGoodsSpu", F(true, false)};
const Operation queryGoodsSpuNet{"shop/goodsSearch/v1/queryGoodsSpu", F(false, false)};
const Operation getListGoodsSpuNet{"shop/goodsSearch/v1/listGoodsSpu", F(false, false)};
const Operation getGoodsListSpuBySkuOrSpu{"shop/goodsSearch/v1/listGoodsSpuBySkuOrSpu", F(true, false)};
const Operation listGoodsNew{"shop/goodsManage/v1/listGoodsNew", F(true, true)};
const Operation listGoodsGroup{"shop/goodsManage/v1/listGoodsGroup", F(false, false)};
const Operation listGoodsUnit{"shop/goodsManage/v1/listGoodsUnit", F(false, false)};
const Operation listGoodsTag{"shop/goodsManage/v1/listGoodsTag", F(false, false)};
const Operation listGoodsBox{"shop/goodsManage/v1/listGoodsBox", F(false, false)};
const Operation listPackageSet{"shop/goodsManage/v1/listPackageSet", F(true, true)};
const Operation listAttachGroup{"shop/goodsManage/v1/listAttachGroup", F(false, false)};
const Operation listGoodsMethodGroup{"shop/goodsManage/v1/listGoodsMethodGroup", F(false, false)};
const Operation packageGoodsSelectionList{"shop/goodsManage/v1/listSkuSelection", F(true, true)};
const Operation queryGoodsDetail{"shop/goodsManage/v1/queryGoodsDetail", F(false, true)};
const Operation queryGoodsPackage{"shop/goodsManage/v1/queryGoodsPackage", F(true, true)};
// device, version, base data, SMS codes and cloud files
const Operation addDevice{"shop/busiConfig/v1/addDevice", F(false, false)};
const Operation queryDeviceInfo{"shop/busiConfig/v1/deviceInfo", F(true, false)};
const Operation updateDevice{"shop/busiConfig/v1/updateDevice", F(true, false)};
const Operation versionUpdate{"/shop/busiConfig/v1/queryVersion", F(true, true)};
const Operation listAvailableCountries{"shop/basedataManage/v1/listAvailableCountries", F(true, false)};
const Operation sendSmsCode{"shop/smsEmail/v1/sendSmsCode", F(true, true)};
const Operation newCreateAliStsToken{"shop/cloudFile/v1/newCreateAliStsToken", F(false, false)};
const Operation upload{"shop/cloudFile/v1/upload", F(true, true)};
// login, session, staff and notices
const Operation genKeyAndRandom{"shop/userLogin/v1/genKeyAndRandom", F(true, false)};
const Operation login{"shop/userLogin/v1/login", F(true, false)};
const Operation loginAuth{"/shop/userLogin/v1/loginAuth", F(true, false)};
const Operation loginOut{"shop/userLogin/v1/loginOut", F(true, true)};
const Operation getallStaffList{"/shop/userManage/v1/allStaffList", F(true, false)};
const Operation getStaffList{"/shop/userManage/v1/staffList", F(true, false)};
const Operation updatePwd{"shop/userManage/v1/updatePwd", F(true, true)};
const Operation messageList{"/shop/userManage/v1/messageList", F(true, true)};
const Operation unReadMessageToastList{"/shop/userManage/v1/messageToastList", F(true, false)};
const Operation messageRead{"/shop/userManage/v1/messageRead", F(true, true)};
const Operation messageDetail{"/shop/userManage/v1/messageDetail", F(true, true)};
// shop configuration
const Operation shopOrderDetailNet{"shop/shopManage/v1/shopOrderDetail", F(false, false)};
const Operation shopDetailByTableIdNet{"shop/shopManage/v1/shopDetailByTableId", F(false, true)};
const Operation shopOrderConfig{"shop/shopManage/v1/shopOrderConfig", F(true, false)};
const Operation getShopPaymentList{"shop/shopManage/v1/shopPaymentList", F(true, false)};
const Operation shopRemarkList{"shop/shopManage/v1/shopRemarkList", F(true, false)};
const Operation shopRemarkAdd{"shop/shopManage/v1/shopRemarkAdd", F(true, false)};
const Operation querySecondaryScreenConfig{"/shop/shopManage/v1/querySecondaryScreenConfig", F(true, false)};
const Operation queryCallNumberConfig{"shop/shopManage/v1/queryCallNumberConfig", F(true, false)};
const Operation queryDefaultCallNumberConfig{"shop/shopManage/v1/queryDefaultCallNumberConfig", F(true, false)};
const Operation updateCallNumberConfig{"shop/shopManage/v1/updateCallNumberConfig", F(true, true)};
const Operation openCredit{"shop/shopManage/v1/openCredit", F(true, true)};
} // namespace op

// "busiOrderId" of a goods-return body, read through its request record; empty text when the
// body is not such a request.
QString refundOrderIdOf(const QString &jsonTextBody)
{
    const Json decoded = JsonGuard::parseOrDiscarded(jsonTextBody);
    if (decoded.is_discarded() || !decoded.is_object())
        return QString();
    const auto request = GoodRefundRequestEntity::fromJson(decoded);
    return request ? request->busiOrderId.value_or(QString()) : QString();
}

NetworkRepository *g_replacement = nullptr;

} // namespace

// ---- instance ------------------------------------------------------------------------------------

NetworkRepository &NetworkRepository::instance()
{
    if (g_replacement)
        return *g_replacement;
    static NetworkRepository *ins = new NetworkRepository(); // alive until the process ends
    return *ins;
}

void NetworkRepository::install(NetworkRepository *replacement) { g_replacement = replacement; }

NetworkRepository &networkRepository() { return NetworkRepository::instance(); }

// ---- tables and dine-in orders -------------------------------------------------------------------

QCoro::Task<NetResult<ListCashierTableEntity>> NetworkRepository::queryAllTableNet()
{
    return post<ListCashierTableEntity>(op::queryAllTableNet, Body());
}

QCoro::Task<NetResult<SingleTableInfo>> NetworkRepository::querySingleTableNet(Text tableId)
{
    return post<SingleTableInfo>(op::querySingleTableNet, Body().text("tableId", tableId).shopId());
}

QCoro::Task<NetResult<Json>> NetworkRepository::openCashierTableV2(Text tableId, Text guestNum,
                                                                   Text commissionStaffId, Text commissionStaffName)
{
    return post<Json>(op::openCashierTableV2, Body()
                                                              .text("tableId", tableId)
                                                              .shopId()
                                                              .text("guestNum", guestNum)
                                                              .cashierId()
                                                              .fixed("source", "2")
                                                              .text("commissionStaffId", commissionStaffId)
                                                              .text("commissionStaffName", commissionStaffName));
}

QCoro::Task<NetResult<PlainBaseResult>> NetworkRepository::clearTable(Text tableId)
{
    return post<PlainBaseResult>(op::clearTable,
                                             Body().text("tableId", tableId).shopId().merchId().cashierId());
}

QCoro::Task<bool> NetworkRepository::closeTable(Text tableId, Text remark)
{
    return succeeded(op::closeTable,
                                 Body().text("tableId", tableId).merchId().shopId().text("remark", remark));
}

QCoro::Task<bool> NetworkRepository::changeOrderTable(Text busiOrderId, Text originTableId, Text targetTableId)
{
    return succeeded(op::changeOrderTable, Body()
                                                           .merchId()
                                                           .shopId()
                                                           .cashierId()
                                                           .text("originTableId", originTableId)
                                                           .text("targetTableId", targetTableId)
                                                           .text("busiOrderId", busiOrderId));
}

QCoro::Task<NetResult<PlainBaseResult>> NetworkRepository::combineOrderTable(Text deviceId,
                                                                             QStringList originTableIdList,
                                                                             Text targetTableId)
{
    return post<PlainBaseResult>(op::combineOrderTable, Body()
                                                                        .merchId()
                                                                        .shopId()
                                                                        .text("targetTableId", targetTableId)
                                                                        .texts("originTableIdList", originTableIdList)
                                                                        .text("deviceId", deviceId));
}

QCoro::Task<NetResult<PlaceOrderResult>> NetworkRepository::placeOrder(Text busiOrderId, std::optional<std::vector<Json>> goodsList,
                                                           Text isPrintGuestOrder, Text isPrintProductionOrder,
                                                           Text remark, Text tableId)
{
    std::optional<Json> lines;
    if (goodsList)
        lines = Json(*goodsList);
    const auto record = loginRecord();
    const PlaceOrderRequestEntity request({.busiOrderId = busiOrderId,
                                           .deviceId = LocalRepository::instance().getCashierId(),
                                           .goodsList = std::move(lines),
                                           .isPrintGuestOrder = isPrintGuestOrder,
                                           .isPrintProductionOrder = isPrintProductionOrder,
                                           .merchId = record ? record->merchId : Text(),
                                           .remark = remark,
                                           .shopId = record ? record->shopId : Text(),
                                           .tableId = tableId});
    const QString text = placeOrderRequestEntityToJson(request);
    return post<PlaceOrderResult>(op::placeOrder, text);
}

QCoro::Task<NetResult<Json>> NetworkRepository::modifyGuestNum(Text busiOrderId, Text guestNum)
{
    return post<Json>(op::modifyGuestNum, Body()
                                                          .text("busiOrderId", busiOrderId)
                                                          .text("guestNum", guestNum)
                                                          .fixed("source", "2")
                                                          .cashierId());
}

QCoro::Task<NetResult<Json>> NetworkRepository::modifyCommissionEmployee(Text busiOrderId, Text commissionStaffId,
                                                                         Text commissionStaffName)
{
    return post<Json>(op::modifyCommissionEmployee, Body()
                                                                    .text("busiOrderId", busiOrderId)
                                                                    .cashierId()
                                                                    .text("commissionStaffId", commissionStaffId)
                                                                    .text("commissionStaffName", commissionStaffName));
}

QCoro::Task<NetResult<PlainBaseResult>> NetworkRepository::startAndUrgeGoods(Text busiOrderId, Text deviceId,
                                                                             QStringList itemIdList, Text type)
{
    return post<PlainBaseResult>(op::startAndUrgeGoods, Body()
                                                                        .text("type", type)
                                                                        .text("busiOrderId", busiOrderId)
                                                                        .texts("itemIdList", itemIdList)
                                                                        .text("deviceId", deviceId));
}

QCoro::Task<bool> NetworkRepository::goodsChangeWeight(Text busiOrderId, bool isPrintTicket, Text itemId,
                                                       double newWeight)
{
    return succeeded(op::goodsChangeWeight, Body()
                                                            .text("busiOrderId", busiOrderId)
                                                            .null("remark")
                                                            .text("itemId", itemId)
                                                            .real("newWeight", newWeight)
                                                            .flag("isPrintTicket", isPrintTicket));
}

QCoro::Task<bool> NetworkRepository::reprintMakeTicket(QString requestJson)
{
    return succeeded(op::reprintMakeTicket, requestJson);
}

QCoro::Task<bool> NetworkRepository::goodsRefund(QString requestJson)
{
    const bool ok = co_await succeeded(op::goodsRefund, requestJson);
    if (ok)
        refreshSettleAmount(refundOrderIdOf(requestJson));
    co_return ok;
}

QCoro::Task<bool> NetworkRepository::cancelPostOrder(Text busiOrderId, Text remark)
{
    return succeeded(op::cancelPostOrder,
                                 Body().text("busiOrderId", busiOrderId).text("remark", remark).cashierId());
}

// ---- dine-in checkout, payments and split bill ---------------------------------------------------

QCoro::Task<NetResult<Json>> NetworkRepository::preOrderInfo(Text busiOrderId, Text tableId,
                                                             PreOrderInfoOptions options)
{
    RequestNetOptions flags = op::preOrderInfo.flags;
    flags.showErrorToast = options.showErrorToast;
    flags.showLoading = options.showLoading;
    return post<Json>(op::preOrderInfo,
                                  Body()
                                      .text("tableId", tableId)
                                      .shopId()
                                      .text("busiOrderId", busiOrderId)
                                      .text("tel", options.tel)
                                      .fixed("source", "2")
                                      .text("countryDialCode", options.countryDialCode)
                                      .json("couponEntity", options.couponEntity)
                                      .text("cancelCoupon", options.cancelCoupon)
                                      .text("logoutMember", options.logoutMember)
                                      .fixed("version", "1")
                                      .text("useMemberFlag", options.useMemberFlag),
                                  flags);
}

QCoro::Task<NetResult<Json>> NetworkRepository::queryPayList(Text busiOrderId)
{
    RequestBody body = Body().text("busiOrderId", busiOrderId).merchId().shopId();
    NetResult<Json> result = co_await post<Json>(op::queryPayList, std::move(body));
    refreshSettleAmount(busiOrderId.value_or(QString()));
    co_return result;
}

QCoro::Task<NetResult<Json>> NetworkRepository::operateCashierDiscount(Json request)
{
    const QString orderId = ApiClientManager::_jsonText(request, "busiOrderId");
    const QString text = QString::fromStdString(request.dump());
    NetResult<Json> result = co_await post<Json>(op::operateCashierDiscount, text);
    refreshSettleAmount(orderId);
    co_return result;
}

QCoro::Task<NetResult<Json>> NetworkRepository::dividedOrderGoods(QString requestJson)
{
    return post<Json>(op::dividedOrderGoods, requestJson);
}

QCoro::Task<NetResult<Json>> NetworkRepository::postOrderPay(QString requestJson, bool showLoading)
{
    return post<Json>(op::postOrderPay, requestJson, withLoading(op::postOrderPay, showLoading));
}

QCoro::Task<NetResult<Json>> NetworkRepository::queryPayResult(Text busiOrderId, Text orderPayId, Text requestPayId)
{
    return post<Json>(op::queryPayResult, Body()
                                                          .text("requestPayId", requestPayId)
                                                          .text("orderPayId", orderPayId)
                                                          .text("busiOrderId", busiOrderId));
}

QCoro::Task<NetResult<Json>> NetworkRepository::revokePostOrderPay(Text orderPayId)
{
    return post<Json>(op::revokePostOrderPay, Body().text("orderPayId", orderPayId));
}

QCoro::Task<NetResult<Json>> NetworkRepository::revokePostOrderScanPay(Text orderPayId, qint64 refundAmount,
                                                                       Text refundReason)
{
    return post<Json>(op::revokePostOrderScanPay, Body()
                                                                  .text("orderPayId", orderPayId)
                                                                  .number("refundAmount", refundAmount)
                                                                  .text("refundReason", refundReason));
}

QCoro::Task<NetResult<PaymentEntity>> NetworkRepository::finishPostOrder(Text busiOrderId, Text isPrintAccountTicket,
                                                                Text electronicInvoice, FinishOptions options)
{
    Body body;
    body.text("busiOrderId", busiOrderId)
        .cashierId()
        .text("isPrintAccountTicket", isPrintAccountTicket)
        .fixed("source", "2");
    appendFinishDeposits(body, options);
    body.text("electronicInvoice", electronicInvoice);
    return post<PaymentEntity>(op::finishPostOrder, body);
}

QCoro::Task<bool> NetworkRepository::printPostOrderPreviewTicket(Text busiOrderId, Text memberName, Text type)
{
    return succeeded(
        op::printPostOrderPreviewTicket,
        Body().text("busiOrderId", busiOrderId).text("type", type).cashierId().text("memberName", memberName));
}

QCoro::Task<std::optional<Json>> NetworkRepository::previewPostOrderBill(Text busiOrderId)
{
    return recordOrNull<Json>(op::previewPostOrderBill,
                                          Body().text("busiOrderId", busiOrderId).cashierId());
}

QCoro::Task<std::optional<Json>> NetworkRepository::handlePostOrderBill(Text busiOrderId, Text handleType,
                                                                        HandlePostOrderBillOptions options)
{
    return recordOrNull<Json>(op::handlePostOrderBill,
                                          Body()
                                              .text("busiOrderId", busiOrderId)
                                              .cashierId()
                                              .text("handleType", handleType)
                                              .text("initBillNum", options.initBillNum)
                                              .text("subBillId", options.subBillId)
                                              .json("itemList", options.itemList)
                                              .json("removebillList", options.removebillList),
                                          withLoading(op::handlePostOrderBill, options.showLoading));
}

QCoro::Task<bool> NetworkRepository::printPostOrderBillPreviewTicket(Json billList, Text busiOrderId,
                                                                     bool isPrintMainBill)
{
    return succeeded(op::printPostOrderBillPreviewTicket, Body()
                                                                          .text("busiOrderId", busiOrderId)
                                                                          .cashierId()
                                                                          .flag("isPrintMainBill", isPrintMainBill)
                                                                          .json("billList", billList));
}

// ---- pay-first orders, payments and member recharge ----------------------------------------------

QCoro::Task<NetResult<ReturnGoodsCalculateEntity>> NetworkRepository::orderView(QString requestJson, bool showLoading)
{
    return post<ReturnGoodsCalculateEntity>(op::orderView, requestJson, withLoading(op::orderView, showLoading));
}

QCoro::Task<NetResult<UniversalStringReturnEntity>> NetworkRepository::submitOrder(QString requestJson,
                                                                                   bool showLoading)
{
    return post<UniversalStringReturnEntity>(op::submitOrder, requestJson,
                                                         withLoading(op::submitOrder, showLoading));
}

QCoro::Task<NetResult<PaymentEntity>> NetworkRepository::firstPayPay(QString requestJson, bool showLoading)
{
    return post<PaymentEntity>(op::firstPayPay, requestJson, withLoading(op::firstPayPay, showLoading));
}

QCoro::Task<NetResult<QueryPayStatusEntity>> NetworkRepository::queryPayStatus(Text busiOrderId, Text payId, Text requestPayId)
{
    return post<QueryPayStatusEntity>(op::queryPayStatus, Body()
                                                          .text("busiOrderId", busiOrderId)
                                                          .text("payId", payId)
                                                          .text("requestPayId", requestPayId));
}

QCoro::Task<NetResult<PaymentEntity>> NetworkRepository::cancelPayment(qint64 amount, Text busiOrderId, Text payId,
                                                              Text refundReason)
{
    return post<PaymentEntity>(op::cancelPayment, Body()
                                                         .text("busiOrderId", busiOrderId)
                                                         .text("payId", payId)
                                                         .number("amount", amount)
                                                         .text("refundReason", refundReason));
}

QCoro::Task<bool> NetworkRepository::closeOrder(Text busiOrderId, Text remark)
{
    return succeeded(op::closeOrder, Body().text("busiOrderId", busiOrderId).text("remark", remark));
}

QCoro::Task<NetResult<Json>> NetworkRepository::closePay(Text busiOrderId, Text payId)
{
    return post<Json>(op::closePay, Body().text("busiOrderId", busiOrderId).text("payId", payId));
}

QCoro::Task<NetResult<PaymentEntity>> NetworkRepository::finishOrder(Text busiOrderId, Text isPrintAccountTicket,
                                                            Text electronicInvoice, FinishOrderOptions options)
{
    Body body;
    body.text("busiOrderId", busiOrderId).cashierId().text("isPrintAccountTicket", isPrintAccountTicket);
    appendFinishDeposits(body, options);
    body.text("electronicInvoice", electronicInvoice)
        .texts("verificationList", options.verificationList.value_or(QStringList()));
    return post<PaymentEntity>(op::finishOrder, body, withLoading(op::finishOrder, options.showLoading));
}

QCoro::Task<NetResult<QueryPayListEntity>> NetworkRepository::listPayList(Text busiOrderId)
{
    return post<QueryPayListEntity>(op::listPayList, Body().text("busiOrderId", busiOrderId));
}

QCoro::Task<NetResult<OrderDetailEntity>> NetworkRepository::orderDetail(Text busiOrderId)
{
    return post<OrderDetailEntity>(op::orderDetail, Body().text("busiOrderId", busiOrderId).null("payId").null("tel"));
}

QCoro::Task<NetResult<Json>> NetworkRepository::vipRecharge(qint64 cashierType, qint64 chargeAmt,
                                                            Text countryDialCode, std::vector<Json> couponList,
                                                            Text growth, Text payType, Text paymentName,
                                                            Text paymentNameId, Text presentAmount, Text rechargeType,
                                                            Text ruleId, Text score, Text tel, Text authCode)
{
    return post<Json>(op::vipRecharge, Body()
                                              .text("tel", tel)
                                              .text("ruleId", ruleId)
                                              .number("chargeAmt", chargeAmt)
                                              .text("authCode", authCode)
                                              .text("payType", payType)
                                              .number("cashierType", cashierType)
                                              .text("rechargeType", rechargeType)
                                              .text("presentAmount", presentAmount)
                                              .text("score", score)
                                              .text("growth", growth)
                                              .text("paymentNameId", paymentNameId)
                                              .text("paymentName", paymentName)
                                              .text("countryDialCode", countryDialCode)
                                              .cashierId()
                                              .maps("couponList", couponList));
}

// ---- printers, print jobs and print flows --------------------------------------------------------

QCoro::Task<NetResult<ListPrintDevice>> NetworkRepository::listPrintDevice(qint64 offset, qint64 limit, Text deviceId)
{
    return post<ListPrintDevice>(
        op::listPrintDevice, Body().number("offset", offset).number("limit", limit).text("deviceId", deviceId));
}

QCoro::Task<bool> NetworkRepository::addPrinter(QString deviceName, QString connectType, QString printType,
                                                QString brandType, QString deviceModel, QString paperWidth,
                                                QString deviceSn, QStringList stallList, AddPrinterOptions options)
{
    return succeeded(op::addPrinter, Body()
                                                     .text("deviceName", deviceName)
                                                     .text("connectType", connectType)
                                                     .text("deviceIp", options.deviceIp)
                                                     .text("printType", printType)
                                                     .text("brandType", brandType)
                                                     .text("deviceModel", deviceModel)
                                                     .text("paperWidth", paperWidth)
                                                     .text("deviceKey", options.deviceKey)
                                                     .text("deviceSn", deviceSn)
                                                     .texts("stallList", stallList)
                                                     .text("vendorId", options.vendorId)
                                                     .text("productId", options.productId)
                                                     .text("windowsPrintId", options.windowsPrintId)
                                                     .fixed("port", "")
                                                     .cashierId("cashierId")
                                                     .number("vertical", options.vertical)
                                                     .number("horizontal", options.horizontal)
                                                     .text("paperDirection", options.paperDirection)
                                                     .text("contentType", options.contentType)
                                                     .text("isMultiColumn", options.isMultiColumn));
}

QCoro::Task<bool> NetworkRepository::updatePrintDevice(Text deviceName, Text deviceId, Text printType, Text brandType,
                                                       Text deviceModel, Text paperWidth, Text deviceSn, Text status,
                                                       Text connectStatus, Text connectType, QStringList stallList,
                                                       UpdatePrinterOptions options)
{
    return succeeded(op::updatePrintDevice, Body()
                                                            .text("deviceName", deviceName)
                                                            .text("deviceId", deviceId)
                                                            .text("deviceIp", options.deviceIp)
                                                            .text("printType", printType)
                                                            .text("brandType", brandType)
                                                            .text("deviceModel", deviceModel)
                                                            .text("paperWidth", paperWidth)
                                                            .text("deviceKey", options.deviceKey)
                                                            .text("deviceSn", deviceSn)
                                                            .text("status", status)
                                                            .text("connectStatus", connectStatus)
                                                            .text("connectType", connectType)
                                                            .texts("stallList", stallList)
                                                            .text("vendorId", options.vendorId)
                                                            .text("productId", options.productId)
                                                            .fixed("port", "")
                                                            .text("windowsPrintId", options.windowsPrintId)
                                                            .number("vertical", options.vertical)
                                                            .number("horizontal", options.horizontal)
                                                            .text("paperDirection", options.paperDirection)
                                                            .text("isMultiColumn", options.isMultiColumn)
                                                            .text("contentType", options.contentType));
}

QCoro::Task<NetResult<PlainBaseResult>> NetworkRepository::deletePrintDevice(Text deviceId)
{
    return post<PlainBaseResult>(op::deletePrintDevice, Body().text("deviceId", deviceId));
}

QCoro::Task<bool> NetworkRepository::updateCashierToPrint(Text deviceSn)
{
    return succeeded(op::updateCashierToPrint, Body().text("deviceSn", deviceSn));
}

QCoro::Task<bool> NetworkRepository::printTestTicket(Text deviceName, Text connectType, Text printType, Text brandType,
                                                     Text deviceModel, Text paperWidth, Text deviceKey, Text deviceSn)
{
    return succeeded<PlainBaseResult>(op::printTestTicket, Body()
                                                                           .text("deviceName", deviceName)
                                                                           .fixed("vendorId", "")
                                                                           .fixed("productId", "")
                                                                           .fixed("port", "")
                                                                           .text("connectType", connectType)
                                                                           .fixed("deviceIp", "")
                                                                           .text("printType", printType)
                                                                           .text("brandType", brandType)
                                                                           .text("deviceModel", deviceModel)
                                                                           .text("paperWidth", paperWidth)
                                                                           .text("deviceKey", deviceKey)
                                                                           .text("deviceSn", deviceSn)
                                                                           .fixed("cashierId", ""));
}

QCoro::Task<std::optional<PullPrintContentModel>> NetworkRepository::pullPrintContent(Text flowId)
{
    return recordOrNull<PullPrintContentModel>(op::pullPrintContent, Body().text("flowId", flowId));
}

QCoro::Task<bool> NetworkRepository::updatePrintFlow(Text flowId, Text status)
{
    // The one body that sends missing login values as empty texts rather than null.
    const auto record = loginRecord();
    return succeeded(op::updatePrintFlow,
                                 Body()
                                     .null("deviceName")
                                     .text("flowId", flowId)
                                     .textOrEmpty("merchId", record ? record->merchId : Text())
                                     .null("orderId")
                                     .textOrEmpty("shopId", record ? record->shopId : Text())
                                     .null("shortCode")
                                     .text("status", status)
                                     .null("tableNo")
                                     .null("ticketName")
                                     .null("ticketSubType")
                                     .null("ticketType"));
}

QCoro::Task<NetResult<ListPrintFlow>> NetworkRepository::listPrintFlow(qint64 offset, qint64 limit, Text orderId,
                                                              Text shortCode, Text tableNo, Text ticketName,
                                                              Text ticketType)
{
    return post<ListPrintFlow>(op::listPrintFlow, Body()
                                                         .number("offset", offset)
                                                         .number("limit", limit)
                                                         .null("deviceName")
                                                         .null("flowId")
                                                         .merchId()
                                                         .text("orderId", orderId)
                                                         .shopId()
                                                         .text("shortCode", shortCode)
                                                         .null("status")
                                                         .text("tableNo", tableNo)
                                                         .text("ticketName", ticketName)
                                                         .null("ticketSubType")
                                                         .text("ticketType", ticketType));
}

QCoro::Task<std::optional<ListPrintedFlow>> NetworkRepository::listPrintedFlow(Text busiOrderId)
{
    return recordOrNull<ListPrintedFlow>(op::listPrintedFlow, Body().text("busiOrderId", busiOrderId));
}

// ---- goods catalogue queries and search ----------------------------------------------------------

QCoro::Task<std::optional<GoodsSpuEntity>> NetworkRepository::queryGoodsSpu(Text spuId)
{
    return recordOrNull<GoodsSpuEntity>(
        op::queryGoodsSpu, Body().merchId().shopId().text("spuId", spuId).fixed("source", "2"));
}

QCoro::Task<std::optional<GoodsSpuEntity>> NetworkRepository::queryGoodsSpuNet(Text spuId)
{
    return recordOrNull<GoodsSpuEntity>(
        op::queryGoodsSpuNet, Body().merchId().shopId().text("spuId", spuId).fixed("source", "2"));
}

QCoro::Task<std::optional<ListGoodsSpu>> NetworkRepository::getListGoodsSpuNet(Text groupId)
{
    return recordOrNull<ListGoodsSpu>(
        op::getListGoodsSpuNet, Body().merchId().shopId().text("groupId", groupId).fixed("source", "2"));
}

QCoro::Task<NetResult<ListGoodsSpuBySkuOrSpu>>
NetworkRepository::getGoodsListSpuBySkuOrSpu(std::optional<QStringList> skuIdList, std::optional<QStringList> spuIdList)
{
    return post<ListGoodsSpuBySkuOrSpu>(
        op::getGoodsListSpuBySkuOrSpu,
        Body().merchId().shopId().texts("skuIdList", skuIdList).texts("spuIdList", spuIdList));
}

namespace {
RequestBody listGoodsNewBody(const NetworkRepository::ListGoodsNewOptions &options)
{
    return Body()
        .merchId()
        .shopId()
        .text("notReturnPackage", options.notReturnPackage)
        .text("source", options.source)
        .text("isQueryStallRel", options.isQueryStallRel);
}
} // namespace

QCoro::Task<NetResult<ListGoodsInfo>> NetworkRepository::listGoodsNew(ListGoodsNewOptions options)
{
    return post<ListGoodsInfo>(op::listGoodsNew, listGoodsNewBody(options));
}

namespace {
// A success is read straight from the reply's text into the catalogue, and the text goes at once;
// any other reply, or one that does not read that way, is read as its records are, so that its
// failure (or its odd values) read as they always did.
NetResult<GoodsCatalogue> readGoodsCatalogue(ApiClientManager &manager, ApiClientManager::RawResult &&raw,
                                             const QString &path, const RequestNetOptions &options)
{
    if (raw && !raw->json) {
        QByteArray &body = raw->reply.body;
        std::optional<GoodsCatalogue> catalogue =
            GoodsCatalogue::fromSuccessReplyText(std::string_view(body.constData(), std::size_t(body.size())));
        if (catalogue) {
            body = QByteArray();
            return NetValue<GoodsCatalogue>(std::move(catalogue));
        }
    }
    NetResult<ListGoodsInfo> records = ApiClientManager::readReply<ListGoodsInfo>(manager, std::move(raw), path, options);
    if (!records)
        return std::unexpected(std::move(records.error()));
    std::optional<GoodsCatalogue> catalogue;
    if (records->has_value())
        catalogue = GoodsCatalogue::fromRecords(**records);
    return NetValue<GoodsCatalogue>(std::move(catalogue));
}
} // namespace

QCoro::Task<NetResult<GoodsCatalogue>> NetworkRepository::listGoodsCatalogue()
{
    return ApiClientManager::instance().requestRead<NetResult<GoodsCatalogue>>(
        QString::fromLatin1(op::listGoodsNew.path),
        listGoodsNewBody(ListGoodsNewOptions()),
        op::listGoodsNew.flags, true, &readGoodsCatalogue);
}

QCoro::Task<std::optional<ListGoodsGroupEntity>> NetworkRepository::listGoodsGroup()
{
    return recordOrNull<ListGoodsGroupEntity>(op::listGoodsGroup, Body().merchId().shopId());
}

QCoro::Task<std::optional<ListGoodsUnitEntity>> NetworkRepository::listGoodsUnit(std::optional<qint64> unitType)
{
    return recordOrNull<ListGoodsUnitEntity>(op::listGoodsUnit, Body().merchId().shopId().number("unitType", unitType));
}

QCoro::Task<std::optional<ListGoodsTagEntity>> NetworkRepository::listGoodsTag()
{
    return recordOrNull<ListGoodsTagEntity>(op::listGoodsTag, Body().merchId().shopId());
}

QCoro::Task<std::optional<ListGoodsBoxEntity>> NetworkRepository::listGoodsBox()
{
    return recordOrNull<ListGoodsBoxEntity>(op::listGoodsBox, Body().merchId().shopId());
}

QCoro::Task<std::optional<ListPackageSetEntity>> NetworkRepository::listPackageSet()
{
    return recordOrNull<ListPackageSetEntity>(op::listPackageSet, Body().merchId().shopId());
}

QCoro::Task<std::optional<ListAttachGroupEntity>> NetworkRepository::listAttachGroup()
{
    return recordOrNull<ListAttachGroupEntity>(op::listAttachGroup, Body().merchId().shopId());
}

QCoro::Task<std::optional<ListGoodsMethodGroupEntity>> NetworkRepository::listGoodsMethodGroup()
{
    return recordOrNull<ListGoodsMethodGroupEntity>(op::listGoodsMethodGroup, Body().merchId().shopId());
}

QCoro::Task<std::optional<PackageGoodsSelectionList>> NetworkRepository::packageGoodsSelectionList(std::optional<QStringList> spuTypeList)
{
    return recordOrNull<PackageGoodsSelectionList>(
        op::packageGoodsSelectionList,
        Body().fixed("limit", "999").fixed("offset", "0").texts("spuType", spuTypeList));
}

QCoro::Task<NetResult<PackageGoodsSelectionList>>
NetworkRepository::packageGoodsSelectionListResult(std::optional<QStringList> spuTypeList)
{
    return post<PackageGoodsSelectionList>(
        op::packageGoodsSelectionList,
        Body().fixed("limit", "999").fixed("offset", "0").texts("spuType", spuTypeList));
}

QCoro::Task<std::optional<QueryGoodsDetailEntity>> NetworkRepository::queryGoodsDetail(Text spuId)
{
    return recordOrNull<QueryGoodsDetailEntity>(op::queryGoodsDetail, Body().text("spuId", spuId));
}

QCoro::Task<std::optional<QueryGoodsPackageEntity>> NetworkRepository::queryGoodsPackage(Text spuId)
{
    return recordOrNull<QueryGoodsPackageEntity>(op::queryGoodsPackage, Body().text("spuId", spuId));
}

// ---- device, version, base data, SMS codes and cloud files ---------------------------------------

QCoro::Task<NetResult<AddDeviceEntity>> NetworkRepository::addDevice()
{
    const auto &newInstance = RepositoryHooks::instance().isNewMqttInstance;
    Body body;
    body.deviceSn().fixed("deviceType", "1");
    if (newInstance && newInstance())
        body.fixed("mqttInstance", "new");
    else
        body.null("mqttInstance");
    return post<AddDeviceEntity>(op::addDevice, body);
}

QCoro::Task<NetResult<DevicesInfo>> NetworkRepository::queryDeviceInfo()
{
    return post<DevicesInfo>(op::queryDeviceInfo, Body().deviceSn().cashierId());
}

QCoro::Task<NetResult<PlainBaseResult>> NetworkRepository::updateDevice(Text bindPrintType, UpdateDeviceOptions options)
{
    return post<PlainBaseResult>(op::updateDevice,
                                             Body()
                                                 .deviceSn()
                                                 .cashierId()
                                                 .text("takeoutType", options.takeoutType)
                                                 .text("bindPrintType", bindPrintType)
                                                 .text("thirdShopType", options.thirdShopType),
                                             withLoading(op::updateDevice, options.showLoading));
}

QCoro::Task<std::optional<UpdateVersionData>> NetworkRepository::versionUpdate(bool showLoading)
{
    const QString versionName = RequestIdentity::instance().appVersion();
    return recordOrNull<UpdateVersionData>(
        op::versionUpdate,
        Body().text("versionName", versionName).fixed("appType", "1").fixed("platformType", "3"),
        withLoading(op::versionUpdate, showLoading));
}

QCoro::Task<std::optional<ListAvailableCountriesEntity>> NetworkRepository::listAvailableCountries()
{
    return recordOrNull<ListAvailableCountriesEntity>(op::listAvailableCountries, Body());
}

QCoro::Task<bool> NetworkRepository::sendSmsCode(Text mobile, Text countryDialCode)
{
    return succeeded(
        op::sendSmsCode,
        Body().text("mobile", mobile).fixed("busiType", "MC02").text("countryDialCode", countryDialCode));
}

QCoro::Task<std::optional<NewCreateAliStsTokenEntity>> NetworkRepository::newCreateAliStsToken()
{
    return recordOrNull<NewCreateAliStsTokenEntity>(op::newCreateAliStsToken,
                                                                Body().number("fileType", 1));
}

QCoro::Task<std::optional<CreateGoodsEntity>> NetworkRepository::upload(QString filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        const QString message = file.errorString();
        LogWork::writeLog(QStringLiteral("上传文件读取失败: ") + QFileInfo(filePath).fileName() + QStringLiteral(", ")
                              + message,
                          LogErrorType::netError);
        AppToast::showToastCenter(message);
        co_return std::nullopt;
    }
    const QByteArray content = file.readAll();
    file.close();

    // One form part "file", named after the file; the boundary is random and checked against the
    // content so that it cannot occur inside it.
    QByteArray boundary;
    do {
        boundary = "----cashier" + QByteArray::number(QRandomGenerator::global()->generate64(), 16);
    } while (content.contains(boundary));
    QString name = QFileInfo(filePath).fileName();
    name.remove(QLatin1Char('"')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    QByteArray form;
    form += "--" + boundary + "\r\n";
    form += "Content-Disposition: form-data; name=\"file\"; filename=\"" + name.toUtf8() + "\"\r\n";
    form += "Content-Type: application/octet-stream\r\n\r\n";
    form += content;
    form += "\r\n--" + boundary + "--\r\n";
    RequestBody body(form, "multipart/form-data; boundary=" + boundary);
    std::optional<CreateGoodsEntity> answer = co_await recordOrNull<CreateGoodsEntity>(op::upload, std::move(body));
    co_return answer;
}

// ---- login, session, staff and notices -----------------------------------------------------------

QCoro::Task<std::optional<KeyAndRandom>> NetworkRepository::genKeyAndRandom()
{
    RequestBody body = Body().fixed("platCode", "CASHIER");
    NetResult<KeyAndRandom> result = co_await post<KeyAndRandom>(op::genKeyAndRandom, std::move(body));
    if (!result) {
        AppToast::showToastCenter(ErrorEntity::result2Error(result).toastText());
        co_return std::nullopt;
    }
    co_return result->take();
}

QCoro::Task<bool> NetworkRepository::_encryptCredentials(LoginRequestEntity &loginRequest)
{
    const std::optional<KeyAndRandom> key = co_await genKeyAndRandom();
    if (!key)
        co_return false;
    if (!key->publicKey || key->publicKey->isEmpty() || !key->randomNum) {
        // Treated like a failed key request: nothing is sent.
        LogWork::writeLog(QStringLiteral("登录密钥不完整, 不发送登录请求"), LogErrorType::netError);
        AppToast::showToastCenter(qtTrId("login_encrypt_failed"));
        co_return false;
    }
    const std::expected<QString, QString> password = co_await CryptUtils::instance().getEncryptPsw2(
        *key->publicKey, loginRequest.loginPwd.value_or(QString()), *key->randomNum);
    const std::expected<QString, QString> code = co_await CryptUtils::instance().getEncryptCode2(
        loginRequest.encryptedCode.value_or(QString()), *key->publicKey, *key->randomNum);
    if (!password || !code) {
        // A failure text never stands in for a credential: the login stops here.
        LogWork::writeLog(QStringLiteral("登录凭据加密失败: ") + (!password ? password.error() : code.error()),
                          LogErrorType::netError);
        AppToast::showToastCenter(qtTrId("login_encrypt_failed"));
        co_return false;
    }
    loginRequest.loginPwd = *password;
    loginRequest.encryptedCode = *code;
    co_return true;
}

namespace {

Json loginBody(const LoginRequestEntity &request, bool withResourceCode, const QString &deviceSn)
{
    Body body;
    body.textOrEmpty("encryptedCode", request.encryptedCode)
        .textOrEmpty("platCode", request.platCode)
        .textOrEmpty("loginPwd", request.loginPwd)
        .textOrEmpty("loginName", request.loginName)
        .textOrEmpty("loginType", request.loginType)
        .textOrEmpty("shopId", request.shopId)
        .textOrEmpty("countryDialCode", request.countryDialCode);
    if (withResourceCode)
        body.textOrEmpty("resourceCode", request.resourceCode);
    body.text("deviceSn", deviceSn);
    return body.take();
}

} // namespace

QCoro::Task<std::optional<LoginResponseEntity>> NetworkRepository::login(LoginRequestEntity &loginRequest,
                                                                         bool newLogin)
{
    if (newLogin && !co_await _encryptCredentials(loginRequest))
        co_return std::nullopt;

    const QString shopId = loginRequest.shopId.value_or(QString());
    co_await LocalRepository::instance().saveShopId(shopId);
    const QString deviceSn = DeviceInfoUtil::instance().getDeviceId(shopId);

    RequestBody body = loginBody(loginRequest, false, deviceSn);
    NetResult<LoginResponseEntity> result = co_await post<LoginResponseEntity>(op::login, std::move(body));
    if (!result || !result->has_value()) {
        if (!result)
            AppToast::showToastCenter(ErrorEntity::result2Error(result).toastText());
        co_return std::nullopt;
    }
    LoginResponseEntity record = result->value();

    DBUtils::instance().saveDeviceSN(deviceSn); // not awaited: the login does not wait for the file
    const RepositoryHooks &hooks = RepositoryHooks::instance();
    if (hooks.saveLoginInfo)
        hooks.saveLoginInfo(record);
    TokenManager::instance().setLogin(record.accessToken.value_or(QString()), record.timeZone.value_or(QString()));
    if (hooks.addUserInfo)
        hooks.addUserInfo(loginRequest);
    co_await LocalRepository::instance().saveShopId(loginRequest.shopId.value_or(QString()));
    const std::optional<CountryVoList> country = hooks.selectedCountry ? hooks.selectedCountry() : std::nullopt;
    if (country)
        co_await SpManager::putObject(QString::fromLatin1(SpKeys::selectCountry), country->toJson());
    if (hooks.reportUSBPrinterInfo)
        hooks.reportUSBPrinterInfo();
    co_return record;
}

QCoro::Task<std::optional<StaffPermissionAuthResultModel>> NetworkRepository::loginAuth(LoginRequestEntity &loginRequest)
{
    if (!co_await _encryptCredentials(loginRequest))
        co_return std::nullopt;
    const QString deviceSn = DeviceInfoUtil::instance().getDeviceId(loginRequest.shopId.value_or(QString()));
    RequestBody body = loginBody(loginRequest, true, deviceSn);
    std::optional<StaffPermissionAuthResultModel> answer =
        co_await recordOrNull<StaffPermissionAuthResultModel>(op::loginAuth, std::move(body));
    co_return answer;
}

QCoro::Task<bool> NetworkRepository::loginOut()
{
    RequestBody body = Body().text("accessToken", TokenManager::instance().accessToken);
    NetResult<Json> result = co_await post<Json>(op::loginOut, std::move(body));
    if (!result) {
        AppToast::showToastCenter(ErrorEntity::result2Error(result).toastText());
        co_return false;
    }
    co_return true;
}

QCoro::Task<std::optional<StaffListEntity>> NetworkRepository::getallStaffList()
{
    return recordOrNull<StaffListEntity>(op::getallStaffList, Body().merchId());
}

QCoro::Task<std::optional<StaffListEntity>> NetworkRepository::getStaffList()
{
    return recordOrNull<StaffListEntity>(op::getStaffList, Body());
}

QCoro::Task<bool> NetworkRepository::updatePwd(Text newPwd, Text oldPwd)
{
    const auto record = loginRecord();
    return succeeded(
        op::updatePwd,
        Body().text("staffId", record ? record->userId : Text()).text("oldPwd", oldPwd).text("newPwd", newPwd));
}

QCoro::Task<std::optional<Json>> NetworkRepository::messageList(qint64 limit, qint64 offset)
{
    return recordOrNull<Json>(op::messageList, Body().number("offset", offset).number("limit", limit));
}

QCoro::Task<std::optional<Json>> NetworkRepository::unReadMessageToastList()
{
    return recordOrNull<Json>(op::unReadMessageToastList, RequestBody());
}

QCoro::Task<bool> NetworkRepository::messageRead(Text messageId)
{
    return succeeded<PlainBaseResult>(op::messageRead, Body().text("messageId", messageId));
}

QCoro::Task<std::optional<Json>> NetworkRepository::messageDetail(Text messageId)
{
    return recordOrNull<Json>(op::messageDetail, Body().text("messageId", messageId));
}

// ---- shop configuration --------------------------------------------------------------------------

QCoro::Task<std::optional<ShopOrderDetail>> NetworkRepository::shopOrderDetailNet()
{
    return recordOrNull<ShopOrderDetail>(op::shopOrderDetailNet, Body().shopId().fixed("group", ""));
}

QCoro::Task<std::optional<ShopOrderDetail>> NetworkRepository::shopDetailByTableIdNet(Text tableId)
{
    return recordOrNull<ShopOrderDetail>(op::shopDetailByTableIdNet, Body().text("tableId", tableId));
}

QCoro::Task<NetResult<PlainBaseResult>> NetworkRepository::shopOrderConfig(Json shopBusiConfigRequest)
{
    return post<PlainBaseResult>(
        op::shopOrderConfig,
        Body().shopId().merchId().fixed("group", "MO").json("shopBusiConfigRequest", shopBusiConfigRequest));
}

QCoro::Task<std::optional<ShopPaymentList>> NetworkRepository::getShopPaymentList()
{
    return recordOrNull<ShopPaymentList>(op::getShopPaymentList, Body().text("language", interfaceLanguage()));
}

QCoro::Task<std::optional<RemarkListEntity>> NetworkRepository::shopRemarkList()
{
    return recordOrNull<RemarkListEntity>(op::shopRemarkList, Body());
}

QCoro::Task<NetResult<PlainBaseResult>> NetworkRepository::shopRemarkAdd(Text remark, Text remarkTypeId)
{
    return post<PlainBaseResult>(
        op::shopRemarkAdd, Body().text("remarkTypeId", remarkTypeId).text("remark", remark).fixed("source", "1"));
}

QCoro::Task<std::optional<QuerySecondaryScreenConfig>> NetworkRepository::querySecondaryScreenConfig()
{
    return recordOrNull<QuerySecondaryScreenConfig>(op::querySecondaryScreenConfig, RequestBody());
}

QCoro::Task<std::optional<CallFoodPickUpConfig>> NetworkRepository::queryCallNumberConfig(Text merchId, Text shopId,
                                                                                        bool showLoading,
                                                                                        bool showErrorToast)
{
    RequestNetOptions options = withLoading(op::queryCallNumberConfig, showLoading);
    options.showErrorToast = options.showErrorToast && showErrorToast;
    return recordOrNull<CallFoodPickUpConfig>(op::queryCallNumberConfig,
                                          Body().text("shopId", shopId).text("merchId", merchId), options);
}

QCoro::Task<std::optional<CallFoodPickUpDefaultConfig>> NetworkRepository::queryDefaultCallNumberConfig(Text merchId,
                                                                                                      Text shopId)
{
    return recordOrNull<CallFoodPickUpDefaultConfig>(op::queryDefaultCallNumberConfig,
                                          Body().text("shopId", shopId).text("merchId", merchId));
}

QCoro::Task<NetResult<PlainBaseResult>> NetworkRepository::updateCallNumberConfig(
    Text callNumberFlag, Text callTermTypes, Text callTimes, Text merchId, Text miniNotifyFlag, Text orderExpireTime,
    Text orderSources, Text shopId, Text voiceCallFlag)
{
    return post<PlainBaseResult>(op::updateCallNumberConfig, Body()
                                                                             .text("shopId", shopId)
                                                                             .text("merchId", merchId)
                                                                             .text("callNumberFlag", callNumberFlag)
                                                                             .text("voiceCallFlag", voiceCallFlag)
                                                                             .text("orderSources", orderSources)
                                                                             .text("orderExpireTime", orderExpireTime)
                                                                             .text("miniNotifyFlag", miniNotifyFlag)
                                                                             .null("callContent")
                                                                             .text("callTimes", callTimes)
                                                                             .text("callTermTypes", callTermTypes));
}

QCoro::Task<bool> NetworkRepository::openCredit()
{
    return succeeded<PlainBaseResult>(op::openCredit, Body());
}

// ---- downloads -----------------------------------------------------------------------------------

QCoro::Task<std::optional<NetReply>> NetworkRepository::downloadExcelUrl(QString path, QString filePath, Json body,
                                                                         CancelTokenPtr cancelToken,
                                                                         Progress onProgress)
{
    return ApiClientManager::instance().download(path, filePath, cancelToken, std::move(onProgress),
                                                             QByteArray::fromStdString(body.dump()));
}

QCoro::Task<std::optional<NetReply>> NetworkRepository::exportExcelUrl(QString path, QString filePath,
                                                                       CancelTokenPtr cancelToken, Json body,
                                                                       Progress onProgress)
{
    DownloadOptions options;
    options.method = Method::POST;
    options.headers = {{QByteArray("accept-encoding"), QByteArray("*")}};
    options.receiveTimeoutMs = 30000;
    return ApiClientManager::instance().download(path, filePath, cancelToken, std::move(onProgress),
                                                             QByteArray::fromStdString(body.dump()), options);
}

QCoro::Task<std::optional<NetReply>> NetworkRepository::downloadExampleUrl(QString url, QString filePath,
                                                                           CancelTokenPtr cancelToken,
                                                                           Progress onProgress)
{
    return ApiClientManager::instance().download(url, filePath, cancelToken, std::move(onProgress));
}
