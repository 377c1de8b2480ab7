#include "net/network_repository_fixture.h"
#include "net/network_repository_records.h"

using namespace repotest;

namespace {

const OperationTable &voucherOperations()
{
    static const OperationTable table = {
        OP(couponPrepare, couponPrepare(a.text("request"))),
        OP(postPayOrderCouponPrepare, postPayOrderCouponPrepare(a.t("busiOrderId"), a.t("couponCode"), a.t("source"))),
        OP(couponPreCheck, couponPreCheck(a.text("request"))),
        OP(verificationCouponFirstPrepare, verificationCouponFirstPrepare(a.t("couponCode"), a.t("source"))),
        OP(verificationCouponFirst,
           verificationCouponFirst(a.t("busiOrderId"), a.t("checkOutType"), a.t("couponCode"), a.l("couponCodeList"),
                                   a.t("couponInfo"), a.t("num"), a.t("oriPrice"), a.t("payType"), a.t("paymentName"),
                                   a.t("paymentNameId"), a.t("requestId"), a.t("skuId"), a.t("source"),
                                   a.t("tableId"))),
        {"verificationCouponFirstInfoQuery",
         [](Args &a) -> QCoro::Task<QString> {
             if (a.has("requestId"))
                 co_return describe(
                     co_await repo().verificationCouponFirstInfoQuery(a.t("verificationRecordId"), a.t("requestId")));
             co_return describe(co_await repo().verificationCouponFirstInfoQuery(a.t("verificationRecordId")));
         }},
        OP(revokeVerificationCouponFirst,
           revokeVerificationCouponFirst(a.t("busiOrderId"), a.t("revokeType"), a.t("verificationRecordId"))),
    };
    return table;
}

const bool kVoucherCasesAdded = addCaseTable({"net/repository/voucher", &voucherOperations, nullptr, nullptr});

} // namespace
