// Table pushes handed to the MQTT engine as the broker delivers them (the topic and one more
// character), and the amounts left to pay from the bill preview.
#include "table_test_fixture.h"

#include "pub/provider/table_remain_amount_notifier.h"
#include "net/mqtt/mqtt_config.h"
#include "net/mqtt/mqtt_engine.h"
#include "net/mqtt/topic_apis.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/service/cache_service.h"
#include "pub/provider/currency_symbol.h"
#include "log_capture.h"
#include "module/member/member_information_logic.h"

#include <QCoreApplication>
#include "shared_process.h"

namespace {

// These cases feed order messages into the MQTT engine and check what the table screen makes of
// them, and they check the unpaid amounts that follow from the bill preview. Each case sets the
// shop up, enters the table screen on the same five-table hall, then pushes a message or advances
// a fake clock. Results are read from the shared table rows, the state groups, the cached carts,
// the navigator's route and the requests the fake server recorded. Replies and switches must be in
// place before the screen is entered, and the request log is cleared where a case counts only what
// follows.
class PushConfigSource final : public MqttConfigSource {
public:
    QString baseUrl() const override { return QString(); }
    bool isPro() const override { return false; }
    QString cashierId() const override { return QStringLiteral("77"); }
};

// Adds to the table screen's fixture the config source for the MQTT code and helpers to push
// messages and build or read carts. The source is a member, so it lives exactly as long as one
// case.
struct TablePushSyncTest : TableScreenTest {
    PushConfigSource source;
    void SetUp() override
    {
        TableScreenTest::SetUp();
        MqttConfig::setSource(&source);
    }
    void TearDown() override
    {
        // The config holds a plain pointer to this fixture's member. It is taken back before the
        // fixture is destroyed, or the next reader would follow a dangling pointer.
        MqttConfig::setSource(nullptr);
        TableScreenTest::TearDown();
    }
    // One order-topic message as the broker delivers it; the event bus hands it on later.
    void push(const TableJson &message)
    {
        MqttEngine::routeMessage(TopicApis::orderTopic() + QLatin1Char('X'), QByteArray::fromStdString(message.dump()));
        // Two rounds, so that work posted while the first one runs is also done before the caller
        // checks anything.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    // A cart line with nothing but its name set, enough to tell lines and their order apart.
    GoodsInfo line(const char *name)
    {
        GoodsInfo g;
        g.skuName = QString::fromLatin1(name);
        return g;
    }
    // An empty list of names still gives a cart object, not null; the combine case depends on that
    // difference.
    std::shared_ptr<ShoppingCacheInfo> cart(std::initializer_list<const char *> names)
    {
        auto c = std::make_shared<ShoppingCacheInfo>();
        for (const char *n : names)
            c->goodsList << line(n);
        return c;
    }
    // A null cart and an empty one both read as an empty list here, so a case that must tell them
    // apart compares the pointer itself.
    static QStringList linesOf(const CacheService::TableCartPtr &c)
    {
        QStringList out;
        if (c)
            for (const GoodsInfo &g : c->goodsList)
                out << g.skuName.value_or(QString());
        return out;
    }
};

// One area with T3 and D1 at status "1" and T4, D2 and D5 at status "2". The last three have order
// ids, so a batch of previews asks for three amounts. Only T4 comes with an amount of its own,
// 300, and only T3 with an update time, 1000.
TableJson hallC()
{
    return TableJson::array({areaRow(
        "A1", "Hall",
        {tableRow("T3", "C3", "1", "A1", {{"peopleNowNum", 2}, {"updateTime", 1000}}),
         tableRow("T4", "C4", "2", "A1", {{"peopleNowNum", 2}, {"busiOrderId", "B4"}, {"settleAmount", 300}}),
         tableRow("D1", "D1", "1", "A1"), tableRow("D2", "D2", "2", "A1", {{"busiOrderId", "BD2"}}),
         tableRow("D5", "D5", "2", "A1", {{"busiOrderId", "BD5"}})})});
}

TEST_F(TablePushSyncTest, ASettlePushMovesTheTableAndItsAmountFollows800MsLater)
{
    floorPlanShop(false);
    remainAmountSwitch(true);
    answerTables(hallC());
    server.setReply("/shop/tessaryBusi/v1/previewOrderInfo", FakeReply::envelope("00", "ok", {{"remainUnpaidAmount", 2050}}));
    enterTableScreen();
    clock.advance(ListCashierTableLogic::settleDelayMs); // the batch after loading
    // One preview each for T4, D2 and D5. Waiting for all three keeps them out of the count taken
    // after the push.
    ASSERT_TRUE(until([&] { return server.requestsTo("/shop/tessaryBusi/v1/previewOrderInfo").size() == 3; }));
    server.clearRequests();

    push({{"tableId", "T3"}, {"areaId", "A1"}, {"tableStatus", "2"}, {"busiOrderId", "B3"}, {"peopleNowNum", 5},
          {"updateTime", 9999}});
    // The row is fetched once and kept: the later checks on its amount show that the preview's
    // answer is written into this same object.
    const TablePtr c3 = table("T3");
    EXPECT_EQ(c3->tableStatus, QStringLiteral("2"));
    EXPECT_EQ(c3->peopleNowNum, 5);
    EXPECT_EQ(c3->updateTime, 1000) << "a table to settle keeps the time its order was placed";
    EXPECT_EQ(c3->busiOrderId, QStringLiteral("B3"));
    // A status change must also move the row between the group's lists, out of the ordering one
    // and into the one to settle.
    EXPECT_TRUE(logic->stateGroups[0].toSettleList.contains(c3));
    EXPECT_FALSE(logic->stateGroups[0].orderingList.contains(c3));

    // One millisecond short of the delay nothing may be sent; the next single millisecond releases
    // the request.
    clock.advance(ListCashierTableLogic::settleDelayMs - 1);
    EXPECT_EQ(server.requestCount(), 0);
    clock.advance(1);
    ASSERT_TRUE(until([&] { return c3->settleAmount.has_value(); }));
    const TableJson body = bodyOf(QStringLiteral("/shop/tessaryBusi/v1/previewOrderInfo"));
    EXPECT_EQ(body["busiOrderId"], "B3");
    EXPECT_EQ(body["tableId"], "T3");
    EXPECT_EQ(*c3->settleAmount, 2050);
    EXPECT_EQ(CurrencySymbol::instance().getMoneyStr(c3->settleAmount), QStringLiteral("￥20.50"));
    // The total covers the pushed table as well: T4, D2 and D5 got 2050 each from the batch and T3
    // makes four, so 8200.
    EXPECT_EQ(logic->settleAmountTotal, 2050 * 4);
}

TEST_F(TablePushSyncTest, TheSwitchOffAsksForNoPreview)
{
    floorPlanShop(false);
    remainAmountSwitch(false);
    answerTables(hallC());
    enterTableScreen();
    server.clearRequests();
    push({{"tableId", "T3"}, {"areaId", "A1"}, {"tableStatus", "2"}, {"busiOrderId", "B3"}});
    // Far longer than the settle delay, so a preview that was merely postponed would show up as
    // well.
    clock.advance(5000);
    EXPECT_EQ(server.requestCount(), 0);
    // With no preview the amount from the table list stands.
    EXPECT_EQ(table("T4")->settleAmount, 300);
}

TEST_F(TablePushSyncTest, NegativeAmountsCountZeroAndAFailedPreviewKeepsTheOldAmountInTheSinglePath)
{
    floorPlanShop(false);
    remainAmountSwitch(true);
    answerTables(hallC());
    server.setReply("/shop/tessaryBusi/v1/previewOrderInfo", FakeReply::envelope("00", "ok", {{"remainUnpaidAmount", -40}}));
    enterTableScreen();
    clock.advance(ListCashierTableLogic::settleDelayMs);
    // T4 starts at 300, so reaching 0 proves that the answer of -40 was applied and raised to
    // zero.
    ASSERT_TRUE(until([&] { return table("T4")->settleAmount == 0; }));
    EXPECT_EQ(table("D5")->settleAmount, 0);

    // The single path finds the table by its order id here and by its table id further down; both
    // wait for the same delay.
    logic->singleTableCalculateSettleAmount(QStringLiteral("B4"));
    clock.advance(ListCashierTableLogic::settleDelayMs);
    // The log is not cleared in this case: three previews from the batch plus this one make four,
    // and the failing one below makes five.
    ASSERT_TRUE(until([&] { return server.requestsTo("/shop/tessaryBusi/v1/previewOrderInfo").size() == 4; }));
    QTest::qWait(50);
    EXPECT_EQ(table("T4")->settleAmount, 0);

    // A value no reply contains, so that finding it again after the failure shows the row was left
    // alone.
    table("T4")->settleAmount = 700;
    server.setReply("/shop/tessaryBusi/v1/previewOrderInfo", FakeReply::envelope("E500", "down"));
    logic->singleTableCalculateSettleAmount(std::nullopt, QStringLiteral("T4"));
    clock.advance(ListCashierTableLogic::settleDelayMs);
    ASSERT_TRUE(until([&] { return server.requestsTo("/shop/tessaryBusi/v1/previewOrderInfo").size() == 5; }));
    // The request is logged before its reply is handled. Without this pause the check would pass
    // even if the failure wiped the amount.
    QTest::qWait(50);
    EXPECT_EQ(table("T4")->settleAmount, 700);
}

TEST_F(TablePushSyncTest, ThePreviewCarriesTheMemberOfItsTable)
{
    floorPlanShop(false);
    remainAmountSwitch(true);
    answerTables(hallC());
    server.setReply("/shop/tessaryBusi/v1/previewOrderInfo", FakeReply::envelope("00", "ok", {{"remainUnpaidAmount", 100}}));
    enterTableScreen();
    ControllerRegistry::instance().put(QString::fromLatin1(MemberInformationLogic::typeName), QString(),
                                       ControllerRegistry::appOwner);
    auto *members = qobject_cast<MemberInformationLogic *>(
        ControllerRegistry::instance().find(QString::fromLatin1(MemberInformationLogic::typeName)));
    ASSERT_NE(members, nullptr);
    // Ties a member to a table. An empty phone leaves the field unset instead of storing an empty
    // string, which is the case where the member id has to stand in.
    auto attach = [&](const char *tableId, const char *tel, const char *memberId) {
        MemberInfo info;
        if (*tel)
            info.tel = QString::fromLatin1(tel);
        info.memberId = QString::fromLatin1(memberId);
        info.countryDialCode = QStringLiteral("86");
        DetailMemberEntity entity;
        entity.data = info;
        DetailInquiryEntity inquiry;
        inquiry.entity = entity;
        inquiry.useMemberFlag = QStringLiteral("1");
        members->addEntityList(inquiry, QString::fromLatin1(tableId), QStringLiteral("1"));
    };
    // Both members are attached before the clock moves, so the batch released below already finds
    // them.
    attach("T4", "13800000000", "M4");
    attach("D5", "", "M5");
    clock.advance(ListCashierTableLogic::settleDelayMs); // the batch after loading
    // Under load the batch's previews arrive one by one, and a table can be previewed twice: wait
    // until each of the three tables has one.
    std::map<std::string, TableJson> byTable;
    // Rebuilds the map from the whole log at each poll. When a table was previewed twice, its
    // later request replaces the earlier one.
    const auto readPreviews = [&] {
        byTable.clear();
        for (const CapturedRequest &r : server.requestsTo("/shop/tessaryBusi/v1/previewOrderInfo")) {
            const TableJson body = TableJson::parse(r.body.toStdString());
            byTable[body["tableId"].get<std::string>()] = body;
        }
        return byTable.contains("T4") && byTable.contains("D5") && byTable.contains("D2");
    };
    ASSERT_TRUE(until(readPreviews));
    // The expected values are JSON values rather than strings, so that a row can also expect null
    // for a table without a member.
    struct Case {
        const char *tableId;
        TableJson tel;
        TableJson dialCode;
        TableJson useMemberFlag;
        TableJson cancelCoupon;
    };
    const Case cases[] = {
        {"T4", "13800000000", "86", "1", "1"}, // the member's phone
        {"D5", "M5", "86", "1", "1"},          // no phone: the member id
        {"D2", nullptr, nullptr, nullptr, nullptr}, // no member
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tableId);
        ASSERT_TRUE(byTable.contains(c.tableId));
        const TableJson &body = byTable[c.tableId];
        EXPECT_EQ(body["tel"], c.tel);
        EXPECT_EQ(body["countryDialCode"], c.dialCode);
        EXPECT_EQ(body["useMemberFlag"], c.useMemberFlag);
        EXPECT_EQ(body["cancelCoupon"], c.cancelCoupon);
    }
}

TEST_F(TablePushSyncTest, CombineClearFreesTheSourcesAndPutsTheirLinesFirst)
{
    floorPlanShop(false);
    answerTables(hallC());
    enterTableScreen();
    CacheService &cache = CacheService::instance();
    // D1 has two lines to hand over, D2 a stored cart with none, and D5, the target, one line of
    // its own.
    cache.updateTableOrder(QStringLiteral("D1"), cart({"noodles", "tea"}));
    cache.updateTableOrder(QStringLiteral("D2"), cart({}));
    cache.updateTableOrder(QStringLiteral("D5"), cart({"rice"}));
    table("D1")->updateTime = 42;

    // The message names the target at the top and the tables merged into it in the list; it
    // carries no status, yet the sources must become free.
    push({{"code", "combineTableClear"}, {"tableId", "D5"}, {"areaId", "A1"},
          {"originTableList", TableJson::array({{{"tableId", "D1"}, {"areaId", "A1"}}, {{"tableId", "D2"}, {"areaId", "A1"}}})}});
    EXPECT_EQ(table("D1")->tableStatus, QStringLiteral("0"));
    EXPECT_EQ(table("D2")->tableStatus, QStringLiteral("0"));
    // Freeing a source leaves its update time as it was.
    EXPECT_EQ(table("D1")->updateTime, 42);
    EXPECT_EQ(namesOf(logic->stateGroups[0].freeList), (QStringList{QStringLiteral("D1"), QStringLiteral("D2")}));
    // Source lines go ahead of the target's own: noodles and tea from D1, nothing from D2, then
    // rice.
    EXPECT_EQ(linesOf(cache.getTableOrder(QStringLiteral("D5"))),
              (QStringList{QStringLiteral("noodles"), QStringLiteral("tea"), QStringLiteral("rice")}));
    EXPECT_EQ(cache.getTableOrder(QStringLiteral("D1")), nullptr);
    EXPECT_NE(cache.getTableOrder(QStringLiteral("D2")), nullptr) << "an empty stored cart stays";
    ASSERT_EQ(toasts.messages().size(), 1);
    EXPECT_EQ(toasts.messages().first(), QStringLiteral("D1、D2 已在其他收银机并入 D5"));
}

TEST_F(TablePushSyncTest, ATableFinishedElsewhereTakesTheCashierBackToTheTables)
{
    floorPlanShop(false);
    answerTables(hallC());
    enterTableScreen();
    // The screen's current table has to be the one the push is about, since a push for another
    // table leaves the route alone.
    logic->curTable = table("T4");
    AppNavigator::instance().push(QStringLiteral("/afterAccountCashier"));
    ASSERT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/afterAccountCashier"));
    push({{"tableId", "T4"}, {"areaId", "A1"}, {"tableStatus", "0"}, {"busiOrderId", "B4"}});
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/table"));
    EXPECT_EQ(toasts.messages(), QStringList{QStringLiteral("该桌台已在其他设备结账或清台")});
    // The order id ends as an empty string, not as an unset value, whereas the amount is really
    // unset.
    EXPECT_EQ(table("T4")->busiOrderId, QString());
    EXPECT_FALSE(table("T4")->settleAmount.has_value());

    // A push about another table, or an ordering status, changes no route.
    AppNavigator::instance().push(QStringLiteral("/afterAccountCashier"));
    push({{"tableId", "T3"}, {"areaId", "A1"}, {"tableStatus", "0"}});
    push({{"tableId", "T4"}, {"areaId", "A1"}, {"tableStatus", "1"}});
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/afterAccountCashier"));
}

TEST_F(TablePushSyncTest, AnAutoCancelledTableOnItsOrderingPageAsksThenReloads)
{
    floorPlanShop(false);
    answerTables(hallC());
    enterTableScreen();
    // Opens the ordering page for T3, the state in which the cancellation asks first.
    logic->toOrder(table("T3"));
    ASSERT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/afterOrderMeal"));
    server.clearRequests();
    push({{"syncType", "14"}, {"tableId", "T3"}, {"areaId", "A1"}, {"tableStatus", "0"}});
    // The notice waits; nothing of the message is applied.
    EXPECT_EQ(table("T3")->tableStatus, QStringLiteral("1"));
    const NavEntry &notice = AppNavigator::instance().stack().last();
    ASSERT_TRUE(notice.dialog);
    // The reload answers with the same data, so it is recognised by a new row object: the pointers
    // are compared, not the contents.
    const TablePtr before = table("T3");
    // Closing the notice is what starts the reload and the way back to the tables.
    AppNavigator::instance().closeDialog(notice.id);
    ASSERT_TRUE(until([&] { return server.requestsTo("shop/tessaryBusi/v1/listCashierTable").size() == 1; }));
    ASSERT_TRUE(until([&] { return table("T3") && table("T3") != before; })) << "the tables are read again";
    EXPECT_EQ(AppNavigator::instance().currentRoute(), QStringLiteral("/table"));
    EXPECT_EQ(server.requestsTo("/shop/tessaryBusi/v1/previewOrderInfo").size(), 0);
}

TEST_F(TablePushSyncTest, ACombineUpdateMovesTheTargetWithoutTouchingItsOrder)
{
    floorPlanShop(false);
    answerTables(hallC());
    enterTableScreen();
    push({{"code", "combineTableUpdate"}, {"tableId", "T3"}, {"areaId", "A1"}, {"tableStatus", "2"},
          {"busiOrderId", "NEW"}, {"peopleNowNum", 7}, {"updateTime", 777}});
    EXPECT_EQ(table("T3")->tableStatus, QStringLiteral("2"));
    EXPECT_EQ(table("T3")->peopleNowNum, 7);
    // Unlike a plain push to status "2", which keeps the old time, a combine update takes over the
    // time it carries: 1000 becomes 777.
    EXPECT_EQ(table("T3")->updateTime, 777);
    // T3 had no order id and must not pick up "NEW" from this message.
    EXPECT_FALSE(table("T3")->busiOrderId.has_value());
    // A plain message without a status changes only the order id.
    push({{"tableId", "D1"}, {"areaId", "A1"}, {"busiOrderId", "BD1"}});
    EXPECT_EQ(table("D1")->busiOrderId, QStringLiteral("BD1"));
    EXPECT_EQ(table("D1")->tableStatus, QStringLiteral("1"));
}

} // namespace

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(TablePushSyncTest);
