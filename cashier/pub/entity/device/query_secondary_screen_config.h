#pragma once

#include "pub/entity/base/reply_shapes.h"

// The customer-screen settings; the main window sends toJson() to the customer window, which reads
// it back with fromJson().
struct ConfigDetail {
    std::optional<QString> orderCarouselStyle;
    std::optional<qint64> orderContentTransparency; // percent; 100 when empty
    std::optional<QString> orderDisplayType;
    std::optional<QString> orderImageSwitchingTime;
    std::optional<QStringList> showOrderImage;
    std::optional<QStringList> showUnOrderImage;
    std::optional<QString> unOrderImageSwitchingTime;
    CASHIER_RECORD(ConfigDetail)

    qint64 orderContentOpacityPercent() const { return orderContentTransparency.value_or(100); }
};

struct QuerySecondaryScreenConfig {
    CASHIER_DETAIL_MEMBERS(ConfigDetail, qint64)
    CASHIER_RECORD(QuerySecondaryScreenConfig)
};
