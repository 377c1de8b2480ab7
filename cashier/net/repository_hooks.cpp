#include "net/repository_hooks.h"

RepositoryHooks &RepositoryHooks::instance()
{
    static RepositoryHooks hooks;
    return hooks;
}

void RepositoryHooks::reset() { instance() = RepositoryHooks(); }

SeamEntries RepositoryHooks::entries() const
{
    return {{QStringLiteral("RepositoryHooks.loginResponse"), bool(loginResponse)},
            {QStringLiteral("RepositoryHooks.saveLoginInfo"), bool(saveLoginInfo)},
            {QStringLiteral("RepositoryHooks.addUserInfo"), bool(addUserInfo)},
            {QStringLiteral("RepositoryHooks.selectedCountry"), bool(selectedCountry)},
            {QStringLiteral("RepositoryHooks.reportUSBPrinterInfo"), bool(reportUSBPrinterInfo)},
            {QStringLiteral("RepositoryHooks.isDinnerMode"), bool(isDinnerMode)},
            {QStringLiteral("RepositoryHooks.tableScreenRegistered"), bool(tableScreenRegistered)},
            {QStringLiteral("RepositoryHooks.singleTableCalculateSettleAmount"), bool(singleTableCalculateSettleAmount)},
            {QStringLiteral("RepositoryHooks.language"), bool(language)},
            {QStringLiteral("RepositoryHooks.isNewMqttInstance"), bool(isNewMqttInstance)},
            {QStringLiteral("RepositoryHooks.shopDetail"), bool(shopDetail)},
            {QStringLiteral("RepositoryHooks.businessConfig"), bool(businessConfig)}};
}
