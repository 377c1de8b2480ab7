#pragma once

#include <QString>
#include <QCoro/QCoroTask>

// Keeps the chosen merchant-API base URL in the settings ("cache_key_base_url") and says which
// environment is in use. A newer build resets the device to the built-in production server.
class BaseUrlManager {
public:
    static BaseUrlManager &instance();

    // Called once at start, after the settings store opened and before the first request.
    QCoro::Task<> initBuild();
    // True on the first run or for a newer build than the last run; records the current build.
    bool isNewBuild();
    // The stored base URL, or the built-in production one when none (or empty text) is stored.
    QString getBaseUrl() const;
    QCoro::Task<bool> setBaseUrl(QString url);
    // True for the production and the pre-release environments.
    bool isPRO() const;

    static constexpr const char *baseUrlKey = "cache_key_base_url";
    static constexpr const char *lastBuildKey = "cache_key_last_build";

private:
    BaseUrlManager() = default;
};
