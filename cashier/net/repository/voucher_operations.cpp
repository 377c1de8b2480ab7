// Vouchers checked and redeemed by their codes: prepared against an order at payment, or
// prepared, verified, queried and revoked before ordering ("verify first").

#include "net/repository/voucher_api.h"
#include "net/repository/repository_support.h"

using namespace netrepo;

namespace {

namespace op {
const Operation couponPrepare{"shop/tessaryBusi/v1/couponPrepare", F(true, true)};
const Operation postPayOrderCouponPrepare{"shop/tessaryBusi/v1/postPayOrderCouponPrepare", F(true, true)};
const Operation couponPreCheck{"/shop/tessaryBusi/v1/couponPreCheck", F(true, true)};
// A verification under way must not be left by a tap beside the overlay.
const Operation verificationCouponFirstPrepare{"/shop/tessaryBusi/v1/verificationCouponFirstPrepare",
                                               F(true, true, false)};
const Operation verificationCouponFirst{"/shop/tessaryBusi/v1/verificationCouponFirst", F(true, true, false)};
const Operation verificationCouponFirstInfoQuery{"/shop/tessaryBusi/v1/verificationCouponFirstInfoQuery",
                                                 F(true, true, false)};
const Operation revokeVerificationCouponFirst{"/shop/tessaryBusi/v1/revokeVerificationCouponFirst",
                                              F(true, true, false)};
const Operation verificationCouponFirstList{"/shop/tessaryBusi/v1/verificationCouponFirstList", F(true, true)};
} // namespace op

} // namespace

QCoro::Task<NetResult<CouponPrepareEntity>> VoucherApi::couponPrepare(QString requestJson)
{
    return post<CouponPrepareEntity>(op::couponPrepare, requestJson);
}

QCoro::Task<NetResult<AfterCouponPrepareEntity>> VoucherApi::postPayOrderCouponPrepare(Text busiOrderId,
                                                                                      Text couponCode,
                                                                                      Text source)
{
    return post<AfterCouponPrepareEntity>(op::postPayOrderCouponPrepare,
                      Body().text("busiOrderId", busiOrderId).text("couponCode", couponCode).text("source", source));
}

QCoro::Task<std::optional<CouponPreCheckEntity>> VoucherApi::couponPreCheck(QString requestJson)
{
    return recordOrNull<CouponPreCheckEntity>(op::couponPreCheck, requestJson);
}

QCoro::Task<NetResult<AfterCouponPrepareEntity>> VoucherApi::verificationCouponFirstPrepare(Text couponCode,
                                                                                           Text source)
{
    return post<AfterCouponPrepareEntity>(op::verificationCouponFirstPrepare, Body().text("couponCode", couponCode).text("source", source));
}

QCoro::Task<NetResult<VerificationCouponFirst>>
VoucherApi::verificationCouponFirst(Text busiOrderId, Text checkOutType, Text couponCode,
                                    QStringList couponCodeList, Text couponInfo, Text num, Text oriPrice,
                                    Text payType, Text paymentName, Text paymentNameId, Text requestId,
                                    Text skuId, Text source, Text tableId)
{
    return post<VerificationCouponFirst>(op::verificationCouponFirst, Body()
                                                                          .text("requestId", requestId)
                                                                          .text("busiOrderId", busiOrderId)
                                                                          .text("source", source)
                                                                          .text("tableId", tableId)
                                                                          .cashierId()
                                                                          .text("skuId", skuId)
                                                                          .text("num", num)
                                                                          .text("oriPrice", oriPrice)
                                                                          .text("couponCode", couponCode)
                                                                          .texts("couponCodeList", couponCodeList)
                                                                          .text("couponInfo", couponInfo)
                                                                          .text("paymentName", paymentName)
                                                                          .text("paymentNameId", paymentNameId)
                                                                          .text("payType", payType)
                                                                          .text("checkOutType", checkOutType));
}

QCoro::Task<std::optional<VerificationCouponFirstInfoQuery>>
VoucherApi::verificationCouponFirstInfoQuery(Text verificationRecordId, Text requestId)
{
    return recordOrNull<VerificationCouponFirstInfoQuery>(
        op::verificationCouponFirstInfoQuery,
        Body().text("verificationRecordId", verificationRecordId).text("requestId", requestId));
}

QCoro::Task<bool> VoucherApi::revokeVerificationCouponFirst(Text busiOrderId, Text revokeType,
                                                            Text verificationRecordId)
{
    return succeeded(op::revokeVerificationCouponFirst, Body()
                                                            .text("verificationRecordId", verificationRecordId)
                                                            .text("busiOrderId", busiOrderId)
                                                            .text("revokeType", revokeType));
}

QCoro::Task<std::optional<VerificationCouponFirstList>> VoucherApi::verificationCouponFirstList(Text tableId)
{
    return recordOrNull<VerificationCouponFirstList>(op::verificationCouponFirstList,
                                                     Body().text("tableId", tableId).cashierId());
}
