#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>
#include <QStringList>
#include <optional>

// One group-buy voucher code checked against the cart before it pays. It goes back to the server
// inside the payment request ("couponInfo").
struct CouponPrepareDetail {
    std::optional<QString> dealId;
    std::optional<qint64> originPrice; // fen, paid per voucher
    std::optional<QString> title;
    std::optional<qint64> count; // vouchers available under the code
    std::optional<qint64> minConsume;
    std::optional<qint64> salePrice;
    std::optional<qint64> couponBuyPrice;
    std::optional<QString> couponCode;
    std::optional<QString> type; // "0" is refused once the bill holds payments or deposits
    std::optional<QString> couponId;
    std::optional<QStringList> skuIdList; // the SKUs it applies to; empty when absent
    std::optional<QStringList> couponCodeList;
    std::optional<QString> ksOrderId;
    std::optional<qint64> deductionPrice;
    std::optional<QString> chnOpenId;

    CASHIER_RECORD(CouponPrepareDetail)
};

// Reply of the voucher preparation ("CouponPrepareEntity" in the factory); no detail: nothing to do.
struct CouponPrepareEntity {
    std::optional<CouponPrepareDetail> detail;

    CASHIER_RECORD(CouponPrepareEntity)
};
