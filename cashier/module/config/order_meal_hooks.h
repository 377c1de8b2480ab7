#pragma once

#include "utils/seam_entry.h"

// What the carts of every selling road (dine-in ordering and checkout, pay-first counter, fast
// food) reach outside the selling core: the customer second screen, the serial price display, the
// continuous-weighing anchor, the title-bar goods search and the blind-scan handlers. The customer
// screen goes through the customer-screen window manager by default; every other entry is
// installed by the wiring of the feature that answers it (the peripheral devices: price display
// and weighing anchor; the goods search: the query; the scanner: the blind-scan entries). An
// empty entry logs the unset seam once and does nothing.

#include "pub/entity/base/record_io.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

class QObject;

struct OrderMealHooks {
    // One message to the customer screen; empty: the customer-screen window manager.
    std::function<void(const QString &method, const QVariantMap &arguments)> sendToCustomerScreen;

    // The serial price display: shows an amount text; back to "0.00".
    std::function<void(const QString &amount)> writePriceDisplay;
    std::function<void()> resetPriceDisplay;

    // The continuous-weighing anchor: lower by grams; back to 0.
    std::function<void(qint64 grams)> subtractContinuousWeigh;
    std::function<void()> resetContinuousWeigh;

    // The title-bar goods search takes a query.
    std::function<void(const QString &query)> setSearchQuery;

    // Blind scans left to the page: a product barcode (the fallback gets the code when the barcode
    // cannot be added) and a group-purchase voucher of a platform.
    std::function<void(const QString &code, std::function<void(const QString &)> fallback)> handleProductBarcode;
    std::function<void(const QString &code, const QString &platform)> handleGroupFirstVerify;

    // The scan manager: the page's callback for scans no input field took (code, kind, platform),
    // registered with the page type and the order-page flag; and its removal.
    using BlindScanCallback = std::function<void(const QString &code, const QString &kind, const QString &platform)>;
    std::function<void(QObject *page, const QString &pageType, bool orderPage, BlindScanCallback callback)>
        registerBlindScan;
    std::function<void(QObject *page)> unregisterBlindScan;

    static OrderMealHooks &instance();
    // Each entry of this seam with whether it is set (for the seam manifest).
    SeamEntries entries() const;
};

// The calls through the hooks, each with its unset-seam line.
namespace order_meal_out {
// "subDisplayPage" then "goodsList" with the detail; without a detail "goodsList" alone (the
// customer screen's cart empties).
void showSubOrderPage(const std::optional<entity::Json> &detail);
void sendSelectedGoodsIndex(int index);
void sendOrderRemark(const QString &remark);
void showSubBannerPage();
// "subDisplayPage" 2: the customer screen's pay page.
void showSubPayPage();

void writePriceDisplay(const QString &amount);
void resetPriceDisplay();

void subtractContinuousWeigh(qint64 grams);
void resetContinuousWeigh();

void setSearchQuery(const QString &query);
void handleProductBarcode(const QString &code, std::function<void(const QString &)> fallback);
void handleGroupFirstVerify(const QString &code, const QString &platform);
void registerBlindScan(QObject *page, const QString &pageType, bool orderPage, OrderMealHooks::BlindScanCallback callback);
void unregisterBlindScan(QObject *page);
} // namespace order_meal_out
