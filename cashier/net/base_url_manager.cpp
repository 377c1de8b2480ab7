/*
 * Remembers the merchant base URL across starts and ties it to the build number: a higher build
 * overwrites the stored URL with the one Apis holds, any other start hands the stored one back to
 * Apis.
 */
#include "net/base_url_manager.h"

#include "net/apis.h"
#include "net/net_settings.h"
#include "net/request_identity.h"

BaseUrlManager &BaseUrlManager::instance()
{
    static BaseUrlManager _instance;
    return _instance;
}

bool BaseUrlManager::isNewBuild()
{
    NetSettings &settings = NetSettings::instance();
    const int last = settings.readInt(QLatin1String(lastBuildKey), -1);
    bool ok = false;
    int current = RequestIdentity::instance().buildNumber().toInt(&ok, 10);
    if (!ok)
        current = 0;
    // Written on every call, so a second call in the same run returns false. After 120, build 121
    // gives 120 < 121, true; asking again gives 121 < 121, false.
    settings.write(QLatin1String(lastBuildKey), current);
    return last < current;
}

QCoro::Task<> BaseUrlManager::initBuild()
{
    // The edition hook (AppChannelManager::setDefaultChannelBaseUrl) changes nothing in this edition.
    NetSettings &settings = NetSettings::instance();
    if (isNewBuild()) {
        settings.write(QLatin1String(baseUrlKey), Apis::baseUrl());
        co_return;
    }
    const QString stored = settings.readString(QLatin1String(baseUrlKey), Apis::baseUrl());
    if (!stored.isEmpty())
        Apis::setBaseUrl(stored);
    co_return;
}

QString BaseUrlManager::getBaseUrl() const
{
    const QString stored = NetSettings::instance().readString(QLatin1String(baseUrlKey));
    return stored.isEmpty() ? Apis::productionBaseUrl() : stored;
}

QCoro::Task<bool> BaseUrlManager::setBaseUrl(QString url)
{
    // Only the setting changes here; initBuild passes it to Apis.
    NetSettings::instance().write(QLatin1String(baseUrlKey), url);
    co_return true;
}

bool BaseUrlManager::isPRO() const
{
    const QString url = getBaseUrl();
    return url == Apis::environmentBaseUrl(QStringLiteral("PRO")) || url == Apis::environmentBaseUrl(QStringLiteral("PRE"));
}
