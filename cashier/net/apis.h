#pragma once

#include <QString>
#include <QStringList>

// The merchant-API server environments and their base URLs. Each base URL is "https://", a host
// name and "/"; the built-in values can be overridden per deployment in cashier.conf
// (see utils/deployment_config.h):
//
//   [server]
//   base_url_local = https://...      the test server of another edition
//   base_url_dev   = https://...      the development server
//   base_url_fat   = https://...      the test server
//   base_url_pro   = https://...      the production server (the built-in default of Apis::baseUrl)
//   base_url_hk    = https://...      the production server of the second region
//   base_url_pre   = https://...      the pre-release server
//
// A value that does not end with "/" gets one.
class Apis {
public:
    // The six environment names, as the debug page offers them.
    static const QStringList &environmentNames();
    // The base URL of an environment ("LOCAL", "DEV", "FAT", "PRO", "HK", "PRE"); empty for others.
    static QString environmentBaseUrl(const QString &name);
    // The built-in production base URL.
    static QString productionBaseUrl() { return environmentBaseUrl(QStringLiteral("PRO")); }

    // The base URL the HTTP clients use, settled once at start by BaseUrlManager::initBuild.
    static QString baseUrl();
    static void setBaseUrl(const QString &url);
    // Forgets a set base URL (tests), so baseUrl() is the production one again.
    static void resetBaseUrl();
};
