#pragma once

#include "net/repository/server_area.h"

struct AfterCouponPrepareEntity;
struct CouponPreCheckEntity;
struct CouponPrepareEntity;
struct VerificationCouponFirst;
struct VerificationCouponFirstInfoQuery;
struct VerificationCouponFirstList;

// Voucher verification on the merchant server, at payment and before ordering.
class VoucherApi : public ServerAreaOf<VoucherApi> {
public:
    virtual ~VoucherApi() = default;

    // The vouchers verified before ordering for a table; no table asks for every verification of
    // this cash register ("tableId" null).
    virtual QCoro::Task<std::optional<VerificationCouponFirstList>> verificationCouponFirstList(Text tableId);

    // requestJson: the JSON text of a RequestCouponPrepareEntity.
    virtual QCoro::Task<NetResult<CouponPrepareEntity>> couponPrepare(QString requestJson);
    virtual QCoro::Task<NetResult<AfterCouponPrepareEntity>> postPayOrderCouponPrepare(Text busiOrderId,
                                                                                      Text couponCode, Text source);
    // requestJson: the JSON text of a RequestCouponPreCheck.
    virtual QCoro::Task<std::optional<CouponPreCheckEntity>> couponPreCheck(QString requestJson);
    // The verify-first steps keep an overlay that a tap outside cannot dismiss.
    virtual QCoro::Task<NetResult<AfterCouponPrepareEntity>> verificationCouponFirstPrepare(Text couponCode,
                                                                                           Text source);
    virtual QCoro::Task<NetResult<VerificationCouponFirst>>
    verificationCouponFirst(Text busiOrderId, Text checkOutType, Text couponCode, QStringList couponCodeList,
                            Text couponInfo, Text num, Text oriPrice, Text payType, Text paymentName,
                            Text paymentNameId, Text requestId, Text skuId, Text source, Text tableId);
    virtual QCoro::Task<std::optional<VerificationCouponFirstInfoQuery>>
    verificationCouponFirstInfoQuery(Text verificationRecordId, Text requestId = std::nullopt);
    virtual QCoro::Task<bool> revokeVerificationCouponFirst(Text busiOrderId, Text revokeType,
                                                            Text verificationRecordId);
};
