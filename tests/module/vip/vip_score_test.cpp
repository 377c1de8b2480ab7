// The points records' notifier against the fake merchant server: what a query sends for each event
// and search kind, that a query replaces a load under way and reset an older load, how a
// record reads, and that opening the tab again resets only the event filter.
#include "dialog_stage_fixture.h"

#include "intl/messages.h"

#include "module/vip/vip_manager_score_notifier.h"
#include "pub/entity/login/login_response_entity.h"
#include "pub/manager/user_info_manager.h"
#include "shared_process.h"

namespace vip_score {

class VipScoreTest : public FeatureStageTest {
protected:
    VipScoreTest() : FeatureStageTest("vip") {}
    // The operation's path has a doubled slash; the request pipeline sends it with one.
    static constexpr const char *kPath = "vip/memberMgt/v1/pageMemberScore";

    void SetUp() override
    {
        clock.setNow(QDateTime(QDate(2026, 12, 28), QTime(15, 0, 0)));
        FeatureStageTest::SetUp();
        LoginResponseEntity record;
        record.shopId = QStringLiteral("S1");
        record.merchId = QStringLiteral("M1");
        UserInfoManager::instance().saveLoginInfo(record);
        server.setReply(QString::fromLatin1(kPath), page(Json::array({score("1", "0"), score("99", "12.5")})));
        load();
    }
    static FakeReply page(Json records)
    {
        return FakeReply::envelope("00", "ok", {{"data", {{"records", records}, {"total", records.size()}}}});
    }
    static Json score(const char *event, const char *amount)
    {
        return {{"cardNo", "NO.1"}, {"changeScore", "+20"}, {"createTime", 1766908800000LL}, {"eventType", event},
                {"memberName", "王小明"}, {"memberTel", "13812345678"}, {"optUser", ""}, {"scoreAmt", amount},
                {"scoreBalance", "320"}};
    }
    VipManagerScoreNotifier &notifier() { return VipManagerScoreNotifier::vipManagerScoreProvider(); }
    int sent() const { return int(server.requestsTo(QString::fromLatin1(kPath)).size()); }
    bool idle() { return harness->waitFor([&] { return !notifier().isLoading() && harness->settleEvents(); }); }
};

TEST_F(VipScoreTest, aQuerySendsTheRangeTheKindsTextAndTheEventCode)
{
    QCoro::waitFor(notifier().fetchApi(true));
    Json body = lastBody(kPath);
    EXPECT_EQ(body["start"], "2026-12-28 00:00:00");
    EXPECT_EQ(body["end"], "2026-12-28 23:59:59");
    EXPECT_EQ(body["pageNum"], 1);
    EXPECT_EQ(body["pageSize"], 20);
    for (const char *key : {"eventType", "tel", "memberName", "cardNo"})
        EXPECT_TRUE(body[key].is_null()) << key;

    struct Case {
        EventType event;
        const char *code;
    };
    for (const Case &c : {Case{EventType::register_, "0"}, Case{EventType::chargeReturn, "3"}, Case{EventType::manual, "6"},
                          Case{EventType::consumeOrderReverse, "9"}}) {
        SCOPED_TRACE(c.code);
        notifier().updateEventType(c.event);
        QCoro::waitFor(notifier().fetchApi(true));
        EXPECT_EQ(lastBody(kPath)["eventType"], c.code);
    }
    // The text goes under its kind's key; switching the kind empties it.
    notifier().updateSearchText(QStringLiteral("138"));
    QCoro::waitFor(notifier().fetchApi(true));
    EXPECT_EQ(lastBody(kPath)["tel"], "138");
    notifier().updateQueryType(QueryType::cardNo);
    EXPECT_EQ(notifier().state().searchText, QString());
    notifier().updateSearchText(QStringLiteral("NO.1"));
    QCoro::waitFor(notifier().fetchApi(true));
    body = lastBody(kPath);
    EXPECT_EQ(body["cardNo"], "NO.1");
    EXPECT_TRUE(body["tel"].is_null());
}

// A query tapped while a load runs is sent, and the rows shown are those of the number asked for
// last: the older load's answer, coming later, sets none. A next page waits for the load under
// way, and goes on with the number of its rows, not with one typed since without a query.
TEST_F(VipScoreTest, aQueryDuringALoadReplacesItAndALoadBeforeResetSetsNoRows)
{
    const QString path = QString::fromLatin1(kPath);
    auto of = [](const char *tel, int count) {
        Json records = Json::array();
        for (int i = 0; i < count; ++i) {
            Json record = score("1", "0");
            record["memberTel"] = tel;
            records.push_back(record);
        }
        return FakeReply::envelope("00", "ok", {{"data", {{"records", records}, {"total", 40}}}});
    };
    auto tels = [&] {
        QStringList out;
        for (const MemberScoreRecord &r : notifier().state().records)
            out << r.memberTel.value_or(QString());
        out.removeDuplicates();
        return out;
    };
    notifier().updateQueryType(QueryType::phone);
    notifier().updateSearchText(QStringLiteral("13800000000"));
    server.enqueueReply(path, FakeReply::held(of("13800000000", 20)));
    notifier().onQuery();
    ASSERT_TRUE(harness->waitFor([&] { return sent() == 1; }));
    notifier().refresh(false);
    harness->processEvents();
    EXPECT_EQ(sent(), 1) << "no next page while the load runs";

    notifier().updateSearchText(QStringLiteral("13900000000"));
    server.enqueueReply(path, of("13900000000", 20));
    notifier().onQuery();
    ASSERT_TRUE(harness->waitFor([&] { return sent() == 2; }));
    EXPECT_EQ(lastBody(kPath)["tel"], "13900000000");
    ASSERT_TRUE(harness->waitFor([&] { return !notifier().isLoading() && notifier().state().records.size() == 20; }));
    server.releaseHeld();
    ASSERT_TRUE(harness->waitFor([&] { return server.heldCount() == 0 && harness->settleEvents() && !notifier().controlHelp()->busy(); }));
    EXPECT_EQ(tels(), QStringList{QStringLiteral("13900000000")}) << "the older answer sets no rows";

    // Typed, not queried: the next page still belongs to the rows shown.
    notifier().updateSearchText(QStringLiteral("13700000000"));
    server.enqueueReply(path, of("13900000000", 5));
    ASSERT_TRUE(notifier().controlHelp()->beginLoad());
    QCoro::waitFor(notifier().fetchApi(false));
    EXPECT_EQ(lastBody(kPath)["tel"], "13900000000");
    EXPECT_EQ(lastBody(kPath)["pageNum"], 2);
    EXPECT_EQ(notifier().state().records.size(), 25);
    EXPECT_EQ(tels(), QStringList{QStringLiteral("13900000000")});

    // Reset starts its own load; the older one's answer is not taken.
    server.setReply(path, FakeReply::held(page(Json::array({score("1", "0")}))));
    notifier().onQuery();
    ASSERT_TRUE(harness->waitFor([&] { return server.heldCount() == 1; }));
    server.setReply(path, page(Json::array({score("2", "5"), score("3", "6"), score("4", "7")})));
    notifier().resetCondition();
    ASSERT_TRUE(harness->waitFor([&] { return notifier().state().records.size() == 3; }));
    server.releaseHeld();
    ASSERT_TRUE(harness->waitFor([&] { return harness->settleEvents() && !notifier().controlHelp()->busy(); }));
    EXPECT_EQ(notifier().state().records.size(), 3);
    EXPECT_FALSE(notifier().isLoading());
}

TEST_F(VipScoreTest, aRecordReadsItsEventAmountAndDashes)
{
    QCoro::waitFor(notifier().fetchApi(true));
    ASSERT_EQ(notifier().rows().size(), 2);
    const QVariantMap first = notifier().rows().at(0).toMap();
    EXPECT_EQ(first.value("event").toString(), Messages::text("vip_score_charge_gift"));
    EXPECT_EQ(first.value("amount").toString(), QStringLiteral("--")) << "nothing redeemed";
    EXPECT_EQ(first.value("operator").toString(), QStringLiteral("-"));
    EXPECT_EQ(first.value("time").toString(), QStringLiteral("2025-12-28 16:00:00"));
    const QVariantMap second = notifier().rows().at(1).toMap();
    EXPECT_EQ(second.value("event").toString(), QStringLiteral("--")) << "an unknown code";
    EXPECT_EQ(second.value("amount").toString(), QStringLiteral("12.5"));
    for (const char *code : {"0", "9"})
        EXPECT_NE(VipManagerScoreNotifier::eventTypeDisplayName(QString::fromLatin1(code)), QStringLiteral("--"));
    for (const char *code : {"10", "-1", "", "01"})
        EXPECT_EQ(VipManagerScoreNotifier::eventTypeDisplayName(QString::fromLatin1(code)), QStringLiteral("--")) << code;
    EXPECT_EQ(VipManagerScoreNotifier::eventTypeDisplayName(std::nullopt), QStringLiteral("--"));
}

// The redeemed amount (in yuan) shows as money only where it is a whole number of fen, the points
// as whole numbers; what is none of that shows "--", never the server's text.
TEST_F(VipScoreTest, aRecordsFiguresShowAsMoneyAndPointsOrDashes)
{
    struct Case {
        const char *amount;
        const char *change;
        const char *balance;
        const char *shownAmount;
        const char *shownChange;
        const char *shownBalance;
    };
    const Case cases[] = {
        {"12.5", "+20", "320", "12.5", "+20", "320"},
        {"12.50", "-5", "0", "12.5", "-5", "0"},
        {"0.00", "20", "320.0", "--", "20", "320"},
        {"NaN", "NaN", "NaN", "--", "--", "--"},
        {"Infinity", "+Infinity", "Infinity", "--", "--", "--"},
        {"1e30", "1e3", "1e30", "--", "--", "--"},
        {"12.505", "2.5", "1.0000000000000000000000000000000000000001", "--", "--", "--"},
        {"99999999999999999999", "99999999999999999999", "99999999999999999999", "--", "--", "--"},
    };
    Json records = Json::array();
    for (const Case &c : cases) {
        Json record = score("1", c.amount);
        record["changeScore"] = c.change;
        record["scoreBalance"] = c.balance;
        records.push_back(record);
    }
    server.setReply(QString::fromLatin1(kPath), page(records));
    QCoro::waitFor(notifier().fetchApi(true));
    ASSERT_EQ(notifier().rows().size(), qsizetype(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.amount);
        const QVariantMap row = notifier().rows().at(qsizetype(i)).toMap();
        EXPECT_EQ(row.value("amount").toString(), QString::fromUtf8(c.shownAmount));
        EXPECT_EQ(row.value("change").toString(), QString::fromUtf8(c.shownChange));
        EXPECT_EQ(row.value("balance").toString(), QString::fromUtf8(c.shownBalance));
    }
}

// A points event the reader refuses (a text left out, an amount that is no text) is one row the
// records cannot show: the others are listed and the cashier is told how many are missing.
TEST_F(VipScoreTest, aRecordThatCannotBeReadLeavesTheOthersListedAndIsCounted)
{
    Json noTel = score("1", "1.5");
    noTel.erase("memberTel");
    Json amountAsNumber = score("1", "2");
    amountAsNumber["scoreAmt"] = 2;
    server.setReply(QString::fromLatin1(kPath), page(Json::array({score("1", "12.5"), noTel, amountAsNumber, score("2", "0")})));
    toasts.toasts.clear();
    QCoro::waitFor(notifier().fetchApi(true));
    ASSERT_EQ(notifier().rows().size(), 2);
    EXPECT_EQ(notifier().rows().at(0).toMap().value("amount").toString(), QStringLiteral("12.5"));
    EXPECT_TRUE(toastTexts().contains(Messages::text(QStringLiteral("list_rows_unreadable"), {"2"}))) << toastTexts().join(u'|').toStdString();
    EXPECT_FALSE(toastTexts().contains(Messages::text("dataParsingException")));
}

TEST_F(VipScoreTest, openingTheTabAgainResetsOnlyTheEventFilter)
{
    notifier().updateQueryType(QueryType::name);
    notifier().updateSearchText(QStringLiteral("王"));
    notifier().updateStartTime(QStringLiteral("2026-12-01 00:00:00"));
    notifier().updateEventType(EventType::consume);
    int resets = 0;
    QObject::connect(&notifier(), &VipManagerScoreNotifier::eventFilterReset, [&] { ++resets; });
    notifier().openTab();
    ASSERT_TRUE(idle());
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(notifier().state().eventType, EventType::all);
    EXPECT_EQ(notifier().state().queryType, QueryType::name);
    EXPECT_EQ(notifier().state().searchText, QStringLiteral("王"));
    const Json body = lastBody(kPath);
    EXPECT_EQ(body["start"], "2026-12-01 00:00:00");
    EXPECT_EQ(body["memberName"], "王");
    EXPECT_TRUE(body["eventType"].is_null());
    EXPECT_EQ(notifier().getTimeDisplayText(), QStringLiteral("2026/12/01 00:00~2026/12/28 23:59"));
}

} // namespace vip_score

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(VipScoreTest);
