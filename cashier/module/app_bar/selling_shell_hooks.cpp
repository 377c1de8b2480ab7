#include "module/app_bar/selling_shell_hooks.h"

#include "net/connection_monitor/connection_monitor_orchestrator.h"
#include "net/local/sp_keys.h"
#include "net/network_repository.h"
#include "net/local/sp_manager.h"
#include "pub/log/unset_seam_log.h"
#include "pub/manager/common_data_manager.h"

#include <QRegularExpression>

namespace {

void shellUnset(const char *seam) { UnsetSeamLog::once(QString::fromLatin1(seam)); }

// The code shapes of the scanner dispatch, in its order of tests: group-buy and takeout codes,
// member codes, payment codes, product barcodes.
bool shellLooksLikeScanCode(const QString &text)
{
    if (text.size() > 7 && (text.startsWith(QLatin1Char('M')) || text.startsWith(QLatin1Char('D'))
                            || text.startsWith(QLatin1Char('E'))))
        return true;
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    const bool allDigits = digits.match(text).hasMatch();
    if (allDigits && text.size() == 24)
        return true;
    static const QRegularExpression payment(
        QStringLiteral("^(1[0-5]\\d{16}|2[5-9]\\d{14,22}|30\\d{14,22}|62\\d{14,17})$"));
    if (payment.match(text).hasMatch())
        return true;
    if (text.contains(QLatin1String("douyin")) || text.contains(QLatin1String("ele"))
        || text.contains(QLatin1String("ksurl")))
        return true;
    bool ean13 = false;
    if (allDigits && text.size() == 13) {
        int sum = 0;
        for (int i = 0; i < 12; ++i)
            sum += (text.at(i).unicode() - '0') * (i % 2 ? 3 : 1);
        ean13 = (10 - sum % 10) % 10 == text.at(12).unicode() - '0';
    }
    if (allDigits && text.size() >= 12 && text.size() <= 14 && !text.startsWith(QLatin1String("69")) && !ean13)
        return true;
    if (allDigits && text.size() > 4 && text.startsWith(QLatin1String("69")))
        return true;
    return ean13;
}

SellingShellHooks withDefaults(SellingShellHooks h)
{
    if (!h.querySecondaryScreenConfig)
        h.querySecondaryScreenConfig = []() -> QCoro::Task<> {
            co_await NetworkRepository::instance().querySecondaryScreenConfig();
            shellUnset("SecondaryScreenConfigSender");
        };
    if (!h.updateCouponEnable)
        h.updateCouponEnable = [](bool) { shellUnset("CouponEnable"); };
    if (!h.updateNewCouponType)
        h.updateNewCouponType = [](QList<PayTypeInfo>) { shellUnset("CouponTypeList"); };
    if (!h.saveQuickPaymentList)
        h.saveQuickPaymentList = [](QList<PayTypeInfo> list) {
            shellUnset("QuickPayQuickPaymentListNotifier");
            CommonDataManager::instance().updateQuickPaymentList(CommonDataManager::share(list));
            [](QStringList texts) -> QCoro::Task<> {
                co_await SpManager::putStringList(QString::fromLatin1(SpKeys::quickPaymentList), std::move(texts));
            }(QuickPayment::storedTexts(list));
        };
    if (!h.changeDishesTableCodeValue)
        h.changeDishesTableCodeValue = [](QString) { shellUnset("QuickMealShopTrolleyTopWayHint"); };
    if (!h.fastFoodCashierActList)
        h.fastFoodCashierActList = [](bool) -> QCoro::Task<> {
            shellUnset("QuickMealCashierActListNotifier");
            co_return;
        };
    if (!h.fastFoodActivities)
        h.fastFoodActivities = [](QList<CashierActListEntityData>) { shellUnset("QuickMealCashierActListNotifier"); };
    if (!h.tableScreenRegistered)
        h.tableScreenRegistered = [] {
            shellUnset("ListCashierTableLogic");
            return false;
        };
    if (!h.refreshTables)
        h.refreshTables = []() -> QCoro::Task<bool> {
            shellUnset("ListCashierTableLogic");
            co_return false;
        };
    if (!h.fetchUnReadNoticeList)
        h.fetchUnReadNoticeList = [] { shellUnset("MessageCenterUnReadNoticeListNotifier"); };
    if (!h.verifyFirstInProgress)
        h.verifyFirstInProgress = [] {
            shellUnset("CouponVerifyUtil");
            return false;
        };
    if (!h.closeAttachedPopups)
        h.closeAttachedPopups = [] { shellUnset("CouponVerifyUtil"); };
    if (!h.callNumberFlag)
        h.callNumberFlag = []() -> std::optional<QString> {
            shellUnset("CallFoodPickUpConfigManager");
            return std::nullopt;
        };
    if (!h.showCallPickUpAlertDialog)
        h.showCallPickUpAlertDialog = [] { shellUnset("CallFoodPickUpAlertDialogUtils"); };
    if (!h.initMustList)
        h.initMustList = [] { shellUnset("QuickMealShopTrolleyGoodsListNotifier"); };
    if (!h.resetFastFoodGroupPage)
        h.resetFastFoodGroupPage = [] { shellUnset("QuickMealGroupBar"); };
    if (!h.isScanCode)
        h.isScanCode = [](QString text) {
            shellUnset("BlindScanRecognizer");
            return shellLooksLikeScanCode(text);
        };
    if (!h.registerScanCallback)
        h.registerScanCallback = [](QObject *) { shellUnset("GlobalScanManager"); };
    if (!h.unregisterScanCallback)
        h.unregisterScanCallback = [](QObject *) { shellUnset("GlobalScanManager"); };
    return h;
}

SellingShellHooks &held()
{
    static SellingShellHooks hooks = withDefaults({});
    return hooks;
}

} // namespace

SellingShellHooks &SellingShellHooks::current() { return held(); }

void SellingShellHooks::install(SellingShellHooks hooks) { held() = withDefaults(std::move(hooks)); }

void SellingShellHooks::reset() { held() = withDefaults({}); }

SellingShellState &SellingShellState::instance()
{
    static SellingShellState *state = new SellingShellState();
    return *state;
}

SellingShellState::SellingShellState()
{
    connect(&networkHealthProvider(), &NetworkHealthNotifier::changed, this, &SellingShellState::changed);
    connect(&clockSkewNotifierProvider(), &ClockSkewNotifier::changed, this, &SellingShellState::changed);
}

int SellingShellState::networkHealth() const
{
    const std::optional<bool> health = networkHealthProvider().health();
    return health ? (*health ? 1 : 0) : -1;
}

bool SellingShellState::clockSkew() const { return clockSkewNotifierProvider().skewed(); }

void SellingShellState::setNetworkHealth(std::optional<bool> health) { networkHealthProvider().set(health); }

void SellingShellState::setClockSkew(bool skew) { clockSkewNotifierProvider().set(skew); }

void SellingShellState::setUnreadTotal(int total)
{
    if (_unreadTotal == total)
        return;
    _unreadTotal = total;
    Q_EMIT changed();
}

void SellingShellState::setReverseOrder(bool reverse)
{
    if (_reverseOrder == reverse)
        return;
    _reverseOrder = reverse;
    Q_EMIT changed();
}
