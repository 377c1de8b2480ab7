#pragma once

#include "pub/entity/base/record_io.h"

// The shop as the member system knows it.
struct GetShopConfigEntity {
    struct Data {
        std::optional<QString> cancelWay;
        std::optional<entity::Number> createTime;
        std::optional<QString> id;
        std::optional<QString> merchId;
        std::optional<QString> merchName;
        std::optional<QString> orgNo;
        std::optional<QString> shopId;
        std::optional<QString> shopName;
        std::optional<entity::Number> updateTime;
        CASHIER_RECORD(Data)
    };

    std::optional<Data> data;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<bool> success;
    CASHIER_RECORD(GetShopConfigEntity)
};
