/*
 * Loads two call-number configurations from the server and answers questions about the shop's one
 * from memory. Each query reads the login ids, awaits the reply and overwrites or empties its own
 * slot of the single shared instance. The getters read that slot alone, so before the first reply
 * they give their fallbacks.
 */
#include "module/call_food_pick_up/call_food_pick_up_config_manager.h"

#include "module/call_food_pick_up/call_food_pick_up_login_ids.h"
#include "net/repository/shop_config_api.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/call_number_codes.h"

CallFoodPickUpConfigManager &CallFoodPickUpConfigManager::_manager()
{
    static CallFoodPickUpConfigManager manager;
    return manager;
}

// Dropping the returned task does not cancel it: a QCoro coroutine starts at the call and runs on
// by itself.
void CallFoodPickUpConfigManager::queryCallNumberConfig(bool showLoading) { _queryShop(showLoading); }

void CallFoodPickUpConfigManager::queryDefaultCallNumberConfig() { _queryDefault(); }

QCoro::Task<bool> CallFoodPickUpConfigManager::refreshCallNumberConfig() { co_return co_await _queryShop(true, false); }

QCoro::Task<bool> CallFoodPickUpConfigManager::_queryShop(bool showLoading, bool showErrorToast)
{
    const CallFoodPickUpLoginIds ids = CallFoodPickUpLoginIds::current();
    const std::optional<CallFoodPickUpConfig> reply =
        co_await ShopConfigApi::instance().queryCallNumberConfig(ids.merchId, ids.shopId, showLoading, showErrorToast);
    // A failed query also drops the values of an earlier successful one, so the getters return to
    // their fallbacks.
    if (reply)
        _manager().shopConfig = reply->detail;
    else
        _manager().shopConfig.reset();
    co_return reply.has_value();
}

QCoro::Task<> CallFoodPickUpConfigManager::_queryDefault()
{
    const CallFoodPickUpLoginIds ids = CallFoodPickUpLoginIds::current();
    const std::optional<CallFoodPickUpDefaultConfig> reply =
        co_await ShopConfigApi::instance().queryDefaultCallNumberConfig(ids.merchId, ids.shopId);
    if (reply)
        _manager().defaultConfig = reply->detail;
    else
        _manager().defaultConfig.reset();
}

bool CallFoodPickUpConfigManager::voiceCallFlag() const
{
    return shopConfig && shopConfig->voiceCallFlag == Flag::yes;
}

std::optional<QStringList> CallFoodPickUpConfigManager::callTermTypes() const
{
    if (!shopConfig || !shopConfig->callTermTypes)
        return std::nullopt;
    // Splitting keeps empty parts, so an empty string gives a list with one empty code, not an
    // empty list.
    return shopConfig->callTermTypes->split(CallNumberCodes::separator);
}

qint64 CallFoodPickUpConfigManager::callTimes() const
{
    return shopConfig ? shopConfig->callTimes.value_or(1) : 1;
}

std::optional<QString> CallFoodPickUpConfigManager::callNumberFlag() const
{
    return shopConfig ? shopConfig->callNumberFlag : std::nullopt;
}
