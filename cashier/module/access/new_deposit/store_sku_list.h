#pragma once

#include "pub/entity/store/query_store_entity.h"
#include "pub/entity/store/staff_list_entity.h"

#include <nlohmann/json.hpp>

#include <QList>
#include <QString>

#include <optional>

// One goods line of a new deposit: the picked SKU and its stored quantity, kept as text exactly as
// it was confirmed. A quantity holding "." is a part of one opened bottle, any other whole bottles.
struct StoreSkuList {
    QString skuId;
    QString spuId;
    QString skuName;
    QString unitName;
    QString storeType; // AccessStoreType
    QString storeNum;

    // The six keys in the order the server reads them.
    nlohmann::ordered_json toJson() const;
    // Whether the quantity is part of an opened bottle (only the keypad changes those).
    bool isOpened() const { return storeNum.contains(u'.'); }
};

// The body of the createStoreOrder request. The merchant, shop and device come from the login
// record and the local settings when it is written.
struct RequestCreateStoreOrderEntity {
    QString customerName;
    QString customerPhone;
    std::optional<int> dayNum;
    std::optional<QString> expireTime;
    std::optional<QString> storeId;
    std::optional<QString> staffId;
    QString remark;
    bool isPrintStoreTicket = true;
    bool isPrintTagStoreTicket = false;
    QList<StoreSkuList> storeSkuList;
    std::optional<QString> countryDialCode;

    // The fourteen keys in order; a missing value is written as null.
    nlohmann::ordered_json toJson() const;
};

// The JSON text that is posted.
QString requestCreateStoreOrderEntityToJson(const RequestCreateStoreOrderEntity &entity);
