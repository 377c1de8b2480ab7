#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QList>
#include <QString>
#include <optional>

// Voucher sources: "1" Meituan, "2" Douyin, "3" Kuaishou, "6" Taobao, "7" Alipay; any other value,
// "0" included, is the Tessary voucher.

// The vouchers of one kind redeemed in a shift.
struct CouponStatisticsList {
    // Fen.
    std::optional<qint64> couponBuyPrice;
    std::optional<QString> couponName;
    std::optional<QString> couponSource;
    std::optional<qint64> num;

    CASHIER_RECORD(CouponStatisticsList)
};

// Vouchers redeemed in a shift, by source.
struct CouponStatisticsEntity {
    struct Detail {
        // Fen.
        std::optional<qint64> couponBuyPrice;
        std::optional<QString> couponSource;
        std::optional<QList<CouponStatisticsList>> couponStatisticsList;
        std::optional<qint64> num;

        CASHIER_RECORD(Detail)
    };

    CASHIER_DETAIL_MEMBERS(QList<Detail>, qint64)

    CASHIER_RECORD(CouponStatisticsEntity)
};
