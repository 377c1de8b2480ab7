#pragma once

#include "pub/entity/base/reply_shapes.h"

// One staff member.
struct StaffInfo {
    std::optional<qint64> birthday;
    std::optional<qint64> createTime;
    std::optional<qint64> hireDate;
    std::optional<QString> loginName;
    std::optional<QString> marriage;
    std::optional<QString> mobile;
    std::optional<QString> roleId;
    std::optional<QStringList> roleIds;
    std::optional<QString> roleName;
    std::optional<QString> sex;
    std::optional<QString> shopId;
    std::optional<QString> shopName;
    std::optional<QString> staffCode;
    std::optional<QString> staffId; // the selection key
    std::optional<QString> staffName;
    std::optional<QString> staffType;
    std::optional<QString> status;
    std::optional<QString> userLogo;

    // Selection mark of the commission lists; never read or written as JSON.
    std::optional<bool> isChosen;

    StaffInfo() = default;
    // An entry made by the program (the "all staff" entry, a preselected member).
    explicit StaffInfo(const QString &staffName, std::optional<QString> staffId = std::nullopt);

    CASHIER_RECORD(StaffInfo)
};

struct StaffListEntity {
    CASHIER_PAGED_LIST_MEMBERS(StaffInfo, qint64)
    CASHIER_RECORD(StaffListEntity)
};
