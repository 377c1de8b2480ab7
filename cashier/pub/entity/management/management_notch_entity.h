#pragma once

#include "pub/entity/base/reply_shapes.h"

// Sales by stall, reply of "shop/tessaryBusi/v1/stallStatistics". Every figure is a text: amounts are
// fen, "...NumNew" quantities are decimals, "saleNum"/"refundNum" whole counts. Paging is any number.
struct ManagementNotchEntity {
    // One stall.
    struct Rows {
        // One goods sold through the stall.
        struct SpuList {
            std::optional<QString> businessIncome;
            std::optional<QString> isAttact; // "1": an add-on
            std::optional<QString> refundAmount;
            std::optional<QString> refundNum;
            std::optional<QString> saleAmount;
            std::optional<QString> saleNum;
            std::optional<QString> spuId;
            std::optional<QString> spuName;
            std::optional<QString> saleAvgPrice;
            std::optional<QString> refundAvgPrice;
            std::optional<QString> totalDiscountAmount;
            std::optional<QString> refundNumNew;
            std::optional<QString> saleNumNew;
            std::optional<QString> storeTaxIncome;
            CASHIER_RECORD(SpuList)
        };

        std::optional<QString> businessIncome;
        std::optional<QString> refundNum;
        std::optional<QString> saleNum;
        std::optional<QList<SpuList>> spuList;
        std::optional<QString> stallId;
        std::optional<QString> stallName;
        std::optional<QString> saleAmount;
        std::optional<QString> refundAmount;
        std::optional<QString> saleAvgAmount;
        std::optional<QString> refundAvgAmount;
        std::optional<QString> discountAmount;
        std::optional<QString> refundNumNew;
        std::optional<QString> saleNumNew;
        std::optional<QString> storeTaxIncome;
        CASHIER_RECORD(Rows)
    };

    CASHIER_PAGED_LIST_MEMBERS(Rows, entity::Number)
    CASHIER_RECORD(ManagementNotchEntity)
};
