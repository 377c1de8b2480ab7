#pragma once

// The state of the merchant's JD authorisation, for binding a JD store to the shop.

#include "pub/entity/base/record_io.h"

#include <QString>
#include <optional>

struct JDShopDetail {
    // "1" bind a store, "2" bound to the shop "shopName" already, "3" choose one of the stores.
    std::optional<QString> status;
    std::optional<QString> statusDesc;
    std::optional<QString> shopName;

    CASHIER_RECORD(JDShopDetail)
};

// The reply of "shop/shopManage/v1/queryAuthInfoByJDMerchId".
struct JdshopAuthinfo {
    std::optional<JDShopDetail> detail;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;

    CASHIER_RECORD(JdshopAuthinfo)
};
