#pragma once

// A flat paged list of preset remarks.

#include "pub/entity/base/reply_shapes.h"

// One preset in the flat list.
struct RemarkRows {
    std::optional<qint64> createTime;
    std::optional<QString> createUser;
    std::optional<QString> id;
    std::optional<QString> merchId;
    std::optional<QString> remark;
    std::optional<QString> remarkTypeId;
    std::optional<QString> shopId;
    std::optional<QString> status;
    std::optional<qint64> updateTime;
    std::optional<QString> updateUser;
    CASHIER_RECORD(RemarkRows)
};

struct RemarkEntity {
    CASHIER_PAGED_LIST_MEMBERS(RemarkRows, qint64)
    CASHIER_RECORD(RemarkEntity)
};
