#pragma once

#include "pub/entity/base/data_reply_shape.h"

// The shop's member levels, reply of "/vip/memberMgt/v1/listMemberLevel"; the add and edit member
// dialog offers their names. Numbers are kept as integer or real, as sent.
struct ListMemberLevelEntity {
    // One member level.
    struct Data {
        std::optional<entity::Number> attainBalanceAmount;
        std::optional<entity::Number> attainScore;
        std::optional<QString> attainable;
        std::optional<QString> color;
        std::optional<entity::Number> createTime;
        std::optional<QString> defaultSet;
        std::optional<entity::Number> discount;
        std::optional<entity::Number> discountAmount;
        std::optional<entity::Number> discountBalanceScore;
        std::optional<QString> discountType;
        std::optional<QString> discountable;
        std::optional<entity::Number> growthAttain;
        std::optional<entity::Number> growthBalanceAmount;
        std::optional<QString> levelId;
        std::optional<QString> merchId;
        std::optional<QString> merchName;
        std::optional<QString> name;
        std::optional<QString> operatorId;
        std::optional<QString> operatorName;
        std::optional<QString> orgNo;
        std::optional<QString> shopId;
        std::optional<entity::Number> threshold;
        std::optional<entity::Number> updateTime;
        std::optional<QString> upperLimit;
        std::optional<entity::Number> upperLimitAmount;
        CASHIER_RECORD(Data)
    };

    CASHIER_DATA_REPLY_MEMBERS(QList<Data>)

    CASHIER_RECORD(ListMemberLevelEntity)
};
