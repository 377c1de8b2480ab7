/*
 * Gives the repository tests their table of VoucherApi calls, from preparing and checking a coupon
 * to redeeming it and revoking that. Rows either pass a whole request as text or read single
 * fields by key, and the table is registered during static initialisation.
 */
#include "net/network_repository_fixture.h"
#include "net/network_repository_records.h"
#include "net/repository/voucher_api.h"

using namespace repotest;

namespace {

const OperationTable &voucherOperations()
{
    // verificationCouponFirst takes couponCode and couponCodeList as separate arguments, the list
    // read with a.l; num and oriPrice go through a.t like the code, not through a.n.
    static const OperationTable table = {
        AREA_OP(VoucherApi, couponPrepare, couponPrepare(a.text("request"))),
        AREA_OP(VoucherApi, postPayOrderCouponPrepare, postPayOrderCouponPrepare(a.t("busiOrderId"), a.t("couponCode"), a.t("source"))),
        AREA_OP(VoucherApi, couponPreCheck, couponPreCheck(a.text("request"))),
        AREA_OP(VoucherApi, verificationCouponFirstPrepare, verificationCouponFirstPrepare(a.t("couponCode"), a.t("source"))),
        AREA_OP(VoucherApi, verificationCouponFirst,
                verificationCouponFirst(a.t("busiOrderId"), a.t("checkOutType"), a.t("couponCode"), a.l("couponCodeList"),
                                        a.t("couponInfo"), a.t("num"), a.t("oriPrice"), a.t("payType"), a.t("paymentName"),
                                        a.t("paymentNameId"), a.t("requestId"), a.t("skuId"), a.t("source"),
                                        a.t("tableId"))),
        {"verificationCouponFirstInfoQuery",
         [](Args &a) -> QCoro::Task<QString> {
             // An absent requestId is left out of the call instead of being passed as an empty
             // value, so both forms of the call can be tested.
             if (a.has("requestId"))
                 co_return describe(
                     co_await VoucherApi::instance().verificationCouponFirstInfoQuery(a.t("verificationRecordId"), a.t("requestId")));
             co_return describe(co_await VoucherApi::instance().verificationCouponFirstInfoQuery(a.t("verificationRecordId")));
         }},
        AREA_OP(VoucherApi, revokeVerificationCouponFirst,
                revokeVerificationCouponFirst(a.t("busiOrderId"), a.t("revokeType"), a.t("verificationRecordId"))),
    };
    return table;
}

const bool kVoucherCasesAdded = addCaseTable({"net/repository/voucher", &voucherOperations, nullptr, nullptr});

} // namespace
