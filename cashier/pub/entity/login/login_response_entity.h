#pragma once

#include "pub/entity/base/record_io.h"

// One role of the logged-in user.
struct Roles {
    std::optional<QString> adminFlag;
    std::optional<QString> merchId;
    std::optional<QString> roleId;
    std::optional<QString> roleName;
    std::optional<QString> shopId;
    CASHIER_RECORD(Roles)
};

// One shop of the logged-in user.
struct ShopList {
    std::optional<QString> adminFlag;
    std::optional<QString> shopId;
    CASHIER_RECORD(ShopList)
};

// One permission resource; the permission gate also stores lists of these as JSON.
struct ResourceList {
    std::optional<QString> menuId;
    std::optional<QString> resourceCode; // compared with the code of a guarded operation
    std::optional<QString> resourceId;
    std::optional<QString> resourceName;
    std::optional<QString> resourceType;
    CASHIER_RECORD(ResourceList)
};

struct PowerList {
    std::optional<QList<ResourceList>> resourceList;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    CASHIER_RECORD(PowerList)
};

// The reply of the login ("LoginResponseEntity" in the factory). Holds the access token: log only
// toLogString().
struct LoginResponseEntity {
    std::optional<QString> accessToken;
    std::optional<QString> forceUpdatePwd;
    std::optional<QString> lastLoginTime;
    std::optional<QString> merchId;
    std::optional<QString> orgNo;
    std::optional<QString> merchType;
    std::optional<QString> retCode;
    std::optional<QString> retMsg;
    std::optional<QStringList> roleIds;
    std::optional<QList<Roles>> roles;
    std::optional<QString> shopId;
    std::optional<QList<ShopList>> shopList;
    std::optional<QString> userAlias;
    std::optional<QString> userId;
    std::optional<QString> userLogo;
    std::optional<QString> userName;
    std::optional<QString> userType;
    std::optional<QString> shopStatus; // "2" prohibited from operating, "9" cancelled
    std::optional<QString> timeZone;
    std::optional<PowerList> powerList;

    CASHIER_RECORD(LoginResponseEntity)
};
