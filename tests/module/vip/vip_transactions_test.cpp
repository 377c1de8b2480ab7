// The VIP transactions' controller and its order drawer against the fake merchant server: what the
// time kinds, search keys, kinds and payment kinds send and when, how a row reads, reset, the
// drawer's order and coupons, when a cancel is offered, and what a cancel posts.
#include "dialog_stage_fixture.h"
#include "log_capture.h"
#include "recording_permission_gate.h"

#include "module/vip/vip_manager_transactions_logic.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/ext/int_formating.h"
#include "pub/manager/common_data_manager.h"
#include "pub/provider/currency_symbol.h"
#include "pub/manager/user_info_manager.h"
#include "shared_process.h"

namespace vip_transactions {

// Drives VipManagerTransactionsLogic against the stage's scripted server and checks both the
// request bodies it sends and the values it then exposes. The fixture pins the clock, signs in a
// shop, fills the payment list and stubs the list and totals replies before load(), so opened()
// can hand a test an idle controller with four rows. Request checks note the counts from sent(),
// act, let reloaded() wait for one more of each, and then read the last body. Tests that need
// other answers replace the reply of a path or install a responder that answers by page number.
class VipTransactionsTest : public FeatureStageTest {
protected:
    VipTransactionsTest() : FeatureStageTest("vip") {}
    static constexpr const char *kPage = "vip/memberMgt/v1/pageAllOrder";
    static constexpr const char *kTotals = "vip/memberMgt/v1/orderStatistic";
    static constexpr const char *kOrder = "vip/memberMgt/v1/getMemberOrder";
    static constexpr const char *kRefund = "shop/tessaryBusi/v1/vipOrderRefund";
    static constexpr const char *kCancelImport = "vip/memberMgt/v1/cancelImportMemberOrder";

    void SetUp() override
    {
        // The expected dates hang on this moment: the default range runs from 2026-12-28 00:00:00
        // to 23:59:59, and whether a drawer order counts as of today is judged against the same
        // day.
        clock.setNow(QDateTime(QDate(2026, 12, 28), QTime(15, 0, 0)));
        FeatureStageTest::SetUp();
        StaffPermissionHelper::setGate(&gate);
        LoginResponseEntity record;
        record.shopId = QStringLiteral("S1");
        record.merchId = QStringLiteral("M1");
        UserInfoManager::instance().saveLoginInfo(record);
        CommonDataManager::PayTypeList methods;
        // 现金 is listed twice, so four methods give three distinct names. With the entry for all
        // payment types in front, paymentNames() then has four entries and index 2 is 微信.
        for (const char *name : {"现金", "微信", "现金", "会员余额"}) {
            auto method = std::make_shared<PayTypeInfo>();
            method->paymentName = QString::fromUtf8(name);
            methods << method;
        }
        CommonDataManager::instance().updateShopPaymentList(methods);
        // The row types cover the display cases: 1, 3 and 4 have a label, 9 has none. The total
        // equals the number of rows, so the list is complete after one page.
        server.setReply(QString::fromLatin1(kPage),
                        FakeReply::envelope("00", "ok", {{"data", {{"items", Json::array({trade("T1", "1"), trade("T2", "3"),
                                                                                          trade("T3", "4"), trade("T4", "9")})},
                                                                   {"total", 4}}}}));
        // Only two sums are answered, although totals() has six entries; the second entry is later
        // expected to read as zero because its value is absent here.
        server.setReply(QString::fromLatin1(kTotals),
                        FakeReply::envelope("00", "ok", {{"data", {{"rechargeSumTotal", 200000}, {"consumeSumTotal", 90000}}}}));
        load();
    }
    void TearDown() override
    {
        // The gate is a member of this fixture, so the helper has to let go of the pointer before
        // the fixture is destroyed. The cases share a process, and a later one could otherwise
        // reach a dead object.
        StaffPermissionHelper::setGate(nullptr);
        FeatureStageTest::TearDown();
    }
    // Only the id and the type vary, so when two rows read differently the type alone is the
    // cause. The amounts fit together: 10000 actual plus 2000 present is the sum of 12000.
    static Json trade(const char *id, const char *type)
    {
        return {{"orderId", id}, {"memberTel", "13812345678"}, {"countryDialCode", "86"}, {"memberName", "王小明"},
                {"type", type}, {"paymentName", "微信"}, {"sum", 12000}, {"actual", 10000}, {"present", 2000},
                {"shopName", "一号店"}, {"createTime", 1766908800000LL}};
    }
    // A running count, so callers note it before an action and compare afterwards instead of
    // expecting an absolute number.
    int sent(const char *path) const { return int(server.requestsTo(QString::fromLatin1(path)).size()); }
    // Checks that a request was not sent depend on this wait: without letting queued events run, a
    // late request would be missing from the count and the check would pass for the wrong reason.
    bool idle(VipManagerTransactionsLogic &logic)
    {
        return harness->waitFor([&] { return !logic.controlHelp()->busy() && harness->settleEvents(); });
    }
    // Returns only once the opening load is over, so counts taken afterwards are not disturbed by
    // it. EXPECT_ is used because a fatal ASSERT_ returns void and does not compile in a function
    // that returns a value.
    std::unique_ptr<VipManagerTransactionsLogic> opened()
    {
        auto logic = std::make_unique<VipManagerTransactionsLogic>();
        logic->onInit();
        EXPECT_TRUE(harness->waitFor([&] { return logic->orderList().size() == 4 && sent(kTotals) == 1; }));
        EXPECT_TRUE(idle(*logic));
        return logic;
    }
    // Both requests asked once more than `page` and `totals`, and answered.
    bool reloaded(VipManagerTransactionsLogic &logic, int page, int totals)
    {
        // The counts are compared for equality, not for "at least": if an action has already asked
        // twice when the wait first looks, the condition can no longer hold and the result is
        // false.
        return harness->waitFor([&] { return sent(kPage) == page + 1 && sent(kTotals) == totals + 1; }) && idle(logic);
    }

    RecordingPermissionGate gate;
};

// Kind 1 sends the range with times, kind 3 sends bare dates, and list and totals must agree on
// it. The text from getSelectTime() follows the kind at once, before a request has gone out.
TEST_F(VipTransactionsTest, todayByTradingTimeAndByBusinessDateWithBareDatesOnlyAtQuery)
{
    auto logic = opened();
    for (const char *path : {kPage, kTotals}) {
        SCOPED_TRACE(path);
        const Json body = lastBody(path);
        EXPECT_EQ(body["start"], "2026-12-28 00:00:00");
        EXPECT_EQ(body["end"], "2026-12-28 23:59:59");
        EXPECT_EQ(body["queryTimeType"], "1");
        EXPECT_TRUE(body["paymentName"].is_null());
    }
    // The list carries the kind as a JSON number and the totals carry it as a string. JSON
    // comparison respects the type, so 0 and "0" would not match each other.
    EXPECT_EQ(lastBody(kPage)["type"], 0);
    EXPECT_EQ(lastBody(kTotals)["type"], "0");
    EXPECT_EQ(logic->getSelectTime(), QStringLiteral("2026/12/28 00:00~2026/12/28 23:59"));

    const int page = sent(kPage), totals = sent(kTotals);
    logic->changequeryTimeType(3);
    // Settling first makes the unchanged count below mean that nothing was sent, not that it was
    // still on its way.
    ASSERT_TRUE(idle(*logic));
    EXPECT_EQ(sent(kPage), page) << "the time kind waits for the query";
    EXPECT_EQ(logic->getSelectTime(), QStringLiteral("2026/12/28~2026/12/28"));
    logic->query();
    ASSERT_TRUE(reloaded(*logic, page, totals));
    for (const char *path : {kPage, kTotals}) {
        SCOPED_TRACE(path);
        const Json body = lastBody(path);
        EXPECT_EQ(body["start"], "2026-12-28");
        EXPECT_EQ(body["end"], "2026-12-28");
        EXPECT_EQ(body["queryTimeType"], "3");
    }
}

TEST_F(VipTransactionsTest, theSearchKeyCarriesTheTextAloneAndTheKindsSendTheirNumbers)
{
    auto logic = opened();
    const char *keys[] = {"memberTel", "memberName", "cardNo", "orderId"};
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(keys[kind]);
        logic->changeKeyType(kind);
        logic->searchController()->setText(QStringLiteral("2026"));
        const int page = sent(kPage), totals = sent(kTotals);
        logic->query();
        ASSERT_TRUE(reloaded(*logic, page, totals));
        // Both requests are checked for all four keys, so a key from an earlier round cannot
        // linger: in the round for cardNo, memberName was the previous choice and must be null
        // again.
        for (const char *path : {kPage, kTotals})
            for (const char *key : keys) {
                if (QLatin1String(key) == QLatin1String(keys[kind])) {
                    EXPECT_EQ(lastBody(path)[key], "2026") << path << " " << key;
                } else {
                    EXPECT_TRUE(lastBody(path)[key].is_null()) << path << " " << key;
                }
            }
    }
    // The loop ended with kind 3, the order id, so the hint is the one for order numbers.
    EXPECT_EQ(logic->getHintText(), Messages::text("daYinJiLu_enterOrderNumberHint"));
    // Each entry of the kind menu reloads list and totals with its number.
    for (int entry = 1; entry < 7; ++entry) {
        SCOPED_TRACE(entry);
        const int page = sent(kPage), totals = sent(kTotals);
        // Unlike the time kind, this choice reloads by itself, without query().
        logic->changeTransactionsType(entry);
        ASSERT_TRUE(reloaded(*logic, page, totals));
        EXPECT_EQ(lastBody(kPage)["type"], entry);
        EXPECT_EQ(lastBody(kTotals)["type"], std::to_string(entry));
    }
}

// The index passed to changePaymentType() counts in the list without duplicates, so 2 means 微信 and
// not the second 现金 of the stored methods. Index 0, the entry for all, is sent as null rather than
// by its label.
TEST_F(VipTransactionsTest, aPaymentKindReloadsListAndTotalsAndNamesAppearOnce)
{
    auto logic = opened();
    EXPECT_EQ(logic->paymentNames(),
              (QStringList{Messages::text("vip_all_payment_types"), QStringLiteral("现金"), QStringLiteral("微信"),
                           QStringLiteral("会员余额")}));
    const int page = sent(kPage), totals = sent(kTotals);
    logic->changePaymentType(2);
    ASSERT_TRUE(reloaded(*logic, page, totals));
    EXPECT_EQ(lastBody(kPage)["paymentName"], "微信");
    EXPECT_EQ(lastBody(kTotals)["paymentName"], "微信");
    logic->changePaymentType(0);
    // The first change already raised both counts by one, so the second reload is measured from
    // page + 1 and totals + 1.
    ASSERT_TRUE(reloaded(*logic, page + 1, totals + 1));
    EXPECT_TRUE(lastBody(kPage)["paymentName"].is_null());
}

TEST_F(VipTransactionsTest, rowsAndTotalsReadAsTheTableShowsThem)
{
    auto logic = opened();
    // Here type is the message key of the expected label, or nullptr for a type without one, and
    // sign is the prefix that all three amounts share.
    struct Case {
        int row;
        const char *type;
        const char *sign;
        bool negative;
    };
    // By index the rows have types 1, 3, 4 and 9. The type without a label still shows its
    // amounts, unsigned; only the label falls back to dashes.
    const Case cases[] = {{0, "vip_recharge", "", false},
                          {1, "vip_rechargeCancellation", "-", true},
                          {2, "vip_consumptionRefund", "-", true},
                          {3, nullptr, "", false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        const QVariantMap cells = logic->rows().at(c.row).toMap();
        EXPECT_EQ(cells.value("type").toString(), c.type ? Messages::text(c.type) : QStringLiteral("--"));
        EXPECT_EQ(cells.value("sum").toString(), QString::fromLatin1(c.sign) + IntFormating::currencyFormatWithDef(12000));
        EXPECT_EQ(cells.value("actual").toString(), QString::fromLatin1(c.sign) + IntFormating::currencyFormatWithDef(10000));
        EXPECT_EQ(cells.value("present").toString(), QString::fromLatin1(c.sign) + IntFormating::currencyFormatWithDef(2000));
        EXPECT_EQ(cells.value("negative").toBool(), c.negative);
        // The number 13812345678 keeps its first three and last four digits, and the dial code 86
        // goes in front with a plus sign.
        EXPECT_EQ(cells.value("phone").toString(), QStringLiteral("+86 138****5678"));
    }
    const QVariantList totals = logic->totals();
    // This has to stop the test, since QList::at() below requires a valid index.
    ASSERT_EQ(totals.size(), 6);
    EXPECT_EQ(totals.at(0).toMap().value("value").toString(), IntFormating::currencyFormatWithDef(200000));
    EXPECT_EQ(totals.at(1).toMap().value("value").toString(), IntFormating::currencyFormatWithDef(0)) << "absent is zero";
}

TEST_F(VipTransactionsTest, resetBringsBackTodayAndEveryFilterButKeepsTheTimeKind)
{
    auto logic = opened();
    logic->changequeryTimeType(3);
    logic->changeKeyType(3);
    logic->searchController()->setText(QStringLiteral("X1"));
    logic->changePaymentType(1);
    logic->changeTransactionsType(2);
    logic->updateEndTime(QStringLiteral("2026-12-30 23:59:59"));
    // The payment and kind changes above each start a reload of their own. The counts may be noted
    // only when those are over, or the single reload of the reset could not be told apart from
    // them.
    ASSERT_TRUE(idle(*logic));
    const int page = sent(kPage), totals = sent(kTotals);
    logic->resetCondition();
    ASSERT_TRUE(reloaded(*logic, page, totals));
    const Json body = lastBody(kPage);
    EXPECT_EQ(body["queryTimeType"], "3");
    // The end had been moved to the 30th, so the 28th shows that the range was reset, while its
    // bare form follows from time kind 3 being kept.
    EXPECT_EQ(body["start"], "2026-12-28");
    EXPECT_EQ(body["end"], "2026-12-28");
    EXPECT_EQ(body["type"], 0);
    EXPECT_TRUE(body["paymentName"].is_null());
    EXPECT_TRUE(body["orderId"].is_null());
    // The search key is back on the phone number. The chosen key carries the empty text as an
    // empty string, whereas a key that is not chosen, such as orderId above, is null.
    EXPECT_EQ(body["memberTel"], "");
    EXPECT_EQ(logic->searchController()->text(), QString());
}

// ---- the order drawer ----

Json memberOrder(const char *type, const QDateTime &updated, qint64 actual, qint64 present, const char *status = "1")
{
    // The two ids differ so that a cancel shows which one it sends. The empty cardNo and the
    // missing payment name both read as "--" in the drawer, and the two coupons join to "C*3
    // 、D*1".
    return {{"orderId", "MO-1"}, {"someoneOrderId", "B-77"}, {"type", type}, {"status", status},
            {"memberTel", "13812345678"}, {"countryDialCode", "86"}, {"cardNo", ""},
            {"updateTime", updated.toMSecsSinceEpoch()}, {"operatorName", "店长"}, {"rechargeActual", actual},
            {"rechargePresent", present}, {"scoreAttain", 10}, {"growthAttain", 5},
            {"coupon", Json::array({{{"couponName", "C"}, {"count", 3}}, {{"couponName", "D"}, {"count", 1}}})}};
}

// A recharge needs today's date and is refused with status 4, even when everything else is the
// same. An import ignores the day but needs an amount: with actual 0, a present of 1 is enough.
TEST_F(VipTransactionsTest, theDrawerOffersACancelOnlyForARechargeOfTodayOrAnImportOfAnAmount)
{
    auto logic = opened();
    const QDateTime today(QDate(2026, 12, 28), QTime(9, 0));
    // This is only about fifteen hours before the pinned 15:00, so the refusal shows that the rule
    // goes by calendar day and not by 24 hours.
    const QDateTime yesterday(QDate(2026, 12, 27), QTime(23, 59));
    struct Case {
        const char *what;
        Json order;
        bool cancel;
    };
    const Case cases[] = {
        {"recharge today", memberOrder("1", today, 10000, 2000), true},
        {"recharge yesterday", memberOrder("1", yesterday, 10000, 2000), false},
        {"recharge blocked", memberOrder("1", today, 10000, 2000, "4"), false},
        {"import of 0", memberOrder("6", yesterday, 0, 0), false},
        {"import of an amount", memberOrder("6", yesterday, 0, 1), true},
        {"consumption", memberOrder("2", today, 10000, 0), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server.setReply(QString::fromLatin1(kOrder), FakeReply::envelope("00", "ok", {{"data", c.order}}));
        // The request asks for type "1" in each round, whatever the order is. The outcome still
        // differs, so the drawer goes by the type in the answer and not by the one asked for.
        ASSERT_TRUE(QCoro::waitFor(logic->getMemberOrder(QStringLiteral("MO-1"), QStringLiteral("1"))));
        EXPECT_EQ(logic->drawer().value("canCancel").toBool(), c.cancel);
    }
    // The drawer still holds the last case, the consumption, which explains the total key expected
    // below.
    const QVariantMap drawer = logic->drawer();
    EXPECT_EQ(drawer.value("coupons").toString(), QStringLiteral("C*3 、D*1"));
    EXPECT_EQ(drawer.value("cardNo").toString(), QStringLiteral("--"));
    EXPECT_EQ(drawer.value("payment").toString(), QStringLiteral("--"));
    EXPECT_EQ(drawer.value("totalKey").toString(), QStringLiteral("vip_totalConsumptionAmount"));
    const Json body = lastBody(kOrder);
    EXPECT_EQ(body["orderId"], "MO-1");
    EXPECT_EQ(body["type"], "1");

    // A recharge cancellation reads negative; a failed fetch keeps the order shown.
    server.setReply(QString::fromLatin1(kOrder), FakeReply::envelope("00", "ok", {{"data", memberOrder("3", today, 10000, 2000)}}));
    ASSERT_TRUE(QCoro::waitFor(logic->getMemberOrder(QStringLiteral("MO-1"), QStringLiteral("3"))));
    // The total is actual plus present, 10000 + 2000 = 12000, and the minus stands before the
    // currency symbol.
    EXPECT_EQ(logic->drawer().value("total").toString(),
              QStringLiteral("-") + CurrencySymbol::instance().symbol() + IntFormating::currencyFormatWithDef(12000));
    // A success without data counts as a failed fetch: the call returns false and the order of
    // type 3 stays in place.
    server.setReply(QString::fromLatin1(kOrder), FakeReply::envelope("00", "ok"));
    EXPECT_FALSE(QCoro::waitFor(logic->getMemberOrder(QStringLiteral("MO-2"), QStringLiteral("1"))));
    EXPECT_EQ(logic->memberOrder().type, QStringLiteral("3"));
}

TEST_F(VipTransactionsTest, aCancelPostsItsRequestOnceAfterTheGateAndReloadsOnlyTheList)
{
    auto logic = opened();
    const QDateTime today(QDate(2026, 12, 28), QTime(9, 0));
    struct Case {
        const char *type;
        const char *path;
        Json body;
    };
    // A recharge is cancelled by its someoneOrderId with three fields sent as null, an import by
    // its orderId.
    const Case cases[] = {
        {"1", kRefund, {{"busiOrderId", "B-77"}, {"isPart", nullptr}, {"remark", nullptr}, {"payIp", nullptr}}},
        {"6", kCancelImport, {{"orderId", "MO-1"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        server.setReply(QString::fromLatin1(kOrder), FakeReply::envelope("00", "ok", {{"data", memberOrder(c.type, today, 100, 0)}}));
        ASSERT_TRUE(QCoro::waitFor(logic->getMemberOrder(QStringLiteral("MO-1"), QString::fromLatin1(c.type))));
        // Refused: nothing goes.
        gate.grant = false;
        EXPECT_FALSE(QCoro::waitFor(logic->cancelRecharge()));
        EXPECT_EQ(sent(c.path), 0);
        gate.grant = true;
        // Holding the reply keeps the first cancel running while the second is tried; with an
        // immediate answer the two might never overlap.
        server.setReply(QString::fromLatin1(c.path), FakeReply::held(FakeReply::envelope("00", "ok")));
        const int page = sent(kPage), totals = sent(kTotals);
        // Started without waiting, because the answer is released only further down and waiting
        // here would block the test.
        auto first = start(logic->cancelRecharge());
        ASSERT_TRUE(harness->waitFor([&] { return sent(c.path) == 1; }));
        // A second tap while the first runs posts nothing.
        EXPECT_FALSE(QCoro::waitFor(logic->cancelRecharge()));
        server.releaseHeld();
        EXPECT_TRUE(first.wait());
        ASSERT_TRUE(harness->waitFor([&] { return sent(kPage) == page + 1; }));
        // A totals request that trailed the list would still be counted after this, which gives
        // the check of unchanged totals its worth.
        ASSERT_TRUE(idle(*logic));
        EXPECT_EQ(sent(c.path), 1);
        EXPECT_EQ(sent(kTotals), totals) << "the totals are not asked again";
        const Json sentBody = Json::parse(server.requestsTo(QString::fromLatin1(c.path)).last().bodyText().toStdString());
        // Only the keys named in the case are compared, so an extra field would pass unnoticed
        // here; the import's size check below closes that gap.
        for (auto it = c.body.begin(); it != c.body.end(); ++it)
            EXPECT_EQ(sentBody[it.key()], it.value()) << it.key();
        if (QLatin1String(c.type) == QLatin1String("6")) {
            EXPECT_EQ(sentBody.size(), 1u) << "the order id alone";
        }
    }
}

TEST_F(VipTransactionsTest, aNextPageThatCameWithoutItsDataIsAskedForAgainNotPassedOver)
{
    // 45 transactions, twenty a page; the first answer to page 2 is a success without "data".
    auto brokenPageTwo = std::make_shared<bool>(true);
    // The flag sits behind a shared pointer, so copies of the responder share one state and the
    // lambda can change it without being mutable.
    server.setResponder([brokenPageTwo](const CapturedRequest &r) -> std::optional<FakeReply> {
        if (!r.path.endsWith(QLatin1String(kPage)))
            return std::nullopt;
        const int pageNum = Json::parse(r.bodyText().toStdString())["pageNum"].get<int>();
        // The page is tested first, so a request for page 1 does not use up the flag.
        // std::exchange reads and clears it in one step: the first request for page 2 gets no
        // data, the second gets its rows.
        if (pageNum == 2 && std::exchange(*brokenPageTwo, false))
            return FakeReply::envelope("00", "ok");
        Json items = Json::array();
        // Page 1 holds T0 to T19 and page 2 holds T20 to T39; on page 3 the minimum cuts the range
        // to T40 to T44.
        for (int i = (pageNum - 1) * 20; i < std::min(45, pageNum * 20); ++i)
            items.push_back(trade(("T" + std::to_string(i)).c_str(), "1"));
        return FakeReply::envelope("00", "ok", {{"data", {{"items", items}, {"total", 45}}}});
    });
    // opened() does not fit here, as it waits for four rows and this responder gives twenty.
    auto logic = std::make_unique<VipManagerTransactionsLogic>();
    logic->onInit();
    ASSERT_TRUE(harness->waitFor([&] { return logic->orderList().size() == 20; }));
    ASSERT_TRUE(idle(*logic));

    LogCapture logs;
    const auto pullUp = [&] {
        // beginLoad() must accept the pull before the fetch. That it accepts the second one too
        // shows that the failed load did not leave the helper busy. A failed ASSERT_ in here
        // leaves only the lambda, not the test.
        ASSERT_TRUE(logic->controlHelp()->beginLoad());
        logic->fetchApi(false);
        ASSERT_TRUE(idle(*logic));
    };
    pullUp();
    EXPECT_EQ(logic->orderList().size(), 20);
    // Had the number moved on to 2, the next pull would ask for page 3 and the rows T20 to T39
    // would be lost.
    EXPECT_EQ(logic->controlHelp()->pageNum(), 1);
    EXPECT_FALSE(logs.matching(QStringLiteral("pageAllOrder")).isEmpty());

    pullUp();
    EXPECT_EQ(lastBody(kPage)["pageNum"], 2);
    ASSERT_EQ(logic->orderList().size(), 40);
    // Index 20 directly follows the first page, so T20 there means that the retry left neither a
    // gap nor a repeated row.
    EXPECT_EQ(logic->orderList().at(20).orderId, QStringLiteral("T20"));
}

} // namespace vip_transactions

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(VipTransactionsTest);
