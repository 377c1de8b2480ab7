#include "pub/entity/coupon/coupon_record.h"

#include "pub/entity/base/record_meta.h"

CouponRecord::CouponRecord(std::optional<QString> busiOrderId_, std::optional<QString> goodsId_,
                           std::optional<QString> verificationRecordId_, std::optional<qint64> amount_,
                           std::optional<qint64> couponNum_, std::optional<QString> paymentName_,
                           std::optional<QString> paymentNameId_, std::optional<QString> tableId_)
    : busiOrderId(std::move(busiOrderId_)), goodsId(std::move(goodsId_)),
      verificationRecordId(std::move(verificationRecordId_)), amount(amount_), couponNum(couponNum_),
      paymentName(std::move(paymentName_)), paymentNameId(std::move(paymentNameId_)), tableId(std::move(tableId_))
{
}

CASHIER_RECORD_IMPL(CouponRecord)
{
    static const entity::RecordMeta m = entity::RecordMeta("CouponRecord", entity::Style::handWritten, {
        CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(goodsId),
        CASHIER_FIELD(verificationRecordId),
        CASHIER_FIELD(amount),
        CASHIER_FIELD(couponNum),
        CASHIER_FIELD(paymentName),
        CASHIER_FIELD(paymentNameId),
        CASHIER_FIELD(tableId),
    }).withTextForm({
        {"busiOrderId", "busiOrderId"}, {"goodsId", "goodsId"}, {"verificationRecordId", "verificationRecordId"},
        {"amount", "amount"}, {"paymentName", "paymentName"}, {"paymentNameId", "paymentNameId"},
    });
    return m;
}
