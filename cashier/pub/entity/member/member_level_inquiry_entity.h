#pragma once

#include "pub/entity/base/data_reply_shape.h"

// One member level. The record factory can build it, but no screen reads its fields.
struct MemberLevelInquiryData {
    std::optional<qint64> attainBalanceAmount;
    std::optional<qint64> attainScore;
    std::optional<QString> attainable;
    std::optional<QString> color;
    std::optional<entity::Number> discount;
    std::optional<qint64> discountAmount;
    std::optional<qint64> discountBalanceScore;
    std::optional<QString> discountType;
    std::optional<QString> discountable;
    std::optional<qint64> growthAttain;
    std::optional<qint64> growthBalanceAmount;
    std::optional<QString> levelId;
    std::optional<QString> name;
    std::optional<qint64> threshold;
    std::optional<QString> upperLimit;
    std::optional<qint64> upperLimitAmount;

    CASHIER_RECORD(MemberLevelInquiryData)
};

struct MemberLevelInquiryEntity {
    CASHIER_DATA_REPLY_MEMBERS(MemberLevelInquiryData)

    CASHIER_RECORD(MemberLevelInquiryEntity)
};
