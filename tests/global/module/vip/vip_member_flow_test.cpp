// A shop manager on the VIP page through the program's wiring and the real page, against the fake
// merchant server, with the real permission gate answering from the staff's rights: the page opened
// from the title bar's members entry, a member searched by phone and its detail opened, the add
// dialog opened, the transactions tab refused without its right, the way back; and the member
// list's pictures in both languages.
#include "dialog_stage_fixture.h"
#include "shop_staff.h"

#include "module/app_bar/cashier_main_title_bar_logic.h"
#include "module/staff_permission/manager/staff_permission_manager.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "module/vip/vip_manager_member_list_logic.h"
#include "module/vip/vip_manager_score_notifier.h"
#include "module/vip/vip_manager_transactions_logic.h"
#include "net/local/local_repository.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/ext/int_formating.h"
#include "pub/manager/user_info_manager.h"
#include "pub/widget/navigation/controller_registry.h"
#include "pub/widget/navigation/routers.h"

#include <QJSValue>
#include <QQuickItem>
#include "shared_process.h"

namespace vip_member_flow {

using Json = nlohmann::ordered_json;

// Builds one row as the member search returns it. The balance is split by integer division:
// 1288800 gives a present part of 257760 and an actual part of 1031040. Any remainder stays in the
// actual part, so the two always add up to sum. A status of 1 makes the row a cancelled card.
Json member(const char *id, const char *tel, const char *name, const char *level, int status, qint64 sum)
{
    return {{"memberId", id}, {"tel", tel}, {"countryDialCode", "86"}, {"cardNo", std::string("NO.") + id},
            {"name", name}, {"levelName", level}, {"deleteStatus", status}, {"balanceSum", sum},
            {"balanceActual", sum - sum / 5}, {"balancePresent", sum / 5}, {"createTime", 1766908800000LL}};
}

// Sets up a signed-in shop with canned replies for the three tabs, and gives the cases helpers
// that open a tab and wait until it is at rest. Only the member search looks at what is asked; the
// other replies set here are fixed, so a case checks a filter on those tabs through the request
// body, not through the rows that come back.
class VipMemberFlowTest : public DialogStageTest {
protected:
    static constexpr const char *kSearch = "vip/memberMgt/v1/searchMemberPage";

    void SetUp() override
    {
        // The clock is set before the base SetUp, so that whatever reads the time from there on
        // sees this day. The orders below are stamped 9:30 and later on the same day, which makes
        // them today's orders for the cancel case.
        clock.setNow(QDateTime(QDate(2026, 12, 28), QTime(10, 0, 0)));
        DialogStageTest::SetUp();
        ShopStaff::signIn();
        // Returning nullopt leaves every other path to the replies set below. The lambda reads
        // everybody when a request arrives, not now, so it may be installed before the members are
        // filled in at the end of SetUp.
        server.setResponder([this](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (!r.path.endsWith(QLatin1String(kSearch)))
                return std::nullopt;
            // The body is const, so operator[] needs the key to exist: the request must carry tel,
            // with null when the search is not by phone.
            const Json body = Json::parse(r.bodyText().toStdString());
            Json items = Json::array();
            // A null tel keeps every member; a text keeps those whose number contains it. "1390"
            // finds only M2 (13900001111), "9999" finds nobody, and an empty text would match all
            // four, M3 without a number included.
            for (const Json &m : everybody)
                if (!body["tel"].is_string() || m["tel"].get<std::string>().find(body["tel"].get<std::string>()) != std::string::npos)
                    items.push_back(m);
            // The total follows the filtered rows, but the three member counts are constants that
            // no search changes. The newMember value of 3 is what the first count on the page is
            // checked against.
            return FakeReply::envelope("00", "ok", {{"data", {{"chargeMember", 12}, {"consumeMember", 30},
                                                              {"newMember", 3},
                                                              {"page", {{"items", items}, {"pageNum", 1},
                                                                        {"pageSize", 20}, {"total", items.size()}}}}}});
        });
        const qint64 morning = QDateTime(QDate(2026, 12, 28), QTime(9, 30)).toMSecsSinceEpoch();
        Json trades = Json::array();
        const char *types[] = {"1", "2", "3", "4", "5", "6"};
        // One order of each type, a minute apart, each sum split four to one. For i = 2 the sum is
        // 30000, with 24000 actual and 6000 present. The index is appended as a single digit, so
        // the ids run from VO20261228001 to VO20261228006.
        for (int i = 0; i < 6; ++i)
            trades.push_back({{"orderId", "VO2026122800" + std::to_string(i + 1)}, {"memberTel", "13812345678"},
                              {"countryDialCode", "86"}, {"memberName", "王小明"}, {"type", types[i]},
                              {"paymentName", i == 1 ? "会员余额" : "微信"}, {"sum", 10000 * (i + 1)},
                              {"actual", 8000 * (i + 1)}, {"present", 2000 * (i + 1)}, {"shopName", "一号店"},
                              {"createTime", morning + i * 60000}});
        server.setReply(QStringLiteral("vip/memberMgt/v1/pageAllOrder"),
                        FakeReply::envelope("00", "ok", {{"data", {{"items", trades}, {"total", 6}}}}));
        // These totals are not added up from the six orders above. They only agree among
        // themselves: 1000000 + 288800 = 1288800 recharged and 300000 + 56000 = 356000 consumed.
        server.setReply(QStringLiteral("vip/memberMgt/v1/orderStatistic"),
                        FakeReply::envelope("00", "ok", {{"data", {{"rechargeSumTotal", 1288800}, {"rechargeActualTotal", 1000000},
                                                                   {"rechargePresentTotal", 288800}, {"consumeSumTotal", 356000},
                                                                   {"consumeActualTotal", 300000}, {"consumePresentTotal", 56000}}}}));
        // The same detail comes back whichever order is opened. Its someoneOrderId, B-77, is the
        // value the refund request must carry later, and its coupon name and count become the
        // drawer's "满100减20*2".
        server.setReply(QStringLiteral("vip/memberMgt/v1/getMemberOrder"),
                        FakeReply::envelope("00", "ok", {{"data", {{"orderId", "VO20261228001"}, {"someoneOrderId", "B-77"},
                                                                   {"type", "1"}, {"status", "1"}, {"memberTel", "13812345678"},
                                                                   {"countryDialCode", "86"}, {"cardNo", "NO.M1"},
                                                                   {"updateTime", morning}, {"operatorName", "张店长"},
                                                                   {"rechargeActual", 8000}, {"rechargePresent", 2000},
                                                                   {"scoreAttain", 100}, {"growthAttain", 10},
                                                                   {"coupon", Json::array({{{"couponName", "满100减20"}, {"count", 2}}})}}}}));
        Json scores = Json::array();
        const char *events[] = {"0", "1", "2", "6", "7"};
        // The balances simply climb by 50, from 500 to 700, and do not follow changeScore: the
        // last record takes 100 points off and still shows the highest balance. Event type 6 is
        // the one the points case filters by.
        for (int i = 0; i < 5; ++i)
            scores.push_back({{"cardNo", "NO.M1"}, {"changeScore", i == 4 ? "-100" : "+50"}, {"createTime", morning + i * 60000},
                              {"eventType", events[i]}, {"memberName", "王小明"}, {"memberTel", "13812345678"},
                              {"optUser", "张店长"}, {"scoreAmt", i == 4 ? "10" : "0"}, {"scoreBalance", std::to_string(500 + 50 * i)}});
        // The operation's path has a doubled slash; the request pipeline sends it with one.
        server.setReply(QStringLiteral("vip/memberMgt/v1/pageMemberScore"),
                        FakeReply::envelope("00", "ok", {{"data", {{"records", scores}, {"total", 5}}}}));
        // The positions matter to the cases: row 0 has the number whose masking is checked, row 1
        // is the one found by phone, and row 2 is the cancelled card without a number.
        // openFromTheTitleBar waits for exactly four rows, so adding or removing a member means
        // changing that number too.
        everybody = Json::array({member("M1", "13812345678", "王小明", "金卡会员", 0, 1288800),
                                 member("M2", "13900001111", "李雷", "银卡会员", 0, 5000),
                                 member("M3", "", "韩梅梅", "普通会员", 1, 0),
                                 member("M4", "13512340000", "Olivia Chen", "VIP", 0, 99900)});
    }
    void TearDown() override
    {
        // The page is unloaded and its events are run while the fixture still stands, before the
        // base class takes the rest down. The harness is null when a case ended before anything
        // was loaded.
        if (harness && harness->rootObject())
            harness->rootObject()->setProperty("pageSource", QUrl());
        if (harness)
            harness->processEvents();
        // The permission menu belongs to a singleton that outlives the case. Without this reset,
        // the next case in the same process would start with the rights granted here.
        StaffPermissionMenuManager::instance().updateStaffPermissionMenu({});
        DialogStageTest::TearDown();
    }
    void grant(std::initializer_list<const char *> codes) { ShopStaff::grant(codes); }
    // Looks the controller up afresh on each call, since every load of the page may bring a new
    // one. The isCreated check comes first so that a wait can poll before the page has made its
    // controller and simply get null.
    VipManagerMemberListLogic *list() const
    {
        ControllerRegistry &registry = ControllerRegistry::instance();
        const QString type = QString::fromLatin1(VipManagerMemberListLogic::typeName);
        return registry.isCreated(type) ? qobject_cast<VipManagerMemberListLogic *>(registry.find(type)) : nullptr;
    }
    // True once the list controller exists and is idle, the loading overlay is gone and the event
    // queue has settled. The order counts: settleEvents comes last and runs only when the cheaper
    // checks before it hold.
    bool settled()
    {
        return harness->waitFor([&] {
            VipManagerMemberListLogic *logic = list();
            return logic && !logic->controlHelp()->busy() && !harness->find(QStringLiteral("requestLoading"))
                   && harness->settleEvents();
        });
    }
    // The title bar's members entry, then the page where the route table finds it.
    void openFromTheTitleBar(const char *language = "zh", const char *country = "CN")
    {
        load(language, country);
        // The entry is tapped on a title bar logic of the test's own. That changes only the route;
        // the stage shows the page once its pageSource is set by hand below, from the address the
        // route table gives. A failed ASSERT in here leaves this helper only, and the calling case
        // goes on.
        CashierMainTitleBarLogic bar;
        bar.tap(QStringLiteral("members"));
        ASSERT_TRUE(harness->waitFor([] { return AppNavigator::instance().currentRoute() == QLatin1String("/vipManagerMain"); }));
        const QUrl url = Routers::viewUrl(QStringLiteral("VipManagerMain"));
        ASSERT_FALSE(url.isEmpty());
        harness->rootObject()->setProperty("pageSource", url);
        ASSERT_TRUE(shown("vipManagerMemberList")) << harness->lastErrors().join('\n').toStdString();
        ASSERT_TRUE(harness->waitFor([&] { return list() && list()->memberList().size() == 4; }));
        ASSERT_TRUE(settled());
    }
    VipManagerTransactionsLogic *transactions() const
    {
        ControllerRegistry &registry = ControllerRegistry::instance();
        const QString type = QString::fromLatin1(VipManagerTransactionsLogic::typeName);
        return registry.isCreated(type) ? qobject_cast<VipManagerTransactionsLogic *>(registry.find(type)) : nullptr;
    }
    // The transactions tab through its gate, its rows and totals in.
    void openTransactions()
    {
        // The scene must stand still before the tap, so that the tab is where the tap lands.
        ASSERT_TRUE(harness->settleScene());
        tap("vipManagerTab_1");
        ASSERT_TRUE(shown("vipManagerTransactions"));
        // Rows and totals come from two separate requests that may be answered in either order, so
        // both are waited for. Six rows is the number of orders made in SetUp.
        ASSERT_TRUE(harness->waitFor([&] {
            VipManagerTransactionsLogic *logic = transactions();
            return logic && logic->orderList().size() == 6 && logic->statistic().rechargeSumTotal.has_value()
                   && !logic->controlHelp()->busy() && !harness->find(QStringLiteral("requestLoading"))
                   && harness->settleEvents();
        }));
        ASSERT_TRUE(harness->settleScene());
    }
    // False for a closed drawer and also when there is no drawer in the scene, so its negation
    // alone does not prove that the page is still there.
    bool drawerOpen() const
    {
        QQuickItem *drawer = harness->find(QStringLiteral("vipManagerEndDrawer"));
        return drawer && drawer->property("opened").toBool();
    }
    // A running count of the requests to a path. The cases take the count before an action and
    // compare the difference, which keeps them independent of what loading the page has already
    // sent.
    int sent(const char *path) const { return int(server.requestsTo(QString::fromLatin1(path)).size()); }
    int searches() const { return int(server.requestsTo(QString::fromLatin1(kSearch)).size()); }

    Json everybody;
};

TEST_F(VipMemberFlowTest, aManagerSearchesAMemberOpensItsDetailAndAddsOne)
{
    // Each right opens one step below: vipQuery the page, vipDetailQuery the detail and vipSave
    // the add dialog.
    grant({"vipQuery", "vipDetailQuery", "vipSave"});
    openFromTheTitleBar();
    EXPECT_EQ(textOf("vipMemberRangeText"), Messages::text("vip_please_start_end"));
    EXPECT_EQ(textOf("vipMemberCount_0"), Messages::text("label_value").arg(Messages::text("vip_addMembers"), QStringLiteral("3")));
    // The mask keeps the first three and the last four digits, so 13812345678 reads 138****5678
    // behind its dial code.
    EXPECT_EQ(textOf("vipMemberCell_0_0"), QStringLiteral("+86 138****5678"));
    EXPECT_EQ(harness->find(QStringLiteral("vipMemberRecharge_2"))->isVisible(), false) << "a cancelled card";

    // The phone kind, a number typed, then "query".
    QQuickItem *kind = harness->find(QStringLiteral("vipMemberQueryKind"));
    ASSERT_NE(kind, nullptr);
    // The drop-down's row as a tap on it reports it.
    QJSValue choose = kind->property("selectionAction").value<QJSValue>();
    ASSERT_TRUE(choose.isCallable());
    // The callback takes the label as shown, so the text must come from the messages of the
    // language that is loaded.
    choose.call({QJSValue(Messages::text("phoneNumber"))});
    // The kind decides which field of the request carries the typed text, so the switch has to
    // reach the controller before the query is sent.
    ASSERT_TRUE(harness->waitFor([&] { return list()->queryType() == 1; }));
    EXPECT_EQ(textOf("vipMemberSearchHint"), Messages::text("phoneNumberHint"));
    typeKeys("vipMemberSearchInput", QStringLiteral("1390"));
    const int before = searches();
    tap("vipMemberQuery");
    ASSERT_TRUE(harness->waitFor([&] { return searches() == before + 1; }));
    // A counted request has only reached the server; its rows are in the list only after the page
    // has settled again.
    ASSERT_TRUE(settled());
    const Json body = lastBody(kSearch);
    EXPECT_EQ(body["tel"], "1390");
    EXPECT_TRUE(body["searchParam"].is_null());
    ASSERT_EQ(list()->memberList().size(), 1);

    // Its detail, behind the right the manager has.
    tap("vipMemberView_0");
    ASSERT_TRUE(shown("memberDetailsDialog"));
    ASSERT_TRUE(harness->settleScene());
    // The detail has to be closed and gone before the add button can be tapped, as the dialog lies
    // over the page.
    tap("memberDetailsClose");
    ASSERT_TRUE(gone("memberDetailsDialog"));

    // A new member.
    ASSERT_TRUE(harness->settleScene());
    tap("vipMemberAdd");
    ASSERT_TRUE(shown("addMemberDialog"));
}

TEST_F(VipMemberFlowTest, theMemberListInBothLanguagesAndTheWayBack)
{
    grant({"vipQuery"});
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        openFromTheTitleBar(language, country);
        // A column heading names its column, without the colon of the detail's "赠送余额：".
        QQuickItem *gift = harness->find(QStringLiteral("vipMemberGiftHeading"));
        ASSERT_NE(gift, nullptr);
        // The pair holds plain char pointers, so the language is wrapped in a string_view to
        // compare its text and not its address.
        EXPECT_EQ(gift->property("value").toString(),
                  QString::fromUtf8(std::string_view(language) == "zh" ? "赠送余额" : "Gift balance"));
        snapshotIn("module/vip", "vip_member_list", language, country);
        // Esc leads back.
        QQuickItem *page = harness->find(QStringLiteral("vipManagerMain"));
        ASSERT_NE(page, nullptr);
        // Key events go to the item with the active focus, so the page needs it before Esc is sent
        // to the window.
        page->forceActiveFocus();
        QTest::keyClick(harness->window(), Qt::Key_Escape);
        ASSERT_TRUE(harness->waitFor([] { return AppNavigator::instance().currentRoute() != QLatin1String("/vipManagerMain"); }));
        // Each round must leave nothing to the next: the page is unloaded, the route stack goes
        // back to the root, and objects waiting in deleteLater are destroyed at once, since that
        // event is otherwise left for the event loop to deliver.
        harness->rootObject()->setProperty("pageSource", QUrl());
        harness->processEvents();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A search that finds no member shows the empty view over the table, with a way to ask again.
TEST_F(VipMemberFlowTest, aSearchThatFindsNoMemberShowsTheEmptyView)
{
    grant({"vipQuery"});
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        openFromTheTitleBar(language, country);
        // The empty view exists from the start and is merely hidden, so this pointer stays good
        // for the check after the search; the page is not reloaded in between.
        QQuickItem *empty = harness->find(QStringLiteral("vipMemberEmpty"));
        ASSERT_NE(empty, nullptr);
        EXPECT_FALSE(empty->isVisible()) << "four members listed";
        // A phone number that no member has.
        QJSValue choose = harness->find(QStringLiteral("vipMemberQueryKind"))->property("selectionAction").value<QJSValue>();
        ASSERT_TRUE(choose.isCallable());
        choose.call({QJSValue(Messages::text("phoneNumber"))});
        ASSERT_TRUE(harness->waitFor([&] { return list()->queryType() == 1; }));
        typeKeys("vipMemberSearchInput", QStringLiteral("9999"));
        const int before = searches();
        tap("vipMemberQuery");
        ASSERT_TRUE(harness->waitFor([&] { return searches() == before + 1; }));
        ASSERT_TRUE(settled());
        ASSERT_TRUE(list()->memberList().isEmpty());
        EXPECT_TRUE(empty->isVisible());
        snapshotIn("module/vip", "vip_member_list_empty", language, country);
        // Its refresh asks again.
        const int shown = searches();
        // The refresh must send a request of its own, counted from after the search. It is settled
        // before the page is unloaded, so that no reply is still on its way.
        tap("emptyRefresh");
        ASSERT_TRUE(harness->waitFor([&] { return searches() == shown + 1; }));
        ASSERT_TRUE(settled());
        harness->rootObject()->setProperty("pageSource", QUrl());
        harness->processEvents();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(VipMemberFlowTest, aManagerOpensATransactionAndCancelsTodaysRecharge)
{
    grant({"vipQuery"});
    openFromTheTitleBar();
    // Without its right the transactions tab stays shut (the gate asks for a manager's login).
    tap("vipManagerTab_1");
    // There is no condition to wait for when a tap should change nothing, so the events are run
    // once and the tab is checked to be still the first.
    harness->processEvents();
    EXPECT_EQ(harness->find(QStringLiteral("vipManagerMain"))->property("currentTab").toInt(), 0);
    // Whatever the refusal put up, overlay or dialog, has to go, or it would cover the tab for the
    // next tap.
    OverlayManager::instance().closeAll();
    for (const NavEntry &e : AppNavigator::instance().stack())
        if (e.dialog)
            AppNavigator::instance().closeDialog(e.id);
    ASSERT_TRUE(harness->settleScene());

    // The rights are granted while the page stays open: the gate asks for them at each tap, so the
    // same tab now opens without a reload.
    grant({"vipQuery", "vipQueryTradeRecord", "vipCancelRecharge"});
    openTransactions();
    // Row 2 is the third order, 10000 * 3 = 30000, and the cell shows it with a minus sign.
    EXPECT_EQ(textOf("vipTransactionCell_2_5"), QStringLiteral("-") + IntFormating::currencyFormatWithDef(30000));
    tap("vipTransactionDetails_0");
    ASSERT_TRUE(harness->waitFor([&] { return drawerOpen() && harness->find(QStringLiteral("vipDrawerCancel")); }));
    ASSERT_TRUE(harness->settleScene());
    // Finding the button is not enough, because an item can be in the scene and hidden. It shows
    // here for a recharge of today, with the right to cancel granted.
    EXPECT_TRUE(harness->find(QStringLiteral("vipDrawerCancel"))->isVisible());
    EXPECT_EQ(textOf("vipDrawerCouponsValue"), QStringLiteral("满100减20*2"));

    // No confirmation: the tap posts the refund once, the list reloads and the drawer closes.
    const int pages = sent("vip/memberMgt/v1/pageAllOrder");
    tap("vipDrawerCancel");
    ASSERT_TRUE(harness->waitFor([&] { return sent("shop/tessaryBusi/v1/vipOrderRefund") == 1; }));
    ASSERT_TRUE(harness->waitFor([&] { return sent("vip/memberMgt/v1/pageAllOrder") == pages + 1 && !drawerOpen(); }));
    const Json refund = lastBody("shop/tessaryBusi/v1/vipOrderRefund");
    // The refund names the order by the detail's someoneOrderId, not by its orderId VO20261228001.
    EXPECT_EQ(refund["busiOrderId"], "B-77");
    EXPECT_TRUE(refund["isPart"].is_null());
}

TEST_F(VipMemberFlowTest, theTransactionsAndTheDrawerInBothLanguages)
{
    grant({"vipQuery", "vipQueryTradeRecord"});
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        openFromTheTitleBar(language, country);
        openTransactions();
        snapshotIn("module/vip", "vip_transactions", language, country);
        tap("vipTransactionDetails_0");
        // This case lacks vipCancelRecharge, so the button serves only as a sign that the drawer's
        // content has been built; whether it is visible is not asked.
        ASSERT_TRUE(harness->waitFor([&] { return drawerOpen() && harness->find(QStringLiteral("vipDrawerCancel")); }));
        ASSERT_TRUE(harness->waitFor([&] { return !harness->find(QStringLiteral("requestLoading")); }));
        snapshotIn("module/vip", "vip_transaction_drawer", language, country);
        harness->rootObject()->setProperty("pageSource", QUrl());
        harness->processEvents();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(VipMemberFlowTest, aManagerFiltersThePointsRecordsInBothLanguages)
{
    grant({"vipQuery", "queryScoreChangeDetail"});
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        openFromTheTitleBar(language, country);
        ASSERT_TRUE(harness->settleScene());
        // Counted before the tab is tapped, because opening the tab already sends one request:
        // before + 1 is the first load and before + 2 the filtered query.
        const int before = sent("vip/memberMgt/v1/pageMemberScore");
        tap("vipManagerTab_2");
        ASSERT_TRUE(shown("vipManagerScore"));
        ASSERT_TRUE(harness->waitFor([&] {
            // The request is checked first, since isLoading is also false before the load has
            // begun.
            return sent("vip/memberMgt/v1/pageMemberScore") == before + 1 && !VipManagerScoreNotifier::vipManagerScoreProvider().isLoading()
                   && !harness->find(QStringLiteral("requestLoading")) && harness->settleEvents();
        }));
        ASSERT_TRUE(harness->settleScene());
        snapshotIn("module/vip", "vip_points", language, country);
        // The manual adjustments, as a tap on that row of the event filter reports it.
        QQuickItem *events = harness->find(QStringLiteral("vipScoreEvent"));
        ASSERT_NE(events, nullptr);
        QJSValue choose = events->property("selectionAction").value<QJSValue>();
        ASSERT_TRUE(choose.isCallable());
        choose.call({QJSValue(Messages::text("vip_score_manual"))});
        tap("vipScoreQuery");
        ASSERT_TRUE(harness->waitFor([&] { return sent("vip/memberMgt/v1/pageMemberScore") == before + 2; }));
        EXPECT_EQ(lastBody("vip/memberMgt/v1/pageMemberScore")["eventType"], "6");
        // The second load has to finish before the page is unloaded, so that its reply does not
        // arrive in the next round.
        ASSERT_TRUE(harness->waitFor([&] {
            return !VipManagerScoreNotifier::vipManagerScoreProvider().isLoading() && !harness->find(QStringLiteral("requestLoading"))
                   && harness->settleEvents();
        }));
        harness->rootObject()->setProperty("pageSource", QUrl());
        harness->processEvents();
        AppNavigator::instance().replaceAll(QStringLiteral("/"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace vip_member_flow

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(VipMemberFlowTest);
