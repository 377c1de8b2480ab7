/*
 * Maps case names to OrderRecordApi calls for listing, printing, refunding and reversing orders,
 * and registers the map under "net/repository/order_record". No prepare or restore hook goes with
 * it, so its cases get none of the shop flags that other tables offer.
 */
#include "net/network_repository_fixture.h"
#include "net/network_repository_records.h"
#include "net/repository/order_record_api.h"

using namespace repotest;

namespace {

const OperationTable &orderRecordOperations()
{
    // The refund rows turn a missing list ("refundFees", "refundGoods", "goodsList") into an empty
    // vector, so a case that leaves one out still makes the call, but cannot tell an absent list
    // from an empty one.
    static const OperationTable table = {
        AREA_OP(OrderRecordApi, listCashierOrder,
                listCashierOrder(a.t("beginTime"), a.l("eatType"), a.t("endTime"), a.n("limit"), a.n("offset"),
                                 a.l("orderStatus"), a.l("paymentList"), a.t("tel"), a.t("queryTimeType"),
                                 a.t("queryType"), a.t("shortCode"), a.b("showLoading"), a.list("showOrderSourceList"))),
        {"orderDetailH5",
         [](Args &a) -> QCoro::Task<QString> {
             // Written by hand because the number of arguments depends on the case: with
             // "showLoading" the value is passed on, without it the shorter call below leaves the
             // choice to the method's default parameter.
             if (a.has("showLoading"))
                 co_return describe(co_await OrderRecordApi::instance().orderDetailH5(a.t("goodOrderNo"), a.b("showLoading")));
             co_return describe(co_await OrderRecordApi::instance().orderDetailH5(a.t("goodOrderNo")));
         }},
        AREA_OP(OrderRecordApi, goodDetailsH5, goodDetailsH5(a.t("goodOrderNo"))),
        AREA_OP(OrderRecordApi, orderFee, orderFee(a.t("goodOrderNo"))),
        AREA_OP(OrderRecordApi, listOperationLog, listOperationLog(a.t("busiOrderId"))),
        AREA_OP(OrderRecordApi, printH5, printH5(a.t("busiOrderId"), a.l("typeList"))),
        AREA_OP(OrderRecordApi, createElectronicInvoice, createElectronicInvoice(a.t("busiOrderId"))),
        AREA_OP(OrderRecordApi, orderRefund,
                orderRefund(a.t("busiOrderId"), a.t("isPrintRefundGoods"), a.t("isPrintRefundOrder"), a.t("remark"))),
        AREA_OP(OrderRecordApi, partRefund, partRefund(a.t("allSelected"), a.n("amount"), a.t("busiOrderId"), a.t("isPrintRefundGoods"),
                                       a.t("isPrintRefundOrder"), a.maps("refundFees").value_or(std::vector<json>()),
                                       a.maps("refundGoods").value_or(std::vector<json>()), a.t("remark"))),
        AREA_OP(OrderRecordApi, jdPartRefundOrder, jdPartRefundOrder(a.t("allSelected"), a.n("amount"), a.t("busiOrderId"),
                                                     a.maps("goodsList").value_or(std::vector<json>()), a.t("remark"))),
        AREA_OP(OrderRecordApi, reversePostOrder, reversePostOrder(a.t("busiOrderId"), a.t("remark"))),
        AREA_OP(OrderRecordApi, reverseFastFoodPostOrder, reverseFastFoodPostOrder(a.t("busiOrderId"), a.t("remark"))),
        AREA_OP(OrderRecordApi, vipOrderRefund, vipOrderRefund(a.t("busiOrderId"))),
    };
    return table;
}

// The initialiser exists for its side effect, the registration. It passes the function and not the
// table, so the rows are not built until someone calls it.
const bool kOrderRecordCasesAdded =
    addCaseTable({"net/repository/order_record", &orderRecordOperations, nullptr, nullptr});

} // namespace
