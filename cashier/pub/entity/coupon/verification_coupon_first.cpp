#include "pub/entity/coupon/verification_coupon_first.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

// Both are read and written in the generated style; their text forms go into the voucher log lines.
CASHIER_RECORD_IMPL(VerificationCouponFirst)
{
    static const entity::RecordMeta m = entity::RecordMeta("VerificationCouponFirst", entity::Style::generated, {
        CASHIER_FIELD(retCode).required(),
        CASHIER_FIELD(retMsg).required(),
        CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(goodsId),
        CASHIER_FIELD(verificationRecordId),
        CASHIER_FIELD(status),
        CASHIER_FIELD(amount),
        CASHIER_FIELD(paymentName),
        CASHIER_FIELD(paymentNameId),
    });
    return m;
}
CASHIER_FACTORY_ROW(VerificationCouponFirst);

CASHIER_RECORD_IMPL(VerificationCouponFirstInfoQuery)
{
    static const entity::RecordMeta m = entity::RecordMeta("VerificationCouponFirstInfoQuery", entity::Style::generated, {
        CASHIER_FIELD(retCode).required(),
        CASHIER_FIELD(retMsg).required(),
        CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(goodsId),
        CASHIER_FIELD(verificationRecordId),
        CASHIER_FIELD(status),
        CASHIER_FIELD(orderStatus),
        CASHIER_FIELD(tableId),
        CASHIER_FIELD(skuId),
        CASHIER_FIELD(num),
        CASHIER_FIELD(amount),
        CASHIER_FIELD(paymentName),
        CASHIER_FIELD(paymentNameId),
    }).withWriteOrder({"retCode", "retMsg", "verificationRecordId", "status", "orderStatus", "tableId", "busiOrderId",
                       "goodsId", "skuId", "num", "amount", "paymentName", "paymentNameId"})
      .withTextForm({{"retCode", "retCode"}, {"retMsg", "retMsg"}, {"verificationRecordId", "verificationRecordId"},
                     {"status", "status"}, {"orderStatus", "orderStatus"}, {"tableId", "tableId"},
                     {"busiOrderId", "busiOrderId"}, {"goodsId", "goodsId"}, {"skuId", "skuId"}, {"num", "num"},
                     {"amount", "amount"}, {"paymentName", "paymentName"}, {"paymentNameId", "paymentNameId"}});
    return m;
}
CASHIER_FACTORY_ROW(VerificationCouponFirstInfoQuery);
