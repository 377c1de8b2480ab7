#pragma once

#include "pub/entity/base/reply_shapes.h"

// The table areas offered as the filter of the table statistics, reply of
// "shop/tessaryBusi/v1/listAreaForStatistics". Paging is integers only.
struct ManagementListAreaForStatisticsEntity {
    // One area.
    struct Rows {
        std::optional<QString> areaId;
        std::optional<QString> areaName;
        std::optional<qint64> createTime;
        std::optional<QString> merchId;
        std::optional<QString> shopId;
        std::optional<QString> status;
        std::optional<qint64> updateTime;
        CASHIER_RECORD(Rows)
    };

    CASHIER_PAGED_LIST_MEMBERS(Rows, qint64)
    CASHIER_RECORD(ManagementListAreaForStatisticsEntity)
};
