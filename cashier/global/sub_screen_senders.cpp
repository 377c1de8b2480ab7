/*
 * Turns what happens at the till into named messages for the customer window, and decides when
 * that window is opened. The plain senders build an argument map and detach
 * _sendMsgToSubScreenWin, which drops the message when SubWindowManager has no open window and
 * otherwise waits for the answer inside the detached task. createWin is guarded by the shared
 * creating() flag, because it can suspend between looking for a window and starting one.
 * installSenders ties the selling screens, the currency symbol and the interface language to these
 * senders, so until it has run their changes do not come through here.
 */
#include "global/sub_screen_senders.h"

#include "module/config/customer_screen_port.h"

#include "pub/constants/flag_codes.h"
#include "pub/provider/currency_symbol.h"
#include "global/sub_window_language_sink.h"
#include "global/sub_window_manager.h"
#include "intl/messages_controller.h"
#include "intl/messages.h"
#include "net/local/local_repository.h"
#include "net/repository/shop_config_api.h"
#include "pub/entity/device/query_secondary_screen_config.h"
#include "pub/log/log_work.h"
#include "pub/manager/shop_manager.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QScreen>

#include <exception>

namespace sub_screen {

namespace {
// Starts a task and drops it; what it does ends on its own.
void detach(QCoro::Task<> task)
{
    // The lambda captures nothing and takes the task as a parameter, so the task lives in the
    // coroutine's own frame and outlasts this call.
    [](QCoro::Task<> t) -> QCoro::Task<> { co_await std::move(t); }(std::move(task));
}

QString errorText(const std::exception &e) { return QString::fromUtf8(e.what()); }

// A creation is under way (between the check for a window and the window's start).
bool &creating()
{
    static bool flag = false;
    return flag;
}

QString symbolText()
{
    // An unset symbol and an empty one both give the default.
    const std::optional<QString> symbol = CurrencySymbol::instance().codeEntity();
    return symbol && !symbol->isEmpty() ? *symbol : CurrencySymbol::defaultSymbol;
}

// The page is 0 for the banner and 2 for payment. The order page, 1, also carries the language and
// country codes, so showSubOrderPageAsync builds that message itself.
void sendPage(int page, const QString &logName)
{
    const QString symbol = symbolText();
    LogWork::writeLog(logName + QStringLiteral(":currencySymbol:") + symbol, LogErrorType::subScreen);
    detach(_sendMsgToSubScreenWin(QStringLiteral("subDisplayPage"),
                                  {{QStringLiteral("subDisplayPage"), page}, {QStringLiteral("currencySymbol"), symbol}}));
}

QVariantMap toArguments(const entity::Json &object)
{
    // Goes through JSON text to get from the entity's JSON type to Qt's. Text that is not a JSON
    // object ends as an empty map.
    return QJsonDocument::fromJson(QByteArray::fromStdString(object.dump())).toVariant().toMap();
}
} // namespace

QVariantMap creationArgument()
{
    return {{QStringLiteral("args1"), QStringLiteral("Sub window")},
            {QStringLiteral("args2"), 100},
            {QStringLiteral("args3"), true},
            {QStringLiteral("business"), QStringLiteral("business_test")}};
}

namespace {
std::optional<QList<ScreenInfo>> &screensForTest()
{
    // No value means the platform's displays are used; an empty list is a value too and stands for
    // no display at all.
    static std::optional<QList<ScreenInfo>> screens;
    return screens;
}
} // namespace

void setScreensForTest(std::optional<QList<ScreenInfo>> screens) { screensForTest() = std::move(screens); }

QCoro::Task<QList<ScreenInfo>> getScreens()
{
    QList<ScreenInfo> screens;
    try {
        // Stays empty while a test list is set, so the loop below adds no real display to it.
        const QList<QScreen *> platform = screensForTest() ? QList<QScreen *>() : QGuiApplication::screens();
        if (screensForTest())
            screens = *screensForTest();
        for (QScreen *screen : platform) {
            // The far edges are computed as start plus size because QRect::right() and bottom()
            // lie one pixel short of that: a display at x 1920 with width 1280 gives right 3200
            // here, where QRect::right() gives 3199.
            const QRect g = screen->geometry();
            screens << ScreenInfo{screen->name(), double(g.x()), double(g.y()), double(g.x() + g.width()),
                                  double(g.y() + g.height())};
        }
        if (!screens.isEmpty()) {
            QStringList names;
            for (const ScreenInfo &s : std::as_const(screens))
                names << s.name.value_or(QString());
            LogWork::writeLog(QStringLiteral("获取到的screen为：(") + names.join(QLatin1Char(',')) + QLatin1Char(')'),
                              LogErrorType::netError);
        }
    } catch (const std::exception &e) {
        LogWork::writeExceptionLog(QStringLiteral("getScreens 异常:") + errorText(e));
    }
    co_return screens;
}

QCoro::Task<> createWin()
{
    SubWindowManager &manager = SubWindowManager::instance();
    if (manager.isOpen() || creating())
        co_return;
    // Set before the first wait, so that a second call arriving during it returns above instead of
    // starting another window. Each way out below has to clear it again, or no window could be
    // opened any more.
    creating() = true;
    const QList<ScreenInfo> screens = co_await getScreens();
    if (screens.size() == 1)
        LogWork::writeLog(QStringLiteral("只有一个显示器，不打开副屏：副屏窗口会盖住收银屏幕"), LogErrorType::subScreen);
    // Asked again after the wait, since a window may have been opened meanwhile. An empty display
    // list also ends here, without the message that a single display gets.
    if (screens.size() < 2 || manager.isOpen()) {
        creating() = false;
        co_return;
    }
    const ScreenInfo last = screens.last();
    // True means that the start was requested, not that the customer process is up. The frame
    // message below is queued by the manager until the process connects, and so goes out ahead of
    // messages sent later.
    const bool started = manager.createWindow(creationArgument());
    creating() = false;
    if (!started)
        co_return;
    // Frame, title, centring and showing are done by the customer process on this rectangle.
    manager.send(QStringLiteral("subWindowFrame"), {{QStringLiteral("left"), last.left},
                                                    {QStringLiteral("top"), last.top},
                                                    {QStringLiteral("right"), last.right},
                                                    {QStringLiteral("bottom"), last.bottom},
                                                    {QStringLiteral("title"), Messages::text(QStringLiteral("cashier"))}});
}

void openSubScreen()
{
    if (!SubWindowManager::instance().isOpen())
        detach(createWin());
}

QCoro::Task<> closeSubScreen()
{
    try {
        // Caught here because closing is also started detached, where no caller would see the
        // exception.
        co_await SubWindowManager::instance().closeAndWait();
    } catch (const std::exception &e) {
        LogWork::writeLog(QStringLiteral("closeSubScreen 异常:") + errorText(e), LogErrorType::subScreen);
    }
}

QCoro::Task<> querySecondaryScreenConfig()
{
    const std::optional<QuerySecondaryScreenConfig> reply = co_await ShopConfigApi::instance().querySecondaryScreenConfig();
    // A failed reply, or a "00" one without the configuration (or with one that cannot be read),
    // says nothing of it: the customer screen keeps the one it shows rather than being reset to none.
    if (!reply || !reply->detail) {
        LogWork::writeLog(reply ? QStringLiteral("副屏配置应答缺少配置记录，副屏保持现有配置")
                                : QStringLiteral("副屏配置应答失败或无法读取，副屏保持现有配置"),
                          LogErrorType::subScreen);
        co_return;
    }
    // Wrapped in a QVariant so that the configuration stays one nested value: the message reads
    // {"subConfigJson": {...}, "decimalPoint": ...}.
    const QVariant config = QVariant(toArguments(reply->detail->toJson()));
    // With the customer screen switched off the reply is dropped, and no window is created for it.
    if (LocalRepository::instance().readSubScreenType() == Flag::no)
        co_return;
    // Awaited, so that a new window and its frame message come before the configuration. With one
    // display no window results, and the send below drops the message.
    if (!SubWindowManager::instance().isOpen())
        co_await createWin();
    const QString method = QStringLiteral("subConfigJson");
    // The guest sees amounts as the cashier does: the shop's decimal display goes with the rest.
    const QVariantMap arguments{{method, config}, {QStringLiteral("decimalPoint"), ShopManager::instance().decimalPoint}};
    co_await _sendMsgToSubScreenWin(method, arguments);
}

QCoro::Task<> checkOverlayPermission() { co_return; }

void showSubBannerPage() { sendPage(0, QStringLiteral("showSubBannerPage")); }

void showSubPayPage() { sendPage(2, QStringLiteral("showSubPayPage")); }

QCoro::Task<> showSubOrderPageAsync(std::optional<entity::Json> detail)
{
    // Only the empty goods list is sent; the customer screen is not told to change its page.
    if (!detail) {
        const QVariantMap none;
        co_await _changeSubShop(none);
        co_return;
    }
    const LocalRepository &local = LocalRepository::instance();
    const QVariantMap page{{QStringLiteral("subDisplayPage"), 1},
                           {QStringLiteral("languageCode"), local.readLanguageCode()},
                           {QStringLiteral("countryCode"), local.readCountryCode()},
                           {QStringLiteral("currencySymbol"), symbolText()}};
    const QVariantMap goods = toArguments(*detail);
    const QString method = QStringLiteral("subDisplayPage");
    // The goods are sent only after this call has ended. A failure is logged inside it and not
    // passed on, so the goods follow even when the page message failed.
    co_await _sendMsgToSubScreenWin(method, page);
    co_await _changeSubShop(goods);
}

// The cart is moved into the coroutine's own parameter, so it outlives the caller's copy.
void showSubOrderPage(std::optional<entity::Json> detail) { detach(showSubOrderPageAsync(std::move(detail))); }

void sendSelectedGoodsIndex(int index)
{
    detach(_sendMsgToSubScreenWin(QStringLiteral("goodsIndex"), {{QStringLiteral("selectedIndex"), index}}));
}

void sendVipInfo(std::optional<QString> level, std::optional<QString> name)
{
    // A missing name or level is sent as an invalid QVariant, which becomes JSON null. The key is
    // therefore present in either case, and null can be told from an empty text.
    detach(_sendMsgToSubScreenWin(QStringLiteral("vipInfo"),
                                  {{QStringLiteral("name"), name ? QVariant(*name) : QVariant()},
                                   {QStringLiteral("level"), level ? QVariant(*level) : QVariant()}}));
}

void sendOrderRemark(QString remark)
{
    detach(_sendMsgToSubScreenWin(QStringLiteral("orderRemark"), {{QStringLiteral("orderRemark"), remark}}));
}

void changeSubLanguage(QString languageCode, QString countryCode)
{
    detach(_sendMsgToSubScreenWin(QStringLiteral("subLanguage"), {{QStringLiteral("languageCode"), languageCode},
                                                                  {QStringLiteral("countryCode"), countryCode}}));
}

void changeSubSymbol(QString symbol)
{
    detach(_sendMsgToSubScreenWin(QStringLiteral("subSymbol"), {{QStringLiteral("currencySymbol"), symbol}}));
}

namespace {
// The selling screens' customer-screen calls, sent to the customer window.
class ProgramCustomerScreen final : public CustomerScreenPort {
public:
    // The sub_screen:: prefix is needed in these overrides: without it the name would find the
    // member itself, which would then call itself without end.
    void showSubBannerPage() override { sub_screen::showSubBannerPage(); }
    void showSubPayPage() override { sub_screen::showSubPayPage(); }
    void showSubOrderPage(const std::optional<entity::Json> &detail) override { sub_screen::showSubOrderPage(detail); }
    void sendSelectedGoodsIndex(int index) override { sub_screen::sendSelectedGoodsIndex(index); }
    void sendOrderRemark(const QString &remark) override { sub_screen::sendOrderRemark(remark); }
    void openSubScreen() override { sub_screen::openSubScreen(); }
    // The port's function returns nothing to wait on, so the closing runs detached.
    void closeSubScreen() override { detach(sub_screen::closeSubScreen()); }
};
} // namespace

void installSenders()
{
    // Handed over by address, so it is static and stays valid after this function returns; the
    // same holds for the language sink below.
    static ProgramCustomerScreen customerScreen;
    CustomerScreenPort::install(&customerScreen);
    CurrencySymbol::setSubScreenSink([](const QString &symbol) { changeSubSymbol(symbol); });
    static SubWindowLanguageSink languageSink;
    MessagesController::instance().setSubScreenSink(&languageSink);
}

// Both parameters are taken by value: detached callers go on at the first suspension, and their
// temporaries are gone while this coroutine still runs.
QCoro::Task<> _sendMsgToSubScreenWin(QString method, QVariantMap arguments)
{
    SubWindowManager &manager = SubWindowManager::instance();
    if (!manager.isOpen() || manager.windowId() < 0)
        co_return;
    try {
        // The bool answer is ignored, so a window that goes away before answering leaves no log
        // entry here; only exceptions do.
        co_await manager.call(std::move(method), std::move(arguments));
    } catch (const std::exception &e) {
        LogWork::writeLog(errorText(e), LogErrorType::exceptionError);
    }
}

// The cart map is the whole argument of the message, not a value under a key.
QCoro::Task<> _changeSubShop(QVariantMap arguments)
{
    const QString method = QStringLiteral("goodsList");
    co_await _sendMsgToSubScreenWin(method, std::move(arguments));
}

} // namespace sub_screen
