/*
 * Keeps the process-wide table of entries through which code here calls into other features, and
 * the state of the selling screens' shell. A table passes withDefaults() before install() or
 * reset() stores it, so its empty entries are filled with the plain defaults. One macro list
 * drives both that filling and the entries() report, which sets each entry against its named
 * default. SellingShellState gathers the network, clock and unread notifiers behind a single
 * changed signal.
 */
#include "module/app_bar/selling_shell_hooks.h"

#include "module/message_center/message_center_notifiers.h"
#include "net/connection_monitor/connection_monitor_orchestrator.h"
#include "net/repository/shop_config_api.h"
#include "pub/entity/device/query_secondary_screen_config.h"
#include "pub/log/unset_seam_log.h"

namespace {

void shellUnset(const char *seam) { UnsetSeamLog::once(QString::fromLatin1(seam)); }

// The stand-ins of the entries nobody installed: each does its plain default and writes the
// unset-seam line once. Named functions, so that SellingShellHooks::entries() can tell them.
QCoro::Task<> shellDefaultQuerySecondaryScreenConfig()
{
    // The request is still made, but its reply is dropped, and the log line is written only once
    // the call has finished.
    co_await ShopConfigApi::instance().querySecondaryScreenConfig();
    shellUnset("SecondaryScreenConfigSender");
}
void shellDefaultChangeDishesTableCodeValue(QString) { shellUnset("QuickMealShopTrolleyTopWayHint"); }
QCoro::Task<> shellDefaultFastFoodCashierActList(bool)
{
    shellUnset("QuickMealCashierActListNotifier");
    co_return;
}
void shellDefaultFastFoodActivities(QList<CashierActListEntityData>) { shellUnset("QuickMealCashierActListNotifier"); }
bool shellDefaultTableScreenRegistered()
{
    shellUnset("ListCashierTableLogic");
    // With false the data sync's refresh step skips refreshTables(), even for a dinner shop.
    return false;
}
QCoro::Task<bool> shellDefaultRefreshTables()
{
    shellUnset("ListCashierTableLogic");
    co_return false;
}
void shellDefaultCloseAttachedPopups() { shellUnset("CouponVerifyUtil"); }
std::optional<QString> shellDefaultCallNumberFlag()
{
    shellUnset("CallFoodPickUpConfigManager");
    return std::nullopt;
}
void shellDefaultShowCallPickUpAlertDialog() { shellUnset("CallFoodPickUpAlertDialogUtils"); }
void shellDefaultInitMustList() { shellUnset("QuickMealShopTrolleyGoodsListNotifier"); }
void shellDefaultResetFastFoodGroupPage() { shellUnset("QuickMealGroupBar"); }
// Each row pairs a member with the suffix of its default: X(refreshTables, RefreshTables) stands
// for h.refreshTables and shellDefaultRefreshTables. A member without a row here would be neither
// filled nor reported.
#define SHELL_ENTRIES(X)                                                                                              \
    X(querySecondaryScreenConfig, QuerySecondaryScreenConfig)                                                        \
    X(changeDishesTableCodeValue, ChangeDishesTableCodeValue)                                                        \
    X(fastFoodCashierActList, FastFoodCashierActList)                                                                \
    X(fastFoodActivities, FastFoodActivities)                                                                        \
    X(tableScreenRegistered, TableScreenRegistered)                                                                  \
    X(refreshTables, RefreshTables)                                                                                  \
    X(closeAttachedPopups, CloseAttachedPopups)                                                                      \
    X(callNumberFlag, CallNumberFlag)                                                                                \
    X(showCallPickUpAlertDialog, ShowCallPickUpAlertDialog)                                                          \
    X(initMustList, InitMustList)                                                                                    \
    X(resetFastFoodGroupPage, ResetFastFoodGroupPage)

SellingShellHooks withDefaults(SellingShellHooks h)
{
#define SHELL_FILL(entry, Name)                                                                                       \
    if (!h.entry)                                                                                                     \
        h.entry = &shellDefault##Name;
    SHELL_ENTRIES(SHELL_FILL)
#undef SHELL_FILL
    return h;
}

SellingShellHooks &held()
{
    // Filled on first use, so current() already has its defaults before any install().
    static SellingShellHooks hooks = withDefaults({});
    return hooks;
}

} // namespace

SellingShellHooks &SellingShellHooks::current() { return held(); }

// Replaces the whole table: an entry left empty in `hooks` goes back to its default and does not
// keep what an earlier install() set. The held object itself stays, so a reference taken from
// current() sees the new entries.
void SellingShellHooks::install(SellingShellHooks hooks) { held() = withDefaults(std::move(hooks)); }

void SellingShellHooks::reset() { held() = withDefaults({}); }

SellingShellState &SellingShellState::instance()
{
    static SellingShellState *state = new SellingShellState();
    return *state;
}

SellingShellState::SellingShellState()
{
    // Network and clock changes are passed on signal to signal, because their getters read the
    // notifiers at each call. The unread total is a stored copy, so it is read once here and again
    // at each change.
    connect(&networkHealthProvider(), &NetworkHealthNotifier::changed, this, &SellingShellState::changed);
    connect(&clockSkewNotifierProvider(), &ClockSkewNotifier::changed, this, &SellingShellState::changed);
    // The badge follows the message centre's count from the first look on, whenever that is.
    _unreadTotal = int(MessageCenterUnReadNoticeListTotalNotifier::instance().state());
    connect(&MessageCenterUnReadNoticeListTotalNotifier::instance(), &MessageCenterUnReadNoticeListTotalNotifier::changed,
            this, [this] { setUnreadTotal(int(MessageCenterUnReadNoticeListTotalNotifier::instance().state())); });
}

int SellingShellState::networkHealth() const
{
    const std::optional<bool> health = networkHealthProvider().health();
    // No verdict stays apart from a bad one: an empty optional gives -1, false gives 0, true gives
    // 1.
    return health ? (*health ? 1 : 0) : -1;
}

bool SellingShellState::clockSkew() const { return clockSkewNotifierProvider().skewed(); }

// The value goes to the notifier and no copy is kept here; changed follows through the
// constructor's connection when the notifier emits.
void SellingShellState::setNetworkHealth(std::optional<bool> health) { networkHealthProvider().set(health); }

void SellingShellState::setClockSkew(bool skew) { clockSkewNotifierProvider().set(skew); }

void SellingShellState::setUnreadTotal(int total)
{
    // An equal total stops here, so a notifier that reports 5 twice causes one changed signal.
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

SeamEntries SellingShellHooks::entries() const
{
    SeamEntries out;
// For refreshTables this yields the label "SellingShellHooks.refreshTables" and hands seamSet the
// member with &shellDefaultRefreshTables to compare.
#define SHELL_ENTRY(entry, Name) out.append({QStringLiteral("SellingShellHooks." #entry), seamSet(entry, &shellDefault##Name)});
    SHELL_ENTRIES(SHELL_ENTRY)
#undef SHELL_ENTRY
    return out;
}
#undef SHELL_ENTRIES

#include "moc_selling_shell_hooks.cpp"
