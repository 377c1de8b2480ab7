#pragma once

// The merchant's JD stores.

#include "pub/entity/base/record_io.h"

#include <QList>
#include <QString>
#include <optional>

struct JdShopList {
    std::optional<QString> thirdShopId; // sent as "thirdShopId" when the store is bound
    std::optional<QString> thirdShopName;
    std::optional<QString> shopName; // the shop the store is bound to already; empty when free

    CASHIER_RECORD(JdShopList)
};

// The reply of "/shop/shopManage/v1/queryJDShopList" and "/shop/shopManage/v1/queryJDShopById".
struct JdShopInfo {
    std::optional<QList<JdShopList>> rows; // never empty: absent or null reads as no stores
    // "1" with no rows: the merchant has no JD store.
    std::optional<QString> detail;

    CASHIER_RECORD(JdShopInfo)
};
