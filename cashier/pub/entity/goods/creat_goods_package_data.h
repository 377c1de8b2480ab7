#pragma once

#include "pub/entity/base/record_io.h"

#include <QString>
#include <optional>

// The reply of "shop/goodsManage/v1/createGoodsPackage": "detail" is the SPU id of the new set meal.
struct CreatGoodsPackageData {
    std::optional<QString> detail;
    std::optional<entity::Number> limit;
    std::optional<entity::Number> offset;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<entity::Number> total;

    CASHIER_RECORD(CreatGoodsPackageData)
};
