#pragma once

// Case flags shared by the operation tables that read the shop detail, the business
// configuration or the clock: every case runs with a shop detail ("P1", "Shop One"), a business
// configuration (handover model "2", type "1") and the system clock unless it asks otherwise with
// "noShopDetail", "noBusinessConfig" or "fixedClock" (2026-12-15 02:00:00 UTC, 1797300000000 ms).

#include "net/network_repository_fixture.h"
#include "net/network_repository_records.h"

#include "fake_clock.h"

#include <memory>

namespace repotest {

inline std::unique_ptr<FakeClock> &shopCaseClock()
{
    static std::unique_ptr<FakeClock> clock;
    return clock;
}

// The clock the fixture had installed before a case put its own in place.
inline ClockSource *&shopCaseOuterClock()
{
    static ClockSource *outer = nullptr;
    return outer;
}

inline const QDateTime kShopCaseFixedTime = QDateTime(QDate(2026, 12, 15), QTime(2, 0, 0), Qt::UTC);

inline void prepareShopCaseFlags(const json &testCase, NetworkRepositoryTest &)
{
    RepositoryHooks &hooks = RepositoryHooks::instance();
    const bool noDetail = testCase.value("noShopDetail", false);
    hooks.shopDetail = [noDetail]() -> std::optional<ShopDetail> {
        if (noDetail)
            return std::nullopt;
        ShopDetail detail;
        detail.shopId = QStringLiteral("P1");
        detail.shopName = QStringLiteral("Shop One");
        return detail;
    };
    const bool noConfig = testCase.value("noBusinessConfig", false);
    hooks.businessConfig = [noConfig]() -> std::optional<ShopBusiConfigDto> {
        if (noConfig)
            return std::nullopt;
        ShopBusiConfigDto config;
        config.handoverModel = QStringLiteral("2");
        config.handoverType = QStringLiteral("1");
        return config;
    };
    if (testCase.value("fixedClock", false)) {
        shopCaseOuterClock() = &AppClock::source();
        shopCaseClock() = std::make_unique<FakeClock>(kShopCaseFixedTime);
    }
}

inline void restoreShopCaseFlags(NetworkRepositoryTest &)
{
    if (shopCaseClock()) {
        shopCaseClock().reset();
        AppClock::setSource(shopCaseOuterClock());
    }
    RepositoryHooks::instance().shopDetail = {};
    RepositoryHooks::instance().businessConfig = {};
}

} // namespace repotest
