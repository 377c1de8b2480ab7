#include "pub/entity/order/pay_rows_info.h"

#include "pub/entity/base/record_meta.h"
#include "pub/entity/codes/pay_row_coupon_type.h"

PayRowsInfo PayRowsInfo::copyWith(std::optional<QString> newPayStatus) const
{
    PayRowsInfo copy = *this;
    copy.payStatus = std::move(newPayStatus);
    return copy;
}

bool PayRowsInfo::isVoucher() const
{
    return couponType && (*couponType == PayRowCouponType::groupBuyVoucher || *couponType == PayRowCouponType::platformVoucher);
}

PayRowsInfo PayRowsInfo::scanWaiting(std::optional<QString> paymentName, QString requestPayId, qint64 amount,
                                     std::optional<QString> busiOrderId, const PaymentDetail *answer)
{
    PayRowsInfo row;
    row.paymentName = std::move(paymentName);
    row.requestPayId = std::move(requestPayId);
    row.amount = amount;
    row.busiOrderId = std::move(busiOrderId);
    if (answer) {
        row.payId = answer->payId;
        row.paymentNameId = answer->paymentNameId;
        row.payType = answer->payType;
    }
    return row;
}

CASHIER_RECORD_IMPL(PayRowsInfo)
{
    static const entity::RecordMeta m = entity::RecordMeta("PayRowsInfo", entity::Style::handWritten, {
        CASHIER_FIELD(amount),
        CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(createTime),
        CASHIER_FIELD(discountAmount),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(orderId),
        CASHIER_FIELD(orderPayId),
        CASHIER_FIELD(payAmount),
        CASHIER_FIELD(payId),
        CASHIER_FIELD(payTime),
        CASHIER_FIELD(payType),
        CASHIER_FIELD(paymentName),
        CASHIER_FIELD(paymentNameId),
        CASHIER_FIELD(refundAmount),
        CASHIER_FIELD(requestPayId),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(shopName),
        CASHIER_FIELD(status),
        CASHIER_FIELD(type),
        CASHIER_FIELD(updateTime),
        CASHIER_FIELD(paySurplus),
        CASHIER_FIELD(showMemberPayDetail),
        CASHIER_FIELD(payStatus),
        CASHIER_FIELD(couponType),
        CASHIER_FIELD(depositId),
        CASHIER_FIELD(verificationRecordId),
        CASHIER_FIELD(score).readOnly(),
    });
    return m;
}
