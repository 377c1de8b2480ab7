// The credit back office's state against the fake merchant server: the customer list's paging and
// filter, replies that come too late, failed pages, the enable button and the gated orders tab.
#include "credit_customer_replies.h"
#include "dialog_stage_fixture.h"
#include "event_wait.h"
#include "recording_permission_gate.h"

#include "module/account_manager/account_manager_providers.h"
#include "module/account_manager/account_manager_view_logic.h"
#include "pub/manager/shop_manager.h"
#include "shared_process.h"

#include <limits>

using namespace credit_replies;

// Runs the customer list provider, the tab logic and the switch that turns credit on against
// canned replies, then checks both the state left behind and the requests the server recorded. A
// case scripts its replies first and then loads: loadPage waits until the load has finished, so a
// check after it sees the final state, and listBody reads what was sent by its place in the order
// of requests. The list and the shop manager outlive a case, so each case starts with a first-page
// load or sets the status it needs. The gate belongs to the fixture and is in force only between
// SetUp and TearDown.
struct AccountManagerListTest : FeatureStageTest {
    AccountManagerListTest() : FeatureStageTest("account_manager") {}
    RecordingPermissionGate gate;
    AccountManagerUserListProvider &list = accountManagerUserListProvider();

    void SetUp() override
    {
        FeatureStageTest::SetUp();
        StaffPermissionHelper::setGate(&gate);
    }
    void TearDown() override
    {
        // The helper holds a plain pointer to a member of this fixture, so it is taken back before
        // the fixture is destroyed.
        StaffPermissionHelper::setGate(nullptr);
        FeatureStageTest::TearDown();
    }
    Json listBody(int index) const
    {
        // A request that was never sent gives a null value, so the comparison fails with a message
        // instead of reading past the end of the list.
        const auto sent = server.requestsTo(listPath);
        return index < sent.size() ? Json::parse(sent[index].bodyText().toStdString()) : Json();
    }
    void loadPage(bool refresh, std::optional<QString> filter = std::nullopt)
    {
        // Leaving the filter out and passing an empty string are two different requests: without
        // one a first page sends no nameOrMobile, while an empty one is sent as "".
        QCoro::waitFor(list.getUserList(refresh, std::move(filter)));
    }
};

TEST_F(AccountManagerListTest, aNextPageKeepsTheSearchFilterAndAnUnfilteredReloadDropsIt)
{
    // One standing reply serves all five loads. Its total of 45 against pages of 20 leaves a next
    // page to ask for.
    server.setReply(listPath, customerPage(0, 20, 45));
    loadPage(true, QStringLiteral("王"));
    loadPage(false);
    loadPage(true);
    loadPage(true, QString());
    loadPage(false);

    // Requests 1 and 4 are next pages that pass no filter and still carry the one of the first
    // page before them, even when that is the empty string. Request 2 is a first page without a
    // filter, and there the key is gone.
    const std::pair<int, const char *> expected[] = {
        {0, R"({"limit":20,"offset":0,"userType":"1","nameOrMobile":"王"})"},
        {1, R"({"limit":20,"offset":20,"userType":"1","nameOrMobile":"王"})"},
        {2, R"({"limit":20,"offset":0,"userType":"1"})"},
        {3, R"({"limit":20,"offset":0,"userType":"1","nameOrMobile":""})"},
        {4, R"({"limit":20,"offset":20,"userType":"1","nameOrMobile":""})"},
    };
    for (const auto &[index, body] : expected)
        EXPECT_EQ(listBody(index), Json::parse(body)) << "request " << index;
}

TEST_F(AccountManagerListTest, pagesAppendUntilTheTotalAndAFirstPageStartsOver)
{
    server.enqueueReply(listPath, customerPage(0, 20, 45));
    server.enqueueReply(listPath, customerPage(20, 20, 45));
    server.enqueueReply(listPath, customerPage(40, 5, 45));
    loadPage(true);
    loadPage(false);
    loadPage(false);
    ASSERT_EQ(list.state().size(), 45);
    // 20 + 20 + 5 rows make 45, so index 44 is the last row of the third page and shows that the
    // pages were appended in order.
    EXPECT_EQ(list.state()[44].creditUserId.value_or(QString()), QStringLiteral("U44"));
    EXPECT_EQ(listBody(2)["offset"], 40);

    // These ids start at 100, so a row left over from the earlier pages cannot pass for a new one.
    server.setReply(listPath, customerPage(100, 3, 3));
    loadPage(true);
    ASSERT_EQ(list.state().size(), 3);
    EXPECT_EQ(list.state()[0].creditUserId.value_or(QString()), QStringLiteral("U100"));
    EXPECT_EQ(listBody(3)["offset"], 0);
}

TEST_F(AccountManagerListTest, aFailedNextPageKeepsTheRowsAndStepsThePagerBack)
{
    server.enqueueReply(listPath, customerPage(0, 20, 45));
    // The queued reply is used up by the first page. This standing failure then answers both the
    // next page and its repeat.
    server.setReply(listPath, FakeReply::envelope("99", "系统繁忙"));
    loadPage(true);
    loadPage(false);
    EXPECT_EQ(list.state().size(), 20);
    // The failed load had asked for offset 20. Back at offset 0 and page 1, the next load works
    // out 20 again; without the step back it would ask for 40 and rows 20 to 39 would be missed.
    EXPECT_EQ(list.pager()->offset(), 0);
    EXPECT_EQ(list.pager()->pageNum(), 1);
    // The same page is asked for again.
    loadPage(false);
    EXPECT_EQ(listBody(2)["offset"], 20);
}

TEST_F(AccountManagerListTest, aTotalBeyondWhatTheCounterHoldsIsHeldToItsRangeAndTheListPagesOn)
{
    // The bill lists take their pages the same way as the customer list.
    struct Case {
        const char *name;
        Json total;
        int counted;
    };
    // An int ends at 2147483647, so 3000000000 does not fit, and converting a real outside the
    // range to int is undefined in C++. The total is therefore held to the nearest limit, while
    // 45.0 comes through as 45.
    const Case cases[] = {
        {"a whole number past the int range", Json(3000000000LL), std::numeric_limits<int>::max()},
        {"a real far past the int range", Json(1e12), std::numeric_limits<int>::max()},
        {"a negative real far past the int range", Json(-3e10), std::numeric_limits<int>::min()},
        {"a real inside the range", Json(45.0), 45},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the record makes the first page request 0 and the next page request 1 in every
        // round.
        server.clearRequests();
        server.setReply(listPath, FakeReply::envelope("00", "ok", {{"rows", customers(0, 20)}, {"total", c.total}}));
        loadPage(true);
        EXPECT_EQ(list.state().size(), 20);
        EXPECT_EQ(list.pager()->total(), c.counted);
        // The negative total is left out here, since it promises no further page. In the other
        // rounds the same 20 rows arrive twice and are counted as 40.
        if (c.counted > 20) {
            loadPage(false);
            EXPECT_EQ(listBody(1)["offset"], 20);
            EXPECT_EQ(list.state().size(), 40);
        }
    }
}

TEST_F(AccountManagerListTest, aSlowFirstPageOvertakenByANewerSearchIsDropped)
{
    // The old reply has 20 rows and the new one 2, so the size alone tells which of them the list
    // took.
    FakeReply held = customerPage(0, 20, 20, "旧");
    held.action = FakeReply::Action::Hold;
    server.enqueueReply(listPath, held);
    server.setReply(listPath, customerPage(0, 2, 2, "新"));
    // The load is started but not waited for, so it is still under way when the newer search
    // begins.
    auto slow = list.getUserList(true, QStringLiteral("旧"));
    // The old request must have reached the server before the new search is sent; otherwise the
    // new one could take the held reply and loadPage would wait on it.
    ASSERT_TRUE(waitForEvents([&] { return server.heldCount() == 1; }));
    loadPage(true, QStringLiteral("新"));
    server.releaseHeld();
    // The overtaken load has to run to its end before the checks. Only then would a wrongly
    // accepted late reply show in the list.
    QCoro::waitFor(std::move(slow));

    ASSERT_EQ(list.state().size(), 2);
    EXPECT_EQ(list.state()[0].userName.value_or(QString()), QStringLiteral("新0"));
    EXPECT_EQ(list.filter().value_or(QString()), QStringLiteral("新"));
    EXPECT_FALSE(list.pager()->busy());
}

TEST_F(AccountManagerListTest, rowsShowTheAmountsWithTheSymbolAndOnlyTheLinksTheServerAllows)
{
    server.setReply(listPath, customerPage(0, 4, 4));
    loadPage(true);
    const QVariantList rows = list.rows();
    ASSERT_EQ(rows.size(), 4);
    const QVariantMap first = rows[0].toMap();
    EXPECT_EQ(first["userName"].toString(), QStringLiteral("客户0"));
    // A whole amount is shown without decimals and the others with two. The three figures agree:
    // 1000 - 123.45 = 876.55.
    EXPECT_EQ(first["creditLimit"].toString(), QStringLiteral("￥1000"));
    EXPECT_EQ(first["creditLimitUsed"].toString(), QStringLiteral("￥123.45"));
    EXPECT_EQ(first["creditLimitAvailable"].toString(), QStringLiteral("￥876.55"));
    // The four rows cover every pairing of the two flags, so a mix-up of one with the other would
    // be caught.
    const std::tuple<int, bool, bool> links[] = {{0, true, true}, {1, false, false}, {2, true, false}, {3, false, true}};
    for (const auto &[index, repay, remove] : links) {
        EXPECT_EQ(rows[index].toMap()["needRepayment"].toBool(), repay) << index;
        EXPECT_EQ(rows[index].toMap()["enableDeleted"].toBool(), remove) << index;
    }
}

// A credit figure of a broken reply is no money: "--" alone, not a number made of it.
TEST_F(AccountManagerListTest, figuresThatAreNoWholeFenShowDashes)
{
    // The three texts fail in different ways: a number far too large, half a fen, and no number at
    // all. The row itself is still listed.
    Json rows = Json::array({{{"creditUserId", "U0"}, {"userName", "客户0"}, {"creditLimit", "1e30"},
                              {"creditLimitUsed", "12.5"}, {"creditLimitAvailable", "NaN"}}});
    server.setReply(listPath, FakeReply::envelope("00", "ok", {{"rows", rows}, {"total", 1}}));
    loadPage(true);
    const QVariantList shown = list.rows();
    ASSERT_EQ(shown.size(), 1);
    const QVariantMap first = shown[0].toMap();
    EXPECT_EQ(first["creditLimit"].toString(), QStringLiteral("--"));
    EXPECT_EQ(first["creditLimitUsed"].toString(), QStringLiteral("--"));
    EXPECT_EQ(first["creditLimitAvailable"].toString(), QStringLiteral("--"));
}

TEST_F(AccountManagerListTest, theOrdersTabOpensOnlyOnAGrantedRightAskedOnEveryTap)
{
    AccountManagerViewLogic logic;
    gate.grant = false;
    QCoro::waitFor(logic.tapTabTask(1));
    EXPECT_EQ(logic.currentTab(), 0);
    gate.grant = true;
    QCoro::waitFor(logic.tapTabTask(1));
    EXPECT_EQ(logic.currentTab(), 1);
    // Tapping the tab that is already open asks for the right once more.
    QCoro::waitFor(logic.tapTabTask(1));
    EXPECT_EQ(logic.currentTab(), 1);
    QCoro::waitFor(logic.tapTabTask(0));
    EXPECT_EQ(logic.currentTab(), 0);
    // Three entries stand for the three taps on tab 1, the refused one included. The tap back to
    // tab 0 adds none.
    EXPECT_EQ(gate.asked, (QList<StaffPermissionType>{StaffPermissionType::debtMoneyDetail, StaffPermissionType::debtMoneyDetail,
                                                      StaffPermissionType::debtMoneyDetail}));
}

TEST_F(AccountManagerListTest, enablingCreditNeedsTheRightAndTheServersYes)
{
    const QString openPath = QStringLiteral("shop/shopManage/v1/openCredit");
    struct Case {
        bool grant;
        const char *retCode;
        int posts;
        bool on;
    };
    // A refused right posts nothing, a refusal by the server costs one post and leaves credit off,
    // and only the grant together with "00" turns it on.
    const Case cases[] = {{false, "00", 0, false}, {true, "99", 1, false}, {true, "00", 1, true}};
    for (const Case &c : cases) {
        // The status lives in a singleton, so it is set back to "0" and the provider reads it
        // anew. The assert below stops the case if credit is already on before the button is used.
        ShopManager::instance()._creditStatus = QStringLiteral("0");
        openCreditProvider().initData();
        ASSERT_FALSE(openCreditProvider().state());
        server.clearRequests();
        server.setReply(openPath, FakeReply::envelope(c.retCode, "msg"));
        gate.grant = c.grant;
        AccountManagerViewLogic logic;
        QCoro::waitFor(logic.enableCreditTask());
        EXPECT_EQ(server.requestsTo(openPath).size(), c.posts) << c.retCode << c.grant;
        EXPECT_EQ(openCreditProvider().state(), c.on) << c.retCode << c.grant;
        // The provider and the shop manager must agree; a change to only one of them would fail
        // here.
        EXPECT_EQ(ShopManager::instance().isCredit(), c.on) << c.retCode << c.grant;
    }
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(AccountManagerListTest);
