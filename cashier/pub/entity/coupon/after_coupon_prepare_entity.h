#pragma once

// A group-buy voucher the server prepared, against a dine-in order or ahead of the order ("verify
// first"): which codes it covers, what it is worth and which goods it buys. The whole reply is the
// record: "retCode" and "retMsg" stand beside the fields.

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
    std::optional<qint64> count;          // units the voucher covers
    std::optional<qint64> couponBuyPrice; // fen, what the customer paid for it on the platform
    std::optional<QString> couponCode;
    std::optional<QString> couponId;      // the platform's voucher id
    std::optional<QString> couponInfo;    // sent back with the payment
    std::optional<qint64> minConsume;     // fen
    std::optional<qint64> originPrice;    // fen, face value
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<qint64> salePrice;      // fen
    // The two lists take every element as its text (12 reads as "12") and drop null elements; an
    // absent or null list reads as an empty one.
    std::optional<QStringList> skuIdList;
    std::optional<QStringList> couponCodeList; // codes prepared together with couponCode
    std::optional<QString> title;              // the goods title of the voucher
    std::optional<QString> type;               // "0" package voucher, else cash voucher
    std::optional<QString> ksOrderId;          // the platform's order of the voucher
    std::optional<qint64> deductionPrice;      // fen
    std::optional<QList<CouponSkuInfo>> skuList;

    CASHIER_RECORD(AfterCouponPrepareEntity)
};
