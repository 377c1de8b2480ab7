#include "pub/entity/login/login_response_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

using entity::RecordMeta;
using entity::Style;

CASHIER_RECORD_IMPL(Roles)
{
    static const RecordMeta m = RecordMeta("Roles", Style::handWritten, {
        CASHIER_FIELD(adminFlag), CASHIER_FIELD(merchId), CASHIER_FIELD(roleId),
        CASHIER_FIELD(roleName), CASHIER_FIELD(shopId),
    }).withTextForm({{"_adminFlag", "adminFlag"}, {"_merchId", "merchId"}, {"_roleId", "roleId"},
                     {"_roleName", "roleName"}, {"_shopId", "shopId"}});
    return m;
}

CASHIER_RECORD_IMPL(ShopList)
{
    static const RecordMeta m = RecordMeta("ShopList", Style::handWritten, {
        CASHIER_FIELD(adminFlag), CASHIER_FIELD(shopId),
    }).withTextForm({{"_adminFlag", "adminFlag"}, {"_shopId", "shopId"}});
    return m;
}

CASHIER_RECORD_IMPL(ResourceList)
{
    static const RecordMeta m = RecordMeta("ResourceList", Style::handWritten, {
        CASHIER_FIELD(menuId), CASHIER_FIELD(resourceCode), CASHIER_FIELD(resourceId),
        CASHIER_FIELD(resourceName), CASHIER_FIELD(resourceType),
    }).withTextForm({{"_menuId", "menuId"}, {"_resourceCode", "resourceCode"},
                     {"_resourceId", "resourceId"}, {"_resourceName", "resourceName"},
                     {"_resourceType", "resourceType"}});
    return m;
}

CASHIER_RECORD_IMPL(PowerList)
{
    static const RecordMeta m = RecordMeta("PowerList", Style::handWritten, {
        CASHIER_FIELD(resourceList), CASHIER_FIELD(retCode), CASHIER_FIELD(retMsg),
    }).withTextForm({{"_resourceList", "resourceList"}, {"_retCode", "retCode"}, {"_retMsg", "retMsg"}});
    return m;
}

CASHIER_RECORD_IMPL(LoginResponseEntity)
{
    static const RecordMeta m = RecordMeta("LoginResponseEntity", Style::handWritten, {
        CASHIER_FIELD(accessToken).secret(),
        CASHIER_FIELD(forceUpdatePwd),
        CASHIER_FIELD(lastLoginTime),
        CASHIER_FIELD(merchId),
        CASHIER_FIELD(orgNo),
        CASHIER_FIELD(merchType),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(roleIds),
        CASHIER_FIELD(roles),
        CASHIER_FIELD(shopId),
        CASHIER_FIELD(shopList),
        CASHIER_FIELD(userAlias),
        CASHIER_FIELD(userId),
        CASHIER_FIELD(userLogo),
        CASHIER_FIELD(userName),
        CASHIER_FIELD(userType),
        CASHIER_FIELD(shopStatus),
        CASHIER_FIELD(timeZone),
        // Always written, as null when there is none.
        CASHIER_FIELD(powerList).writeEmptyAs(nullptr),
    }).withTextForm({{"_accessToken", "accessToken"}, {"_forceUpdatePwd", "forceUpdatePwd"},
                     {"_lastLoginTime", "lastLoginTime"}, {"_merchId", "merchId"},
                     {"_merchType", "merchType"}, {" _roleIds", "roleIds"}, {"_roles", "roles"},
                     {"_shopId", "shopId"}, {"_shopList", "shopList"}, {"_userAlias", "userAlias"},
                     {"_userId", "userId"}, {"_userLogo", "userLogo"}, {"_userName", "userName"},
                     {"_userType", "userType"}});
    return m;
}
CASHIER_FACTORY_ROW(LoginResponseEntity);
