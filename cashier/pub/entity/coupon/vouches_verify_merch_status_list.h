#pragma once

// Which group-buy platforms the shop has bound.

#include "pub/constants/flag_codes.h"
#include "pub/entity/base/record_io.h"
#include "pub/entity/base/reply_shapes.h"

#include <QList>
#include <QString>
#include <optional>

struct VouchesVerifyMerchStatusSingleModel {
    std::optional<QString> bindStatus; // "1" bound
    // "1" Meituan, "2" Douyin, "3" Kuaishou, "6" Taobao, "7" Alipay.
    std::optional<QString> groupPurchaseType;
    std::optional<QString> releaseUrl;
    std::optional<QString> bindUrl;

    bool isBound() const { return bindStatus == Flag::yes; }

    CASHIER_RECORD(VouchesVerifyMerchStatusSingleModel)
};

// The reply of "shop/shopManage/v1/queryGroupPurchaseStatus".
struct VouchesVerifyMerchStatusList {
    CASHIER_PAGED_LIST_MEMBERS(VouchesVerifyMerchStatusSingleModel, qint64)

    CASHIER_RECORD(VouchesVerifyMerchStatusList)
};
