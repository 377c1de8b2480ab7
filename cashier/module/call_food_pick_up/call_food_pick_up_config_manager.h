#pragma once

#include "pub/entity/call_number/call_food_pick_up_config.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

// The shop's call-number configuration and the server's default one, as last loaded. Both start
// empty, are filled by the replies of the queries made at login and replaced (never merged) by
// every later reply, a failure emptying them; nothing is kept in the settings store. UI thread
// only.
class CallFoodPickUpConfigManager {
public:
    static CallFoodPickUpConfigManager &_manager();

    std::optional<CallFoodPickUpConfig::Detail> shopConfig;
    std::optional<CallFoodPickUpDefaultConfig::Detail> defaultConfig;

    // Send the query and return at once; the reply replaces the cache when it arrives. Two
    // queries of a kind may be in flight; the last reply decides.
    void queryCallNumberConfig(bool showLoading = false);
    // The shop's configuration asked again after a change was saved, without the request's own
    // error toast; true when it came.
    QCoro::Task<bool> refreshCallNumberConfig();
    void queryDefaultCallNumberConfig();

    // True only when the shop's configuration says "1"; the default one is not consulted.
    bool voiceCallFlag() const;
    // The terminal codes of the shop's configuration; none when it or its terminals are absent.
    std::optional<QStringList> callTermTypes() const;
    // The configured number of announcements; 1 when absent.
    qint64 callTimes() const;
    // The calling switch of the shop's configuration; none when nothing is cached.
    std::optional<QString> callNumberFlag() const;

private:
    CallFoodPickUpConfigManager() = default;
    static QCoro::Task<bool> _queryShop(bool showLoading, bool showErrorToast = true);
    static QCoro::Task<> _queryDefault();
};
