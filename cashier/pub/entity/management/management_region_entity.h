#pragma once

#include "pub/entity/base/reply_shapes.h"

// Sales by table area, reply of "shop/tessaryBusi/v1/areaStatistics". Figures are texts (amounts in
// fen); paging is integers only.
struct ManagementRegionEntity {
    // One area.
    struct AreaStatisticsList {
        std::optional<QString> areaId;
        std::optional<QString> areaName;
        std::optional<QString> averagePrice;
        std::optional<QString> businessAmount;
        std::optional<QString> businessIncome;
        std::optional<QString> discountAmount;
        std::optional<QString> guestNum;
        std::optional<QString> orderCount;
        std::optional<QString> refundAmount;
        std::optional<QString> storeTaxIncome;
        CASHIER_RECORD(AreaStatisticsList)
    };

    // The totals, with the per-area lines first.
    struct Detail {
        std::optional<QList<AreaStatisticsList>> areaStatisticsList;
        std::optional<QString> averagePrice;
        std::optional<QString> businessAmount;
        std::optional<QString> businessIncome;
        std::optional<QString> discountAmount;
        std::optional<QString> guestNum;
        std::optional<QString> orderCount;
        std::optional<QString> refundAmount;
        CASHIER_RECORD(Detail)
    };

    CASHIER_DETAIL_MEMBERS(Detail, qint64)
    CASHIER_RECORD(ManagementRegionEntity)
};
