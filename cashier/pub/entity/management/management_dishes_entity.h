#pragma once

#include "pub/entity/base/reply_shapes.h"

// Sales by goods, reply of "shop/tessaryBusi/v1/spuStatistics". Figures are texts as in the stall
// statistics; paging is any number.
struct ManagementDishesEntity {
    // One goods. Its ninth and tenth keys are "saleAvgAmount" and "refundAvgAmount", where a stall's
    // goods have "saleAvgPrice" and "refundAvgPrice".
    struct Rows {
        std::optional<QString> businessIncome;
        std::optional<QString> isAttact; // "1": an add-on, shown with the add-on mark
        std::optional<QString> refundAmount;
        std::optional<QString> refundNum;
        std::optional<QString> saleAmount;
        std::optional<QString> saleNum;
        std::optional<QString> spuId;
        std::optional<QString> spuName;
        std::optional<QString> saleAvgAmount;
        std::optional<QString> refundAvgAmount;
        std::optional<QString> totalDiscountAmount;
        std::optional<QString> refundNumNew;
        std::optional<QString> saleNumNew;
        std::optional<QString> storeTaxIncome;
        CASHIER_RECORD(Rows)
    };

    CASHIER_PAGED_LIST_MEMBERS(Rows, entity::Number)
    CASHIER_RECORD(ManagementDishesEntity)
};
