#pragma once

// The result of using group-buy vouchers. Amounts are fen.

#include "pub/entity/base/record_io.h"
#include "pub/entity/codes/voucher_consume_status.h"

#include <QString>
#include <QStringList>
#include <optional>

struct VouchesVerifyConsumeModel {
    std::optional<QStringList> couponCodeList;
    std::optional<qint64> couponConsumeTime;
    std::optional<QString> couponName;
    std::optional<qint64> couponOriginalValue;
    std::optional<qint64> couponSalePrice;
    std::optional<QString> couponType;
    std::optional<QString> message;
    std::optional<QString> payId;
    std::optional<entity::Json> skuIdList; // a list of values of any kind, kept as sent
    std::optional<QString> status;         // "6": used; anything else or none: the use failed

    bool succeeded() const { return status == VoucherConsumeStatus::succeeded; }

    CASHIER_RECORD(VouchesVerifyConsumeModel)
};

// The reply of "marketing/coupon-verify/v1/appConsume".
struct VouchesVerifyConsume {
    std::optional<VouchesVerifyConsumeModel> data;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;

    CASHIER_RECORD(VouchesVerifyConsume)
};
