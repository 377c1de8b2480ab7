/*
 * Forwards each order_list_settle call to the matching std::function on one shared port object.
 * The entry is tested on each call, so wiring may install, replace or clear it at run time and the
 * next call follows. An empty entry is reported through UnsetSeamLog, and the two text queries
 * then answer with an empty string, the same answer as holding no order.
 */
#include "module/config/order_list_settle_port.h"

#include "pub/log/unset_seam_log.h"

namespace {

const OrderListSettlePort &port() { return OrderListSettlePort::instance(); }

// Builds the same name that entries() lists: "openTables" becomes
// "OrderListSettlePort.openTables".
void unsetEntry(const char *entry) { UnsetSeamLog::once(QStringLiteral("OrderListSettlePort.") + QLatin1String(entry)); }

} // namespace

OrderListSettlePort &OrderListSettlePort::instance()
{
    // Returned as a mutable reference so wiring can assign entries; port() gives the forwarders a
    // const view.
    static OrderListSettlePort installed;
    return installed;
}

SeamEntries OrderListSettlePort::entries() const
{
    return {{QStringLiteral("OrderListSettlePort.openTables"), bool(openTables)},
            {QStringLiteral("OrderListSettlePort.settleTableOrder"), bool(settleTableOrder)},
            {QStringLiteral("OrderListSettlePort.reopenTableOrder"), bool(reopenTableOrder)},
            {QStringLiteral("OrderListSettlePort.payFirstHeldOrder"), bool(payFirstHeldOrder)},
            {QStringLiteral("OrderListSettlePort.fastFoodHeldOrder"), bool(fastFoodHeldOrder)},
            {QStringLiteral("OrderListSettlePort.onFastFoodHeldOrderChanged"), bool(onFastFoodHeldOrderChanged)}};
}

namespace order_list_settle {

void openTables()
{
    if (port().openTables)
        port().openTables();
    else
        unsetEntry("openTables");
}

void settleTableOrder(const DetailMainEntity &order, bool changeMode)
{
    if (port().settleTableOrder)
        port().settleTableOrder(order, changeMode);
    else
        unsetEntry("settleTableOrder");
}

void reopenTableOrder(const ReopenedTableOrder &order, bool changeMode)
{
    if (port().reopenTableOrder)
        port().reopenTableOrder(order, changeMode);
    else
        unsetEntry("reopenTableOrder");
}

QString payFirstHeldOrder()
{
    // Calling an empty std::function throws std::bad_function_call, hence the test before the
    // call.
    if (port().payFirstHeldOrder)
        return port().payFirstHeldOrder();
    unsetEntry("payFirstHeldOrder");
    return QString();
}

QString fastFoodHeldOrder()
{
    if (port().fastFoodHeldOrder)
        return port().fastFoodHeldOrder();
    unsetEntry("fastFoodHeldOrder");
    return QString();
}

void onFastFoodHeldOrderChanged(QObject *context, std::function<void()> changed)
{
    if (port().onFastFoodHeldOrderChanged)
        port().onFastFoodHeldOrderChanged(context, std::move(changed));
    else
        unsetEntry("onFastFoodHeldOrderChanged");
}

} // namespace order_list_settle
