#pragma once

// The voucher the server prepared ahead of the order: which codes it covers and which goods it
// buys. Only the fields the verify-first flow reads are kept.

#include "pub/entity/base/record_io.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One goods the voucher buys.
struct CouponSkuInfo {
    std::optional<QString> spuId;
    std::optional<QString> skuId;

    CASHIER_RECORD(CouponSkuInfo)
};

struct AfterCouponPrepareEntity {
    std::optional<QString> couponCode;
    std::optional<QString> couponInfo;
    std::optional<QStringList> couponCodeList;
    std::optional<QString> title; // the goods title of the voucher
    std::optional<QList<CouponSkuInfo>> skuList;
    // What the checkout's voucher dialog shows and counts with (amounts in fen).
    std::optional<qint64> originPrice;
    std::optional<qint64> salePrice;
    std::optional<qint64> couponBuyPrice;
    std::optional<qint64> deductionPrice;
    std::optional<qint64> count;
    std::optional<qint64> minConsume;
    std::optional<QString> type; // "0" package voucher, else cash voucher
    std::optional<QStringList> skuIdList;

    CASHIER_RECORD(AfterCouponPrepareEntity)
};
