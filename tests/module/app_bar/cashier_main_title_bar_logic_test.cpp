// The title bar's rules: the buttons of each kind of shop, the taps behind the interrupt test and
// the permission gate, and the mode switch of mixed shops on the fake clock.
#include "module/app_bar/cashier_main_title_bar_logic.h"
#include "module/app_bar/progress_dialog_logic.h"

#include "fake_clock.h"
#include "pub/widget/navigation/app_navigator.h"
#include "intl/messages.h"
#include "module/app_bar/end_drawer_notifier.h"
#include "module/app_bar/selling_shell_hooks.h"
#include "module/config/coupon_verify_util.h"
#include "module/product_search/search_state_notifier.h"
#include "module/staff_permission/manager/staff_permission_helper.h"
#include "net/repository/login_api.h"
#include "pub/manager/shop_manager.h"
#include "pub/service/cache_service.h"
#include "recording_toast_presenter.h"
#include "utils/common_utils.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the staff permission check: it notes each permission asked for, in order, and
// answers with the current value of grant, so one test can refuse and then allow the same button.
class TitleBarGate final : public StaffPermissionGate {
public:
    bool grant = true;
    QList<StaffPermissionType> asked;
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType type) override
    {
        asked << type;
        co_return grant;
    }
};

// The message centre's server, counting the unread fetches; each finds nothing unread.
class UnreadCountingRepository final : public LoginApi {
public:
    int fetches = 0;
    QCoro::Task<std::optional<Json>> unReadMessageToastList() override
    {
        ++fetches;
        co_return std::nullopt;
    }
};

// A page with an end drawer: records the drawer type each time its drawer opens.
class DrawerPage : public QObject {
    Q_OBJECT
public:
    // The type is read at the moment the drawer opens, not afterwards. A button that opened the
    // drawer before setting its panel would therefore record the previous type.
    QStringList opened;
    // Invokable, so that it can be reached by name on a page known only as a QObject.
    Q_INVOKABLE void openEndDrawer() { opened << EndDrawerNotifier::endDrawerProvider().typeText(); }
};

// Replaces the title bar's process-wide collaborators with members of the fixture: clock, gate,
// message server and shell hooks. The hooks mostly count calls, so a test sees an effect as a
// number without a real dialog or page.
struct TitleBarLogicTest : ::testing::Test {
    FakeClock clock;
    TitleBarGate gate;
    RecordingToastPresenter toasts;
    int popupsClosed = 0;
    UnreadCountingRepository repository;
    int mustLists = 0;
    int groupPageResets = 0;
    std::optional<QString> callFlag;
    int callDialogs = 0;

    void SetUp() override
    {
        AppClock::setSource(&clock);
        StaffPermissionHelper::setGate(&gate);
        LoginApi::install(&repository);
        SellingShellHooks hooks;
        hooks.closeAttachedPopups = [this] { ++popupsClosed; };
        hooks.initMustList = [this] { ++mustLists; };
        hooks.resetFastFoodGroupPage = [this] { ++groupPageResets; };
        // Reads callFlag at the time of the call, so a test may change it between taps.
        hooks.callNumberFlag = [this] { return callFlag; };
        hooks.showCallPickUpAlertDialog = [this] { ++callDialogs; };
        SellingShellHooks::install(std::move(hooks));
        // Leaves a single entry on the stack, the base for the later checks of route and depth.
        AppNavigator::instance().replaceAll(QStringLiteral("/table"));
    }
    void TearDown() override
    {
        // Ends the voucher flow a case may have started; left on, it would interrupt the taps of
        // the next case in the same process.
        CouponVerifyUtil::instance().finishVerificationCouponGoods();
        // The hooks capture this fixture, and the repository, gate and clock are its members, so
        // all of them are taken out before it is destroyed.
        SellingShellHooks::reset();
        LoginApi::install(nullptr);
        StaffPermissionHelper::setGate(nullptr);
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        AppClock::setSource(nullptr);
    }
    static void shop(const char *type, ShopBusinessModeType mode)
    {
        shopManager()._shopType = QString::fromLatin1(type);
        shopManager()._shopBusinessModeType = mode;
    }
};

TEST_F(TitleBarLogicTest, TheButtonsFollowTheShopTypeAndTheBusinessMode)
{
    struct Case {
        const char *shopType;
        ShopBusinessModeType mode;
        QStringList keys;
        QString modeLabel;
    };
    const QStringList tail{"members", "printers", "connection", "messageCenter", "more", "personalCenter"};
    // Type 3 is the shop with a mode switch, and its label names the mode it leads to: in fast
    // food it reads "more_table". Types 1 and 2 have reports in its place and so expect an empty
    // label. callNumber appears in the two fast food rows and in neither dinner row.
    const QList<Case> cases = {
        {"3", ShopBusinessModeType::fastFood, QStringList{"callNumber", "dataSync", "modeSwitch", "orders"} + tail,
         "more_table"},
        {"3", ShopBusinessModeType::dinner, QStringList{"dataSync", "modeSwitch", "orders"} + tail,
         "more_direct_order_food"},
        {"1", ShopBusinessModeType::fastFood, QStringList{"callNumber", "dataSync", "orders", "reports"} + tail, ""},
        {"2", ShopBusinessModeType::dinner, QStringList{"dataSync", "orders", "reports"} + tail, ""},
    };
    CashierMainTitleBarLogic bar;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.shopType) + (c.mode == ShopBusinessModeType::dinner ? " dinner" : " fast food"));
        shop(c.shopType, c.mode);
        EXPECT_EQ(bar.buttonKeys(), c.keys);
        // Stays empty when no modeSwitch button is found, which is what the last two cases expect.
        QString modeLabel;
        for (const QVariant &b : bar.buttons()) {
            const QVariantMap m = b.toMap();
            if (m["key"] == "modeSwitch")
                modeLabel = m["label"].toString();
            // Only the message centre carries the unread badge.
            EXPECT_EQ(m["badge"].toBool(), m["key"] == "messageCenter");
        }
        EXPECT_EQ(modeLabel, c.modeLabel);
    }
}

TEST_F(TitleBarLogicTest, TheUnreadBadgeShowsTheTotalUpTo99)
{
    // Both sides of the limit are covered: 99 is shown as it is and 100 becomes "99+". Zero and
    // negative totals give an empty text, so no number appears.
    for (const auto &[total, text] : {std::pair{0, ""}, {1, "1"}, {99, "99"}, {100, "99+"}, {120, "99+"}, {-3, ""}})
        EXPECT_EQ(CashierMainTitleBarLogic::unreadText(total), QString::fromLatin1(text)) << total;
    CashierMainTitleBarLogic bar;
    SellingShellState::instance().setUnreadTotal(120);
    EXPECT_EQ(bar.unreadText(), "99+");
    // The shell state outlives the test, so the total is put back to zero for the next case.
    SellingShellState::instance().setUnreadTotal(0);
}

TEST_F(TitleBarLogicTest, GuardedButtonsOpenTheirRouteOnlyWhenTheGateGrants)
{
    shop("2", ShopBusinessModeType::dinner);
    CashierMainTitleBarLogic bar;
    struct Case {
        const char *key;
        StaffPermissionType permission;
        const char *route;
    };
    // Each button is tapped twice from "/table": refused, it must ask for exactly its own
    // permission and stay; granted, it must open its route.
    const QList<Case> cases = {
        {"orders", StaffPermissionType::orderOrderQuery, "/orderDetailMain"},
        {"reports", StaffPermissionType::reportQuery, "/managementMain"},
        {"members", StaffPermissionType::vipQuery, "/vipManagerMain"},
        {"printers", StaffPermissionType::printerQuery, "/configManager"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        AppNavigator::instance().replaceAll(QStringLiteral("/table"));
        // Without this the questions of the previous button would still be in the list and the
        // exact comparison below would fail.
        gate.asked.clear();
        gate.grant = false;
        bar.tap(QString::fromLatin1(c.key));
        // The permission answer comes through a coroutine, so pending events are run before the
        // route is checked. In the refused case this also gives a wrong navigation the chance to
        // show.
        QCoreApplication::processEvents();
        ASSERT_EQ(gate.asked, (QList<StaffPermissionType>{c.permission}));
        EXPECT_EQ(AppNavigator::instance().currentRoute(), "/table");
        gate.grant = true;
        bar.tap(QString::fromLatin1(c.key));
        QCoreApplication::processEvents();
        EXPECT_EQ(AppNavigator::instance().currentRoute(), QString::fromLatin1(c.route));
    }
    // Looks at the page opened last, the printers' "/configManager", which must start on its first
    // tab.
    EXPECT_EQ(AppNavigator::instance().arguments().value("currentIndex"), QVariant(0));
    // "more" needs no right.
    gate.asked.clear();
    // No events are run here: with no permission to wait for, the route changes within the tap
    // itself.
    bar.tap(QStringLiteral("more"));
    EXPECT_EQ(AppNavigator::instance().currentRoute(), "/moreView");
    EXPECT_TRUE(gate.asked.isEmpty());
}

TEST_F(TitleBarLogicTest, TheEndDrawerButtonsSetThePanelFirst)
{
    DrawerPage page;
    // Being a child of the page is what lets the tap find the drawer, by going up from the button
    // to an object that can open one.
    QObject button(&page); // the tapped button, inside the page
    CashierMainTitleBarLogic bar;
    for (const char *key : {"connection", "messageCenter", "personalCenter"})
        bar.tap(QString::fromLatin1(key), &button);
    // Each entry names the panel of its own button, which proves the type was set before the
    // drawer opened.
    EXPECT_EQ(page.opened, (QStringList{"EndDrawerType.connectionMonitor", "EndDrawerType.messageCenter",
                                        "EndDrawerType.userInfo"}));
}

TEST_F(TitleBarLogicTest, TheMessageCentreTappedTwiceOpensTwiceAndNotifiesOnce)
{
    DrawerPage page;
    QObject button(&page);
    int notified = 0;
    // The provider outlives this test while the lambda refers to a local counter; with the page as
    // context the connection ends when the page is destroyed.
    QObject::connect(&EndDrawerNotifier::endDrawerProvider(), &EndDrawerNotifier::changed, &page, [&] { ++notified; });
    CashierMainTitleBarLogic bar;
    bar.tap(QStringLiteral("messageCenter"), &button);
    bar.tap(QStringLiteral("messageCenter"), &button);
    EXPECT_EQ(page.opened, (QStringList{"EndDrawerType.messageCenter", "EndDrawerType.messageCenter"}));
    // The second tap sets the type that is already set, so no change is signalled, though the
    // drawer is asked to open again.
    EXPECT_EQ(notified, 1);
}

TEST_F(TitleBarLogicTest, OnAPageWithoutADrawerTheButtonsOnlyChangeTheType)
{
    QObject page;
    QObject button(&page);
    CashierMainTitleBarLogic bar;
    bar.tap(QStringLiteral("connection"), &button);
    EXPECT_EQ(EndDrawerNotifier::endDrawerProvider().state(), EndDrawerType::connectionMonitor);
    // Neither the button nor its parent can open a drawer, so the search up the parents ends with
    // false.
    EXPECT_FALSE(CommonUtils::openEndDrawer(&button));
}

TEST_F(TitleBarLogicTest, TheVerifyFirstFlowInterruptsEveryTapButTheUnreadRefetch)
{
    shop("3", ShopBusinessModeType::fastFood);
    // The verify-first voucher flow is under way.
    CouponVerifyUtil::instance().isVerificationCouponGoods = true;
    DrawerPage page;
    QObject button(&page);
    CashierMainTitleBarLogic bar;
    // A type 3 shop in fast food shows ten buttons: callNumber, dataSync, modeSwitch, orders and
    // the six of the common tail.
    for (const QString &key : bar.buttonKeys())
        bar.tap(key, &button);
    bar.back();
    QCoreApplication::processEvents();
    // One unread fetch gets through for all the taps together; the checks below show that nothing
    // else does.
    EXPECT_EQ(repository.fetches, 1);
    EXPECT_TRUE(gate.asked.isEmpty());
    EXPECT_TRUE(page.opened.isEmpty());
    EXPECT_EQ(callDialogs, 0);
    EXPECT_EQ(AppNavigator::instance().depth(), 1);
    // Attached popups are closed even when the tap is then interrupted: ten buttons and the back
    // tap make 11.
    EXPECT_EQ(popupsClosed, bar.buttonKeys().size() + 1);
    // A mode switch navigates only after its delay, so one started by mistake would stay hidden
    // until the clock has passed it.
    clock.advance(CashierMainTitleBarLogic::modeSwitchDelayMs);
    EXPECT_EQ(AppNavigator::instance().currentRoute(), "/table");
    EXPECT_EQ(shopManager()._shopBusinessModeType, ShopBusinessModeType::fastFood);
}

TEST_F(TitleBarLogicTest, CallNumberSwitchedOffShowsATipInsteadOfTheDialog)
{
    shop("1", ShopBusinessModeType::fastFood);
    CashierMainTitleBarLogic bar;
    // The second number is the running total of dialogs. "0" opens none, "1" brings it to 1 and a
    // missing flag to 2, so only an explicit "0" switches the function off.
    for (const auto &[flag, dialogs] : {std::pair{std::optional<QString>("0"), 0}, {std::optional<QString>("1"), 1},
                                        {std::optional<QString>(), 2}}) {
        callFlag = flag;
        bar.tap(QStringLiteral("callNumber"));
        EXPECT_EQ(callDialogs, dialogs);
    }
    // The single toast belongs to the "0" case; the two taps that opened the dialog add none.
    ASSERT_EQ(toasts.messages().size(), 1);
    EXPECT_EQ(toasts.messages().first(), Messages::text("call_food_pick_up_setup_switch_close_tips"));
}

TEST_F(TitleBarLogicTest, TheModeSwitchGoesToTheOtherHomeAfterAShortWait)
{
    shop("3", ShopBusinessModeType::dinner);
    // One cached tab, so that the goods list handed over by the switch has a known size of 1.
    CacheService::instance().setCacheTabInfo(
        QList{GoodsSpuTotal(QStringLiteral("g1"), QStringLiteral("Hot"), {}, QStringLiteral("1"))});
    SearchStateNotifier::searchStateProvider().updateSpuList(QStringLiteral("tea"));
    CashierMainTitleBarLogic bar;
    bar.tap(QStringLiteral("modeSwitch"));
    // The clock has not moved yet: the search text, the mode and the goods list change within the
    // tap, and only the navigation and the must list wait for the delay.
    EXPECT_EQ(SearchStateNotifier::searchStateProvider().queryName(), "");
    EXPECT_EQ(shopManager()._shopBusinessModeType, ShopBusinessModeType::fastFood);
    EXPECT_EQ(shopManager().isSwitchBusinessMode, true);
    ASSERT_TRUE(shopManager().switchGoodsList);
    EXPECT_EQ(shopManager().switchGoodsList->size(), 1);
    // One millisecond before the delay ends the old page must still be shown.
    clock.advance(CashierMainTitleBarLogic::modeSwitchDelayMs - 1);
    EXPECT_EQ(AppNavigator::instance().currentRoute(), "/table");
    EXPECT_EQ(mustLists, 0);
    clock.advance(1);
    EXPECT_EQ(AppNavigator::instance().currentRoute(), "/quickMealMain");
    EXPECT_EQ(mustLists, 1);
    // The new home replaces the old one instead of lying on top of it, so going back cannot return
    // to the other mode.
    EXPECT_EQ(AppNavigator::instance().depth(), 1);

    bar.tap(QStringLiteral("modeSwitch"));
    EXPECT_EQ(shopManager()._shopBusinessModeType, ShopBusinessModeType::dinner);
    // Going back to dinner resets the fast food group page at once, before the delay.
    EXPECT_EQ(groupPageResets, 1);
    clock.advance(CashierMainTitleBarLogic::modeSwitchDelayMs);
    EXPECT_EQ(AppNavigator::instance().currentRoute(), "/table");
    // Still 1 from the first switch: the must list is started on the way to fast food, not on the
    // way to the tables.
    EXPECT_EQ(mustLists, 1);
}

TEST_F(TitleBarLogicTest, TheDataSyncButtonOpensTheDialogWithTheRefresh)
{
    CashierMainTitleBarLogic bar;
    bar.tap(QStringLiteral("dataSync"));
    EXPECT_EQ(repository.fetches, 1);
    // A dialog is an entry on the navigator's stack like a page, so the one just opened is the
    // last.
    const NavEntry &top = AppNavigator::instance().stack().last();
    EXPECT_TRUE(top.dialog);
    EXPECT_TRUE(top.source.toString().endsWith(QLatin1String("ProgressDialog.qml"))) << top.source.toString().toStdString();
    // The dialog's own controller runs the refresh step.
    auto *sync = qobject_cast<ProgressDialogLogic *>(top.arguments.value(QStringLiteral("logic")).value<QObject *>());
    // The cast gives null when the argument is absent or of another type; the assertion stops the
    // test before it is used.
    ASSERT_NE(sync, nullptr);
    EXPECT_TRUE(sync->refreshMode());
    // A tap beside the dialog must not close it.
    EXPECT_EQ(top.presentation.value("barrierDismissible"), QVariant(false));
}

} // namespace

#include "cashier_main_title_bar_logic_test.moc"
#include "shared_process.h"

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(TitleBarLogicTest);
