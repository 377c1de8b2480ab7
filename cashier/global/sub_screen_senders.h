#pragma once

// The main window's side of the customer screen: creating, opening and closing its window, the
// server's second-screen configuration, and one sender per message. The senders start their send
// and return at once; a caller never waits for the customer window.

#include "pub/entity/base/record_io.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace sub_screen {

// One display in desktop pixel coordinates (right = left + width, bottom = top + height).
struct ScreenInfo {
    std::optional<QString> name;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    bool operator==(const ScreenInfo &) const = default;
};

// The argument the customer window is created with (always the same; the window keeps it unread).
QVariantMap creationArgument();

// Every display, in the platform's order; logs their names.
QCoro::Task<QList<ScreenInfo>> getScreens();
// Tests on a one-display platform stand in a list of displays (none: the platform's again).
void setScreensForTest(std::optional<QList<ScreenInfo>> screens);
// Creates and shows the customer window on the last display unless one exists or is being made.
// With a single display nothing is opened: the customer window would cover the cashier's screen.
QCoro::Task<> createWin();
// Starts createWin without waiting when no customer window exists.
void openSubScreen();
// Closes the customer window and waits for it to go.
QCoro::Task<> closeSubScreen();
// Fetches the configuration from the server and, while the customer screen is switched on, hands
// it to the customer window (creating the window first when needed).
QCoro::Task<> querySecondaryScreenConfig();
// Nothing to ask on this platform.
QCoro::Task<> checkOverlayPermission();

void showSubBannerPage();
void showSubPayPage();
// With a calculated cart: the order page first, the goods once the page call is done. Without
// one: "goodsList" with no argument (the customer screen's cart empties).
void showSubOrderPage(std::optional<entity::Json> detail = std::nullopt);
void sendSelectedGoodsIndex(int index);
void sendVipInfo(std::optional<QString> level, std::optional<QString> name);
void sendOrderRemark(QString remark);
void changeSubLanguage(QString languageCode, QString countryCode);
void changeSubSymbol(QString symbol);
// The customer screen hears the shop's currency symbol and the interface language from now on.
void installSenders();

// Sends one message to the customer window and waits until it has been handled; dropped without a
// customer window. Failures are logged.
QCoro::Task<> _sendMsgToSubScreenWin(QString method, QVariantMap arguments);
QCoro::Task<> _changeSubShop(QVariantMap arguments);
// The showSubOrderPage steps, awaitable (for callers that must know both messages were handled).
QCoro::Task<> showSubOrderPageAsync(std::optional<entity::Json> detail);

} // namespace sub_screen
