#pragma once

#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QList>
#include <QString>
#include <optional>

// Discount types ("statisticsType", an integer here): 0 event discount, 1 manual discount,
// 2 wiped-off small change, 3 member discount, 4 Tessary voucher, 5 Meituan voucher, 6 Douyin
// voucher, 7 Kuaishou voucher, 8 takeaway.

// One single discount of a type.
struct DiscountStatisticsList {
    // Fen.
    std::optional<qint64> discountAmt;
    std::optional<QString> discountContent;
    std::optional<qint64> num;
    std::optional<qint64> statisticsType;

    CASHIER_RECORD(DiscountStatisticsList)
};

// Discounts granted in a shift, by type.
struct DiscountStatisticsEntity {
    struct Detail {
        // Fen.
        std::optional<qint64> discountAmt;
        std::optional<QList<DiscountStatisticsList>> discountStatisticsList;
        std::optional<qint64> num;
        std::optional<qint64> statisticsType;

        CASHIER_RECORD(Detail)
    };

    CASHIER_DETAIL_MEMBERS(QList<Detail>, qint64)

    CASHIER_RECORD(DiscountStatisticsEntity)
};
