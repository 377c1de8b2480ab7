// The rules behind the table screen's panel and tiles: filter labels by language, the to-settle
// summary, the tiles' look by status, the elapsed time on the fake clock's minute value, and the
// order-topic pushes the screen follows while it is shown.
#include "table_test_fixture.h"

#include "intl/messages.h"
#include "module/after_payment_home/table/table_time_notifier.h"
#include "net/mqtt/mqtt_config.h"
#include "net/mqtt/mqtt_engine.h"
#include "net/mqtt/topic_apis.h"
#include "pub/manager/app_global_timer_manager.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include "shared_process.h"

namespace {

// Gives the MQTT configuration fixed answers, so the topics used in these cases do not depend on a
// real shop's settings.
class PanelPushSource final : public MqttConfigSource {
public:
    QString baseUrl() const override { return QString(); }
    bool isPro() const override { return false; }
    QString cashierId() const override { return QStringLiteral("55"); }
};

// T1, T2 and T5 are to settle, and T2 has neither guests nor an amount, so it must count as a
// table and add zero. The sums are 3 + 0 + 5 = 8 people and 1250 + 0 + 800 = 2050. T3 is ordering,
// T4 free and T6 to clear.
TableJson panelTables()
{
    return TableJson::array(
        {areaRow("A1", "Hall",
                 {tableRow("T1", "H1", "2", "A1", {{"peopleNowNum", 3}, {"settleAmount", 1250}, {"busiOrderId", "B1"}}),
                  tableRow("T2", "H2", "2", "A1", {{"busiOrderId", "B2"}}), tableRow("T3", "H3", "1", "A1"),
                  tableRow("T4", "H4", "0", "A1", {{"peopleNum", 6}})}),
         areaRow("A2", "Room", {tableRow("T5", "R1", "2", "A2", {{"peopleNowNum", 5}, {"settleAmount", 800}}),
                                tableRow("T6", "R2", "3", "A2")})});
}

struct TablePanelRulesTest : TableScreenTest {
    // MqttConfig gets a raw pointer to this member, so it must be taken back before the fixture is
    // destroyed.
    PanelPushSource source;
    void SetUp() override
    {
        TableScreenTest::SetUp();
        MqttConfig::setSource(&source);
    }
    void TearDown() override
    {
        // Has to come before the fixture ends, or the configuration would keep a pointer to a
        // destroyed object for the next case in the process.
        MqttConfig::setSource(nullptr);
        // The locale sits in a singleton and some cases switch it. Later cases compare Chinese
        // text, so it is put back here even when a case stopped early at an ASSERT.
        Messages::instance().setLocale(QStringLiteral("zh"), QStringLiteral("CN"));
        TableScreenTest::TearDown();
    }
    // Hands a message straight to the routing step, so no broker or connection is needed.
    void deliver(const QString &topic, const TableJson &message)
    {
        MqttEngine::routeMessage(topic, QByteArray::fromStdString(message.dump()));
        // Several rounds, so that work queued by a handler in one round can still run in the next
        // before the caller checks the result.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
};

TEST_F(TablePanelRulesTest, FilterLabelsCarryTheirCountInEveryLanguage)
{
    struct Case {
        const char *language, *country, *expected;
    };
    // The two "zh" rows differ by country alone, so a lookup by language only would fail one of
    // them. The count is added by filterLabel and is not part of the translated text.
    for (const Case &c : {Case{"zh", "CN", "待结账 (2)"}, Case{"zh", "HK", "待結賬 (2)"}, Case{"en", "US", "To settle (2)"},
                          Case{"de", "DE", "Offen (2)"}, Case{"ja", "JP", "未会計 (2)"}}) {
        Messages::instance().setLocale(QString::fromLatin1(c.language), QString::fromLatin1(c.country));
        EXPECT_EQ(ListCashierTableLogic::filterLabel(Messages::text(QStringLiteral("accountEnRoute")), 2),
                  QString::fromUtf8(c.expected))
            << c.language << "_" << c.country;
    }
}

TEST_F(TablePanelRulesTest, TheSummaryAddsZeroForWhatIsMissingAndFollowsTheAreaTab)
{
    floorPlanShop(false);
    answerTables(panelTables());
    enterTableScreen();
    // The "all" tab: every table.
    EXPECT_EQ(logic->allCount, 6);
    // Three tables although only two carry guests and an amount: H2 counts as a table even with
    // nothing to add.
    EXPECT_EQ(logic->settleTableCount, 3);
    EXPECT_EQ(logic->settlePeopleCount, 8);
    EXPECT_EQ(logic->settleAmountTotal, 2050);
    logic->setIndex(1); // Hall: H2 has neither guests nor an amount
    EXPECT_EQ(logic->allCount, 4);
    EXPECT_EQ(logic->settleTableCount, 2);
    EXPECT_EQ(logic->settlePeopleCount, 3);
    EXPECT_EQ(logic->settleAmountTotal, 1250);
    logic->setIndex(2);
    EXPECT_EQ(logic->toClearCount, 1);
    EXPECT_EQ(logic->freeCount, 0);

    // A filter tapped again stays selected.
    logic->changeTableState(TableState::settleAccounts);
    // The second call must not act as a toggle that clears the filter.
    logic->changeTableState(TableState::settleAccounts);
    EXPECT_EQ(logic->tableState, TableState::settleAccounts);
    // The Room tab is still selected, so the filter gives R1 and not Hall's H1 and H2.
    EXPECT_EQ(namesOf(logic->getTableCodeList()), QStringList{QStringLiteral("R1")});
}

TEST_F(TablePanelRulesTest, ElapsedTimeReadsInMinutesThenHoursAndMinutes)
{
    struct Case {
        qint64 elapsedMs;
        const char *zh, *en;
    };
    const qint64 minute = 60000;
    // Minutes are cut, not rounded: 59 min 59 s reads as 59. An hour without spare minutes drops
    // the minute part, so 180 gives 3 h and 185 gives 3 h 5 min. A start slightly ahead of the
    // clock is cut towards zero, so -30 s reads as 0 and not as -1.
    for (const Case &c : {Case{59 * minute + 59000, "59分钟", "59 min"}, Case{60 * minute, "1小时", "1 h"},
                          Case{61 * minute, "1小时1分钟", "1 h 1 min"}, Case{125 * minute, "2小时5分钟", "2 h 5 min"},
                          Case{180 * minute, "3小时", "3 h"}, Case{185 * minute + 30000, "3小时5分钟", "3 h 5 min"},
                          Case{-30000, "0分钟", "0 min"}, Case{-2 * minute, "-2分钟", "-2 min"}}) {
        const qint64 start = 1'000'000'000'000;
        Messages::instance().setLocale(QStringLiteral("zh"), QStringLiteral("CN"));
        EXPECT_EQ(TableTimeNotifier::elapsedText(start + c.elapsedMs, start), QString::fromUtf8(c.zh)) << c.elapsedMs;
        Messages::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
        EXPECT_EQ(TableTimeNotifier::elapsedText(start + c.elapsedMs, start), QString::fromUtf8(c.en)) << c.elapsedMs;
    }
}

TEST_F(TablePanelRulesTest, TheClockValueMovesOnceAMinuteAndOnlyOnTheTableScreen)
{
    TableTimeNotifier &time = TableTimeNotifier::instance();
    AppGlobalTimerManager &timer = AppGlobalTimerManager::instance();
    QSignalSpy moves(&time, &TableTimeNotifier::clockValueChanged);
    // Takes the seconds off a fixed time so that base is the start of a minute: 1,700,000,000 s is
    // 20 s past one, so 20 s are subtracted. Otherwise the steps from 10 to 59 s could cross into
    // the next minute.
    const QDateTime base = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000).addSecs(-QDateTime::fromMSecsSinceEpoch(1'700'000'000'000).time().second());
    clock.setNow(base.addSecs(10));
    timer.tick();
    const qint64 first = time.clockValue();
    // The value is the full time of the tick, not the start of its minute.
    EXPECT_EQ(first, base.addSecs(10).toMSecsSinceEpoch());
    // The notifier is a singleton that may already hold a value, so later moves are counted from
    // here and not from zero.
    const int afterFirst = int(moves.size());
    // The same minute: the value stands while the ticks go on.
    for (int s = 11; s < 60; s += 7) {
        // Ticks at 11, 18, 25 and so on up to 53 s, all in the minute that began at base.
        clock.setNow(base.addSecs(s));
        timer.tick();
    }
    EXPECT_EQ(time.clockValue(), first);
    EXPECT_EQ(moves.size(), afterFirst);
    clock.setNow(base.addSecs(61));
    timer.tick();
    EXPECT_EQ(time.clockValue(), base.addSecs(61).toMSecsSinceEpoch());
    EXPECT_EQ(moves.size(), afterFirst + 1);
    // The text is measured against the clock value. The start lies 185 × 60 = 11100 s before it,
    // which is 3 hours and 5 minutes.
    EXPECT_EQ(time.text(base.addSecs(61 - 185 * 60).toMSecsSinceEpoch()), QStringLiteral("3小时5分钟"));
    // Another route in front: the tiles keep their last text.
    ui.route = QStringLiteral("/afterOrderMeal");
    // 200 s is in a later minute than 61 s, so this tick would move the value if the table screen
    // were in front.
    clock.setNow(base.addSecs(200));
    timer.tick();
    EXPECT_EQ(time.clockValue(), base.addSecs(61).toMSecsSinceEpoch());
}

TEST_F(TablePanelRulesTest, TheStandardTileFollowsTheStatus)
{
    struct Case {
        const char *status;
        bool known;
        const char *key, *colour;
        qint64 guests;
        bool timer;
    };
    // A free table shows its seats, 6, and the other statuses show the guests present, 2. The
    // timer belongs to ordering and to settle only. Status "4" is not known to the tile, so its
    // null key and colour mean there is no look to compare.
    for (const Case &c : {Case{"0", true, "", "#FFFFFF", 6, false}, Case{"1", true, "toBePlaced", "#05CDAA", 2, true},
                          Case{"2", true, "accountEnRoute", "#FF8E3D", 2, true}, Case{"3", true, "notCleaned", "#A1B4CB", 2, false},
                          Case{"4", false, nullptr, nullptr, 2, false}}) {
        TableInfo t;
        t.tableStatus = QString::fromLatin1(c.status);
        t.peopleNum = 6;
        t.peopleNowNum = 2;
        // Set for each row, so the status alone decides whether a start time appears.
        t.updateTime = 5000;
        const QVariantMap tile = standardTileFields(t);
        EXPECT_EQ(tile.value(QStringLiteral("known")).toBool(), c.known) << c.status;
        if (c.key) {
            EXPECT_EQ(tile.value(QStringLiteral("statusKey")).toString(), QString::fromLatin1(c.key)) << c.status;
            EXPECT_EQ(tile.value(QStringLiteral("colour")).toString(), QString::fromLatin1(c.colour)) << c.status;
        }
        EXPECT_EQ(tile.value(QStringLiteral("guests")).toLongLong(), c.guests) << c.status;
        // Tests for the presence of the key: a tile without a timer leaves startTime out rather
        // than sending a zero.
        EXPECT_EQ(tile.contains(QStringLiteral("startTime")), c.timer) << c.status;
    }
    // A table opened without a known start has no timer.
    TableInfo opened;
    opened.tableStatus = QStringLiteral("1");
    EXPECT_FALSE(standardTileFields(opened).contains(QStringLiteral("startTime")));
}

// The tiles tell the screen what it draws differently (a free table, one to settle, a re-opened
// order) as booleans, so that QML never compares the table's codes.
TEST_F(TablePanelRulesTest, TheTilesSayWhetherATableIsFreeToSettleOrReopened)
{
    struct Case {
        std::optional<QString> status;
        bool free, toSettle;
    };
    // The unknown code "9" and a missing status must both give false twice; neither may fall back
    // to free.
    for (const Case &c : {Case{QStringLiteral("0"), true, false}, Case{QStringLiteral("1"), false, false},
                          Case{QStringLiteral("2"), false, true}, Case{QStringLiteral("3"), false, false},
                          Case{QStringLiteral("9"), false, false}, Case{std::nullopt, false, false}}) {
        TableInfo t;
        t.tableStatus = c.status;
        const QVariantMap tile = standardTileFields(t);
        EXPECT_EQ(tile.value(QStringLiteral("free")).toBool(), c.free) << c.status.value_or(QStringLiteral("none")).toStdString();
        EXPECT_EQ(tile.value(QStringLiteral("toSettle")).toBool(), c.toSettle)
            << c.status.value_or(QStringLiteral("none")).toStdString();
    }

    floorPlanShop(false);
    answerTables(TableJson::array({areaRow("A1", "Hall",
                                           {tableRow("T1", "H1", "2", "A1", {{"reverseOrderFlag", "1"}}),
                                            tableRow("T2", "H2", "2", "A1", {{"reverseOrderFlag", "0"}}),
                                            tableRow("T3", "H3", "0", "A1")})}));
    enterTableScreen();
    // Keyed by table id, so the checks do not depend on the order of the cards.
    QHash<QString, QVariantMap> cards;
    for (const QVariant &card : logic->tableCards(0))
        cards.insert(card.toMap().value(QStringLiteral("tableId")).toString(), card.toMap());
    // Needed for the EXPECT_FALSE lines: a missing card would come back as an empty map, whose
    // booleans read as false and would pass.
    ASSERT_EQ(cards.size(), 3);
    EXPECT_TRUE(cards.value(QStringLiteral("T1")).value(QStringLiteral("reverseOrdered")).toBool());
    // A flag of "0" and a flag that was not sent, as for T3, both mean not reopened.
    EXPECT_FALSE(cards.value(QStringLiteral("T2")).value(QStringLiteral("reverseOrdered")).toBool());
    EXPECT_FALSE(cards.value(QStringLiteral("T3")).value(QStringLiteral("reverseOrdered")).toBool());
    EXPECT_TRUE(cards.value(QStringLiteral("T3")).value(QStringLiteral("free")).toBool());
    EXPECT_TRUE(cards.value(QStringLiteral("T1")).value(QStringLiteral("toSettle")).toBool());
}

TEST_F(TablePanelRulesTest, OnlyOrderTopicPushesThatAreNotLogRequestsReachTheTiles)
{
    floorPlanShop(false);
    answerTables(panelTables());
    enterTableScreen();
    // One character longer than the order topic, so the handler has to accept a topic that
    // continues it and not just an equal one.
    const QString delivered = TopicApis::orderTopic() + QLatin1Char('X');
    const TableJson toSettle = {{"tableId", "T3"}, {"areaId", "A1"}, {"tableStatus", "2"}, {"busiOrderId", "B3"}, {"peopleNowNum", 4}};

    // Differs from the accepted push by its code alone, so nothing else can be the reason for
    // ignoring it. The two ignored messages go first, because after the accepted one T3 would
    // already be at "2" and they would prove nothing.
    TableJson logRequest = toSettle;
    logRequest["code"] = "uploadLogFile";
    deliver(delivered, logRequest);
    deliver(QStringLiteral("cashier/other/55X"), toSettle);
    EXPECT_EQ(table("T3")->tableStatus, QStringLiteral("1"));
    EXPECT_EQ(logic->toSettleCount, 3);

    deliver(delivered, toSettle);
    EXPECT_EQ(table("T3")->tableStatus, QStringLiteral("2"));
    EXPECT_EQ(table("T3")->peopleNowNum, 4);
    // T3 joins T1, T2 and T5, so 3 becomes 4: the push updates the counters along with the table.
    EXPECT_EQ(logic->toSettleCount, 4);
    const QVariantList cards = logic->tableCards(0);
    const auto card = std::find_if(cards.cbegin(), cards.cend(), [](const QVariant &c) {
        return c.toMap().value(QStringLiteral("tableId")).toString() == QStringLiteral("T3");
    });
    // The iterator is dereferenced next, which must not happen at the end of the list.
    ASSERT_NE(card, cards.cend());
    EXPECT_EQ(card->toMap().value(QStringLiteral("statusKey")).toString(), QStringLiteral("accountEnRoute"));

    // Closed: the subscription is gone.
    logic->onClose();
    // A valid push on the accepted topic that would set the free table T4 to ordering if the
    // screen were still listening.
    deliver(delivered, {{"tableId", "T4"}, {"areaId", "A1"}, {"tableStatus", "1"}, {"peopleNowNum", 2}});
    EXPECT_EQ(table("T4")->tableStatus, QStringLiteral("0"));
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(TablePanelRulesTest);
