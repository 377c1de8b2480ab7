#pragma once

#include "pub/entity/base/reply_shapes.h"

// The shop's call-number configuration and the server's default one. Switches are texts, "1" on
// and "0" off; several codes travel joined by "|"; times are integers. Every key is written, empty
// ones as null.

// One entry of a catalogue: an order source or a call terminal.
struct OrderSourcesEnum {
    std::optional<QString> key;
    std::optional<QString> value;
    std::optional<bool> select;
    CASHIER_RECORD(OrderSourcesEnum)
};

struct CallTermTypesEnum {
    std::optional<QString> key;
    std::optional<QString> value;
    std::optional<bool> select;
    CASHIER_RECORD(CallTermTypesEnum)
};

// The reply of the shop-configuration query.
struct CallFoodPickUpConfig {
    struct Detail {
        std::optional<QString> callNumberFlag;
        std::optional<QString> merchId;
        std::optional<QString> shopId;
        std::optional<QString> voiceCallFlag;
        std::optional<QString> callContent;
        std::optional<QString> callTermTypes; // terminal codes joined by "|"
        std::optional<qint64> callTimes;
        std::optional<QString> miniNotifyFlag;
        std::optional<qint64> orderExpireTime; // seconds
        std::optional<QString> orderSources;   // order-source codes joined by "|"
        CASHIER_RECORD(Detail)
    };

    CASHIER_DETAIL_MEMBERS(Detail, qint64)
    CASHIER_RECORD(CallFoodPickUpConfig)
};

// The reply of the default-configuration query, with the catalogues to choose from.
struct CallFoodPickUpDefaultConfig {
    struct Detail {
        std::optional<QString> callNumberFlag;
        std::optional<QString> voiceCallFlag;
        std::optional<QString> orderSources;
        std::optional<qint64> orderExpireTime;
        std::optional<QString> miniNotifyFlag;
        std::optional<QString> callContent;
        std::optional<qint64> callTimes;
        std::optional<QString> callTermTypes;
        std::optional<QList<OrderSourcesEnum>> orderSourcesEnum;
        std::optional<QList<CallTermTypesEnum>> callTermTypesEnum;
        CASHIER_RECORD(Detail)
    };

    CASHIER_DETAIL_MEMBERS(Detail, qint64)
    CASHIER_RECORD(CallFoodPickUpDefaultConfig)
};
