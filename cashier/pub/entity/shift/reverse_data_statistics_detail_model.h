#pragma once

#include "pub/entity/base/record_io.h"

#include <QList>
#include <QString>
#include <optional>

// Reply of one page of a shift's reverse-settled orders. Amounts are fen, times milliseconds
// since the Unix epoch.
struct ReverseDataStatisticsDetailModel {
    // One reverse-settled order: its first settlement and its re-settlement.
    struct Rows {
        std::optional<QString> reverseOrderId;
        std::optional<qint64> orderIncome;
        std::optional<QString> oriOutOrderId;
        std::optional<QString> oriShiftListId;
        std::optional<qint64> oriOrderIncome;
        std::optional<QString> cashierId;
        std::optional<QString> cashierName;
        std::optional<QString> remark;
        // The kind, as in the statistics' lines.
        std::optional<QString> reverseType;
        std::optional<qint64> createTime;
        std::optional<QString> oriCashierId;
        std::optional<QString> oriCashierName;
        std::optional<qint64> finishTime;
        std::optional<QString> oriShiftName;
        CASHIER_RECORD(Rows)
    };
    std::optional<qint64> limit;
    std::optional<qint64> offset;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    // The shift's reverse-settled orders over all pages.
    std::optional<qint64> total;
    std::optional<QList<Rows>> rows;
    CASHIER_RECORD(ReverseDataStatisticsDetailModel)
};
