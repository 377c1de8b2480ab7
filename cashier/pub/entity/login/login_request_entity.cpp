#include "pub/entity/login/login_request_entity.h"

#include "pub/entity/base/record_meta.h"

LoginRequestEntity::LoginRequestEntity(const QString &type)
    : loginType(type), platCode(QStringLiteral("CASHIER")), appId(QStringLiteral("QKCSH")), rememberPsw(false)
{
}

CASHIER_RECORD_IMPL(LoginRequestEntity)
{
    // A stored entry may come from any earlier version: the texts the login relies on read as ""
    // when missing, so an entry without "loginType" counts as an account login.
    static const entity::RecordMeta m = entity::RecordMeta("LoginRequestEntity", entity::Style::handWritten, {
        CASHIER_FIELD(loginName).orDefault(""),
        CASHIER_FIELD(loginPwd).orDefault("").secret(),
        CASHIER_FIELD(loginType).orDefault(""),
        CASHIER_FIELD(shopId).orDefault(""),
        CASHIER_FIELD(platCode),
        CASHIER_FIELD(appDeviceId),
        CASHIER_FIELD(appDeviceType),
        CASHIER_FIELD(appId),
        CASHIER_FIELD(appOs),
        CASHIER_FIELD(appOsVer),
        CASHIER_FIELD(appVer),
        CASHIER_FIELD(encryptedCode).orDefault("").secret(),
        CASHIER_FIELD(userLogo),
        CASHIER_FIELD(rememberPsw).orDefault(false),
        CASHIER_FIELD(resourceCode).orDefault("").writeEmptyAs(""),
        CASHIER_FIELD(countryDialCode).writeOnly().writeEmptyAs(""),
    })
    .withWriteOrder({"loginName", "loginPwd", "loginType", "platCode", "shopId", "appDeviceId",
                     "appDeviceType", "appId", "appOs", "appOsVer", "appVer", "encryptedCode",
                     "userLogo", "rememberPsw", "countryDialCode", "resourceCode"})
    .withTextForm({{"userLogo", "userLogo"}, {"_loginName", "loginName"}, {"_loginPwd", "loginPwd"},
                   {"_loginType", "loginType"}, {"_shopId", "shopId"},
                   {"_encryptedCode", "encryptedCode"}, {"_resourceCode", "resourceCode"}});
    return m;
}
