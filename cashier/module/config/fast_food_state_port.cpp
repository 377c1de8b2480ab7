/*
 * Holds the single port object and wraps its entries in calls that tolerate an unset one. Each
 * wrapper tests its own entry, so a partly filled port works for the entries it has.
 */
#include "module/config/fast_food_state_port.h"

#include "pub/log/unset_seam_log.h"

FastFoodStatePort &FastFoodStatePort::instance()
{
    static FastFoodStatePort port;
    return port;
}

SeamEntries FastFoodStatePort::entries() const
{
    return {{QStringLiteral("FastFoodStatePort.clearCart"), bool(clearCart)},
            {QStringLiteral("FastFoodStatePort.orderWayHint"), bool(orderWayHint)},
            {QStringLiteral("FastFoodStatePort.onOrderWayHintChanged"), bool(onOrderWayHintChanged)}};
}

namespace fast_food_state {

QCoro::Task<> clearCart()
{
    // A copy, not a reference: the callable must stay alive while its coroutine is suspended, even
    // if the entry is reassigned meanwhile.
    const auto clear = FastFoodStatePort::instance().clearCart;
    if (!clear) {
        UnsetSeamLog::once(QStringLiteral("FastFoodStatePort.clearCart"));
        co_return;
    }
    co_await clear();
}

QString orderWayHint()
{
    if (const auto &hint = FastFoodStatePort::instance().orderWayHint)
        return hint();
    UnsetSeamLog::once(QStringLiteral("FastFoodStatePort.orderWayHint"));
    return QString();
}

// With the entry unset, `changed` is dropped and will not be called, even if an entry is installed
// later.
void onOrderWayHintChanged(QObject *context, std::function<void()> changed)
{
    if (const auto &follow = FastFoodStatePort::instance().onOrderWayHintChanged)
        follow(context, std::move(changed));
    else
        UnsetSeamLog::once(QStringLiteral("FastFoodStatePort.onOrderWayHintChanged"));
}

} // namespace fast_food_state
