#pragma once

#include "pub/entity/base/reply_shapes.h"

// Reply of the platform binding queries (Meituan, Eleme, Douyin, JD). No "detail" means not bound.
struct TakeoutInfo {
    struct TakeOutDetail {
        std::optional<QString> isThirdShop; // "1" bound; every other value counts as not bound
        std::optional<QString> thirdUrl;    // the platform's authorisation page (JD binding)
        CASHIER_RECORD(TakeOutDetail)
    };

    CASHIER_DETAIL_MEMBERS(TakeOutDetail, qint64)
    CASHIER_RECORD(TakeoutInfo)
};
