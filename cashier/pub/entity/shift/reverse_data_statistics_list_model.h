#pragma once

#include "pub/entity/base/record_io.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Reply of the reverse-settlement statistics of a shift: one line per kind of reverse settlement.
struct ReverseDataStatisticsListModel {
    // One kind: how many orders, the income difference (fen) and their order numbers.
    struct Detail {
        std::optional<qint64> num;
        std::optional<qint64> amount;
        // "0" this shift reverse-settled orders of other shifts, "1" orders of this shift were
        // reverse-settled by other shifts, "2" within this shift.
        std::optional<QString> reverseType;
        std::optional<QStringList> oriOutOrderIdList;
        CASHIER_RECORD(Detail)
    };
    std::optional<qint64> limit;
    std::optional<qint64> offset;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<qint64> total;
    std::optional<QList<Detail>> detail;
    CASHIER_RECORD(ReverseDataStatisticsListModel)
};
