/*
 * Routes what the selling carts send outward through one shared set of replaceable std::function
 * hooks. Customer-screen messages first try the sendToCustomerScreen capture and reach the
 * customer_screen functions only when it is empty. The other calls go to their own hook or do
 * nothing when it is empty. Hooks are looked up on each call, so wiring has to assign them before
 * the first call that needs them, and a later assignment takes effect at once.
 */
#include "module/config/order_meal_hooks.h"

#include "intl/messages_controller.h"
#include "module/config/customer_screen_port.h"
#include "pub/log/unset_seam_log.h"
#include "pub/provider/currency_symbol.h"

#include <QJsonDocument>

OrderMealHooks &OrderMealHooks::instance()
{
    // One mutable object for the whole program: wiring assigns its members and the functions below
    // read them.
    static OrderMealHooks hooks;
    return hooks;
}

namespace {
OrderMealHooks &orderMealHooks() { return OrderMealHooks::instance(); }

// A capture installed in sendToCustomerScreen (benchmarks, tests) takes the messages; otherwise
// they go to the customer screen's senders.
bool captured(const QString &method, const QVariantMap &arguments)
{
    // The result tells the caller whether the message was taken. False means nothing was sent and
    // the caller must use its customer_screen sender, so a message goes one way or the other,
    // never both.
    if (!orderMealHooks().sendToCustomerScreen)
        return false;
    orderMealHooks().sendToCustomerScreen(method, arguments);
    return true;
}

// The name passed here must match the one in entries(), so that a log line can be traced to its
// manifest entry.
void unset(const char *seam) { UnsetSeamLog::once(QString::fromLatin1(seam)); }
} // namespace

namespace order_meal_out {

void showSubOrderPage(const std::optional<entity::Json> &detail)
{
    // Tested up front because this call may produce two messages, and because it spares the JSON
    // conversion below when customer_screen takes the detail as it is. The results of captured()
    // can be ignored from here on.
    if (!orderMealHooks().sendToCustomerScreen) {
        customer_screen::showSubOrderPage(detail);
        return;
    }
    // An empty map stands for an empty cart, and the page is not switched.
    if (!detail) {
        captured(QStringLiteral("goodsList"), {});
        return;
    }
    const MessagesController &language = MessagesController::instance();
    // The page switch goes out before the goods, carrying the language, country and currency
    // symbol current at this moment.
    captured(QStringLiteral("subDisplayPage"), {{QStringLiteral("subDisplayPage"), 1},
                                                {QStringLiteral("languageCode"), language.languageCode()},
                                                {QStringLiteral("countryCode"), language.countryCode()},
                                                {QStringLiteral("currencySymbol"), CurrencySymbol::instance().symbol()}});
    // The detail is written out as text and parsed again by Qt, since the hook takes a QVariantMap
    // rather than entity::Json. A detail whose top level is not an object, such as an array,
    // becomes an empty map and looks like the empty-cart message.
    const QByteArray text = QByteArray::fromStdString(detail->dump());
    captured(QStringLiteral("goodsList"), QJsonDocument::fromJson(text).toVariant().toMap());
}

void sendSelectedGoodsIndex(int index)
{
    if (!captured(QStringLiteral("goodsIndex"), {{QStringLiteral("selectedIndex"), index}}))
        customer_screen::sendSelectedGoodsIndex(index);
}

void sendOrderRemark(const QString &remark)
{
    if (!captured(QStringLiteral("orderRemark"), {{QStringLiteral("orderRemark"), remark}}))
        customer_screen::sendOrderRemark(remark);
}

void showSubBannerPage()
{
    if (!captured(QStringLiteral("subDisplayPage"), {{QStringLiteral("page"), 0},
                                                     {QStringLiteral("currencySymbol"), CurrencySymbol::instance().symbol()}}))
        customer_screen::showSubBannerPage();
}

void showSubPayPage()
{
    // Page 2 here, against page 1 in showSubOrderPage, under the same method name. The map is
    // built before captured() runs, so the currency symbol is read even when no capture is
    // installed.
    if (!captured(QStringLiteral("subDisplayPage"), {{QStringLiteral("subDisplayPage"), 2},
                                                     {QStringLiteral("currencySymbol"), CurrencySymbol::instance().symbol()}}))
        customer_screen::showSubPayPage();
}

void writePriceDisplay(const QString &amount)
{
    if (orderMealHooks().writePriceDisplay)
        orderMealHooks().writePriceDisplay(amount);
    else
        unset("OrderMealHooks.writePriceDisplay");
}

void resetPriceDisplay()
{
    if (orderMealHooks().resetPriceDisplay)
        orderMealHooks().resetPriceDisplay();
    else
        unset("OrderMealHooks.resetPriceDisplay");
}

void subtractContinuousWeigh(qint64 grams)
{
    if (orderMealHooks().subtractContinuousWeigh)
        orderMealHooks().subtractContinuousWeigh(grams);
    else
        unset("OrderMealHooks.subtractContinuousWeigh");
}

void resetContinuousWeigh()
{
    if (orderMealHooks().resetContinuousWeigh)
        orderMealHooks().resetContinuousWeigh();
    else
        unset("OrderMealHooks.resetContinuousWeigh");
}

void setSearchQuery(const QString &query)
{
    if (orderMealHooks().setSearchQuery)
        orderMealHooks().setSearchQuery(query);
    else
        unset("OrderMealHooks.setSearchQuery");
}

void handleProductBarcode(const QString &code, std::function<void(const QString &)> fallback)
{
    // The hook receives the fallback by move and decides whether to run it; with an empty hook the
    // fallback is dropped without being called.
    if (orderMealHooks().handleProductBarcode)
        orderMealHooks().handleProductBarcode(code, std::move(fallback));
    else
        unset("OrderMealHooks.handleProductBarcode");
}

void handleGroupFirstVerify(const QString &code, const QString &platform)
{
    if (orderMealHooks().handleGroupFirstVerify)
        orderMealHooks().handleGroupFirstVerify(code, platform);
    else
        unset("OrderMealHooks.handleGroupFirstVerify");
}

void registerBlindScan(QObject *page, const QString &pageType, bool orderPage, OrderMealHooks::BlindScanCallback callback)
{
    if (orderMealHooks().registerBlindScan)
        orderMealHooks().registerBlindScan(page, pageType, orderPage, std::move(callback));
    else
        unset("OrderMealHooks.registerBlindScan");
}

void unregisterBlindScan(QObject *page)
{
    // An empty hook is passed over without a log line, unlike in registerBlindScan, which already
    // reports its own missing entry.
    if (orderMealHooks().unregisterBlindScan)
        orderMealHooks().unregisterBlindScan(page);
}

} // namespace order_meal_out

SeamEntries OrderMealHooks::entries() const
{
    // False for sendToCustomerScreen means the messages go to customer_screen; false for the other
    // names means the call has no effect.
    return {{QStringLiteral("OrderMealHooks.sendToCustomerScreen"), bool(sendToCustomerScreen)},
            {QStringLiteral("OrderMealHooks.writePriceDisplay"), bool(writePriceDisplay)},
            {QStringLiteral("OrderMealHooks.resetPriceDisplay"), bool(resetPriceDisplay)},
            {QStringLiteral("OrderMealHooks.subtractContinuousWeigh"), bool(subtractContinuousWeigh)},
            {QStringLiteral("OrderMealHooks.resetContinuousWeigh"), bool(resetContinuousWeigh)},
            {QStringLiteral("OrderMealHooks.setSearchQuery"), bool(setSearchQuery)},
            {QStringLiteral("OrderMealHooks.handleProductBarcode"), bool(handleProductBarcode)},
            {QStringLiteral("OrderMealHooks.handleGroupFirstVerify"), bool(handleGroupFirstVerify)},
            {QStringLiteral("OrderMealHooks.registerBlindScan"), bool(registerBlindScan)},
            {QStringLiteral("OrderMealHooks.unregisterBlindScan"), bool(unregisterBlindScan)}};
}
