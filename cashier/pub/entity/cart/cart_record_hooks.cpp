/*
 * Passes the cart records' questions about the login and the goods cache to functions installed
 * from outside. Callers use currentLogin and cachedDetail, which look up the shared instance on
 * each call, so a replaced hook takes effect at once.
 */
#include "pub/entity/cart/cart_record_hooks.h"

#include "pub/log/log_work.h"

namespace {

// One line per unset member for the whole run, not one per cart line.
void notInstalledOnce(bool &logged, const char *what)
{
    if (logged)
        return;
    logged = true;
    LogWork::writeLog(QStringLiteral("cart records: no service for ") + QString::fromLatin1(what), LogErrorType::logic);
}

bool g_loginLogged = false;
bool g_detailLogged = false;

} // namespace

CartRecordHooks &CartRecordHooks::instance()
{
    static CartRecordHooks hooks;
    return hooks;
}

void CartRecordHooks::reset()
{
    // Assigning over the instance empties both hooks in place, so references handed out by
    // instance() stay valid; clearing the flags lets a later unset hook be logged again.
    instance() = CartRecordHooks();
    g_loginLogged = false;
    g_detailLogged = false;
}

std::optional<LoginResponseEntity> CartRecordHooks::currentLogin()
{
    const CartRecordHooks &hooks = instance();
    // Only a hook that is not set is logged; one that is set and answers none is an ordinary
    // result.
    if (!hooks.loginResponse) {
        notInstalledOnce(g_loginLogged, "the login record");
        return std::nullopt;
    }
    return hooks.loginResponse();
}

std::shared_ptr<GoodsSpuEntityDetail> CartRecordHooks::cachedDetail(const std::optional<QString> &spuId)
{
    const CartRecordHooks &hooks = instance();
    if (!hooks.goodsDetail) {
        notInstalledOnce(g_detailLogged, "the goods cache");
        return nullptr;
    }
    return hooks.goodsDetail(spuId);
}

SeamEntries CartRecordHooks::entries() const
{
    return {{QStringLiteral("CartRecordHooks.loginResponse"), bool(loginResponse)},
            {QStringLiteral("CartRecordHooks.goodsDetail"), bool(goodsDetail)}};
}
