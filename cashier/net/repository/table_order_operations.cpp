/*
 * Sends the table and dine-in order requests. Most methods fill a Body and return the task of
 * post, which keeps the full reply, or of succeeded, which reduces it to a bool. placeOrder
 * instead serialises a request record, and reprintMakeTicket and goodsRefund forward JSON text
 * built by the caller. goodsRefund is also the only method that waits for its own reply, because a
 * successful return must be followed by a refresh of the order's amount to settle. Whichever ids
 * are not arguments come from Body, the login record or LocalRepository.
 */
#include "net/repository/table_order_api.h"

#include "net/local/local_repository.h"
#include "net/repository/repository_support.h"
#include "pub/entity/request/good_refund_request_entity.h"
#include "pub/entity/request/place_order_request_entity.h"
#include "utils/json_guard.h"

using namespace netrepo;

namespace {

namespace op {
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
} // namespace op

// "busiOrderId" of a goods-return body, read through its request record; empty text when the
// body is not such a request.
QString refundOrderIdOf(const QString &jsonTextBody)
{
    // Works on the same text that was sent, so the refund caller need not pass the order id a
    // second time.
    const Json decoded = JsonGuard::parseOrDiscarded(jsonTextBody);
    // Valid JSON is not enough: an array such as [1] or a bare number parses, yet has no keys to
    // read. Both cases end here, before fromJson sees them.
    if (decoded.is_discarded() || !decoded.is_object())
        return QString();
    const auto request = GoodRefundRequestEntity::fromJson(decoded);
    // Two steps can come up empty: the record may not be built, or it may lack busiOrderId. Either
    // way the result is an empty QString, so the caller cannot tell the cases apart.
    return request ? request->busiOrderId.value_or(QString()) : QString();
}

} // namespace

QCoro::Task<NetResult<ListCashierTableEntity>> TableOrderApi::queryAllTableNet()
{
    // No table or shop key is added, in contrast to the single-table query below, which sends
    // both.
    return post<ListCashierTableEntity>(op::queryAllTableNet, Body());
}

QCoro::Task<NetResult<SingleTableInfo>> TableOrderApi::querySingleTableNet(Text tableId)
{
    // The shop id goes along with tableId, supplied by Body and not by the caller.
    return post<SingleTableInfo>(op::querySingleTableNet, Body().text("tableId", tableId).shopId());
}

QCoro::Task<NetResult<Json>> TableOrderApi::openCashierTableV2(Text tableId, Text guestNum,
                                                               Text commissionStaffId, Text commissionStaffName)
{
    // The reply stays raw Json, so the caller has to decode it into its model. source is a
    // constant of this client, sent with every opening, and is not open to the caller. The staff
    // id and name are sent as given, with no check that they belong together.
    return post<Json>(op::openCashierTableV2, Body()
                                                              .text("tableId", tableId)
                                                              .shopId()
                                                              .text("guestNum", guestNum)
                                                              .cashierId()
                                                              .fixed("source", "2")
                                                              .text("commissionStaffId", commissionStaffId)
                                                              .text("commissionStaffName", commissionStaffName));
}

QCoro::Task<NetResult<PlainBaseResult>> TableOrderApi::clearTable(Text tableId)
{
    // Returns the full NetResult, unlike closeTable, so a caller can show why clearing failed.
    return post<PlainBaseResult>(op::clearTable,
                                             Body().text("tableId", tableId).shopId().merchId().cashierId());
}

QCoro::Task<bool> TableOrderApi::closeTable(Text tableId, Text remark)
{
    // Only true or false comes back, so a caller cannot tell a refusal by the server from a failed
    // connection.
    return succeeded(op::closeTable,
                                 Body().text("tableId", tableId).merchId().shopId().text("remark", remark));
}

QCoro::Task<bool> TableOrderApi::changeOrderTable(Text busiOrderId, Text originTableId, Text targetTableId)
{
    // Moves one order from one table to another; both tables and the order are named, and nothing
    // checks that the order really sits at originTableId. Swapping the two table arguments
    // compiles without complaint, as both are Text.
    return succeeded(op::changeOrderTable, Body()
                                                           .merchId()
                                                           .shopId()
                                                           .cashierId()
                                                           .text("originTableId", originTableId)
                                                           .text("targetTableId", targetTableId)
                                                           .text("busiOrderId", busiOrderId));
}

QCoro::Task<NetResult<PlainBaseResult>> TableOrderApi::combineOrderTable(Text deviceId,
                                                                         QStringList originTableIdList,
                                                                         Text targetTableId)
{
    // Takes several origin tables but one target, for example T1 and T2 joined into T3. The device
    // is the caller's argument here, whereas placeOrder fills it in itself. An empty origin list
    // is sent as it is.
    return post<PlainBaseResult>(op::combineOrderTable, Body()
                                                                        .merchId()
                                                                        .shopId()
                                                                        .text("targetTableId", targetTableId)
                                                                        .texts("originTableIdList", originTableIdList)
                                                                        .text("deviceId", deviceId));
}

QCoro::Task<NetResult<PlaceOrderResult>> TableOrderApi::placeOrder(Text busiOrderId, std::optional<std::vector<Json>> goodsList,
                                                       Text isPrintGuestOrder, Text isPrintProductionOrder,
                                                       Text remark, Text tableId)
{
    // Stays empty when the caller passes no goods list, which is different from passing an empty
    // one.
    std::optional<Json> lines;
    // An empty vector still counts as present and becomes an empty JSON array. Keep the round
    // brackets: with braces, Json could take the vector as a single element and wrap the lines in
    // a second array.
    if (goodsList)
        lines = Json(*goodsList);
    // Read once, so merchant and shop ids come from the same login record. It may be missing,
    // hence the test before each use below.
    const auto record = loginRecord();
    // Designated initialisers must follow the order in which the record declares its fields, so a
    // new field has to be put in its declared place. deviceId is filled with the cashier id from
    // LocalRepository. Without a login record the merchant and shop ids are default Text values,
    // and the order is still sent.
    const PlaceOrderRequestEntity request({.busiOrderId = busiOrderId,
                                           .deviceId = LocalRepository::instance().getCashierId(),
                                           .goodsList = std::move(lines),
                                           .isPrintGuestOrder = isPrintGuestOrder,
                                           .isPrintProductionOrder = isPrintProductionOrder,
                                           .merchId = record ? record->merchId : Text(),
                                           .remark = remark,
                                           .shopId = record ? record->shopId : Text(),
                                           .tableId = tableId});
    // The record is turned into text before posting, so changes to the key names belong in the
    // record's serialiser, not here.
    const QString text = placeOrderRequestEntityToJson(request);
    return post<PlaceOrderResult>(op::placeOrder, text);
}

QCoro::Task<NetResult<Json>> TableOrderApi::modifyGuestNum(Text busiOrderId, Text guestNum)
{
    // Sends the same source constant as openCashierTableV2; the two should change together.
    // guestNum is text, and no range is checked.
    return post<Json>(op::modifyGuestNum, Body()
                                                          .text("busiOrderId", busiOrderId)
                                                          .text("guestNum", guestNum)
                                                          .fixed("source", "2")
                                                          .cashierId());
}

QCoro::Task<NetResult<Json>> TableOrderApi::modifyCommissionEmployee(Text busiOrderId, Text commissionStaffId,
                                                                     Text commissionStaffName)
{
    // Unlike modifyGuestNum, this sends no source key. Id and name travel together, so a caller
    // changing the employee must supply both.
    return post<Json>(op::modifyCommissionEmployee, Body()
                                                                    .text("busiOrderId", busiOrderId)
                                                                    .cashierId()
                                                                    .text("commissionStaffId", commissionStaffId)
                                                                    .text("commissionStaffName", commissionStaffName));
}

QCoro::Task<NetResult<PlainBaseResult>> TableOrderApi::startAndUrgeGoods(Text busiOrderId, Text deviceId,
                                                                         QStringList itemIdList, Text type)
{
    // One type applies to all listed items, so starting some and urging others takes two calls.
    // The type value is not checked here.
    return post<PlainBaseResult>(op::startAndUrgeGoods, Body()
                                                                        .text("type", type)
                                                                        .text("busiOrderId", busiOrderId)
                                                                        .texts("itemIdList", itemIdList)
                                                                        .text("deviceId", deviceId));
}

QCoro::Task<bool> TableOrderApi::goodsChangeWeight(Text busiOrderId, bool isPrintTicket, Text itemId,
                                                   double newWeight)
{
    // remark is put in as an explicit null, since the method has no argument for it. newWeight
    // goes in as a number and isPrintTicket as a flag, not as text like the ids.
    return succeeded(op::goodsChangeWeight, Body()
                                                            .text("busiOrderId", busiOrderId)
                                                            .null("remark")
                                                            .text("itemId", itemId)
                                                            .real("newWeight", newWeight)
                                                            .flag("isPrintTicket", isPrintTicket));
}

QCoro::Task<bool> TableOrderApi::reprintMakeTicket(QString requestJson)
{
    // The text is forwarded untouched, so the caller must include every id the request needs.
    return succeeded(op::reprintMakeTicket, requestJson);
}

QCoro::Task<bool> TableOrderApi::goodsRefund(QString requestJson)
{
    // Awaiting here makes this method a coroutine. requestJson is a by-value parameter and
    // therefore lives in the coroutine's frame, which keeps it valid for the use after the wait; a
    // reference could dangle by then.
    const bool ok = co_await succeeded(op::goodsRefund, requestJson);
    // Runs only after success, since a failed return gives no reason to refresh. The order id may
    // be empty text if the body could not be read, and the refresh is still called.
    if (ok)
        refreshSettleAmount(refundOrderIdOf(requestJson));
    // Reports the refund's own outcome; the refresh has no influence on it.
    co_return ok;
}

QCoro::Task<bool> TableOrderApi::cancelPostOrder(Text busiOrderId, Text remark)
{
    // Names the order but no table, and the cashier id is added by Body.
    return succeeded(op::cancelPostOrder,
                                 Body().text("busiOrderId", busiOrderId).text("remark", remark).cashierId());
}
