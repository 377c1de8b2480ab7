#pragma once

#include "pub/entity/base/reply_shapes.h"

// Sales by table, reply of "shop/tessaryBusi/v1/tableStatistics". Figures are texts (amounts in fen);
// paging is integers only.
struct ManagementTableEntity {
    // One table.
    struct TableStatisticsList {
        std::optional<QString> averagePrice;
        std::optional<QString> businessAmount;
        std::optional<QString> businessIncome;
        std::optional<QString> discountAmount;
        std::optional<QString> guestNum;
        std::optional<QString> orderCount;
        std::optional<QString> refundAmount;
        std::optional<QString> tableDesc; // the table's name
        std::optional<QString> tableId;
        std::optional<QString> storeTaxIncome;
        CASHIER_RECORD(TableStatisticsList)
    };

    // The totals, with the per-table lines last.
    struct Detail {
        std::optional<QString> averagePrice;
        std::optional<QString> businessAmount;
        std::optional<QString> businessIncome;
        std::optional<QString> discountAmount;
        std::optional<QString> guestNum;
        std::optional<QString> orderCount;
        std::optional<QString> refundAmount;
        std::optional<QList<TableStatisticsList>> tableStatisticsList;
        CASHIER_RECORD(Detail)
    };

    CASHIER_DETAIL_MEMBERS(Detail, qint64)
    CASHIER_RECORD(ManagementTableEntity)
};
