#pragma once

// A scanned group-buy voucher before it is used. Amounts are fen.

#include "pub/entity/base/record_io.h"

#include <QString>
#include <QStringList>
#include <optional>

struct VouchesVerifyVoucheModel {
    std::optional<qint64> count; // the most vouchers usable at once; absent means 1
    std::optional<qint64> couponBuyPrice;
    std::optional<QString> couponCode;
    std::optional<QStringList> couponCodeList; // must not be empty for a Douyin voucher
    std::optional<QString> couponId;           // needed for every platform but Taobao
    std::optional<QString> dealId;
    std::optional<QString> ksOrderId; // needed for a Kuaishou voucher
    std::optional<qint64> minConsume; // the fewest vouchers used at once; absent means 1
    std::optional<qint64> originPrice;
    std::optional<qint64> salePrice;
    std::optional<entity::Json> skuIdList; // a list of values of any kind, kept as sent
    std::optional<QString> title;
    std::optional<QString> type;
    std::optional<QString> chnOpenId;

    qint64 countOrOne() const { return count.value_or(1); }
    qint64 minConsumeOrOne() const { return minConsume.value_or(1); }

    CASHIER_RECORD(VouchesVerifyVoucheModel)
};

// The reply of "marketing/coupon-verify/v1/appPrepare".
struct VouchesVerifyPrepare {
    std::optional<VouchesVerifyVoucheModel> data;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;

    CASHIER_RECORD(VouchesVerifyPrepare)
};
