#pragma once

// The shop detail and the business configuration as the operations read them at call time, from
// the hooks the logged-in user manager answers at start. A hook that was never set answers "none"
// and says so once in the log.

#include "net/repository_hooks.h"
#include "pub/log/unset_seam_log.h"

namespace netrepo {

inline std::optional<ShopDetail> heldShopDetail()
{
    const auto &provider = RepositoryHooks::instance().shopDetail;
    if (!provider) {
        UnsetSeamLog::once(QStringLiteral("RepositoryHooks.shopDetail"));
        return std::nullopt;
    }
    return provider();
}

inline std::optional<ShopBusiConfigDto> heldBusinessConfig()
{
    const auto &provider = RepositoryHooks::instance().businessConfig;
    if (!provider) {
        UnsetSeamLog::once(QStringLiteral("RepositoryHooks.businessConfig"));
        return std::nullopt;
    }
    return provider();
}

// The shop detail's own shop id, or the empty text when no detail or no id is held.
inline QString shopProfileId()
{
    const auto detail = heldShopDetail();
    return detail && detail->shopId ? *detail->shopId : QString();
}

} // namespace netrepo
