// A table's roads through the program's root view and wiring, against the fake merchant server and
// the fake clock: a table opened with its guests, ordered for and paid in cash keeps its guests on
// its tile until it is cleared, whatever the server's pushes then say; and every road that opens a
// table's ordering page asks the table's shop detail once, whatever the detail's answer holds.
#include "ordering_flow_fixture.h"

#include "module/after_account/after_account_cashier_logic.h"
#include "module/after_payment_home/order_meal/after_shopping_trolley_logic.h"
#include "module/after_payment_home/table/table_search_logic.h"
#include "net/mqtt/mqtt_engine.h"
#include "net/mqtt/topic_apis.h"
#include "pub/ext/money_unit.h"
#include "pub/widget/dialog/toast_overlay.h"
#include "utils/common_utils.h"
#include "post_order_paths.h"

#include <QPointer>

namespace {

const QString roadShopDetailPath = QStringLiteral("shop/shopManage/v1/shopDetailByTableId");
const QString roadOpenPath = QStringLiteral("shop/tessaryBusi/v1/openTableV2");
const QString roadPlacePath = QStringLiteral("shop/tessaryBusi/v1/placeOrder");

struct TableRoadsFlowTest : WaiterRoadTest {
    void SetUp() override
    {
        WaiterRoadTest::SetUp();
        grant({"tableOpen", "orderCreate", "orderAddGoods", "orderAddNewGoods", "finishOrder"});
        // Amounts are typed in yuan.
        MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
        floorPlanShop(false);
        server.setDefaultReply(FakeReply::envelope("00", "ok"));
        server.setReply(roadOpenPath, FakeReply::envelope("00", "ok", {{"busiOrderId", "B6"}}));
        server.setReply(roadShopDetailPath, FakeReply::envelope("00", "ok", {{"detail", TableJson::object()}}));
        server.setReply(roadPlacePath, FakeReply::envelope("00", "ok", {{"busiOrderId", "B6"}}));
        serveGoods();
    }
    void TearDown() override
    {
        MoneyUnit::setAutoMoneyUnitProvider({});
        WaiterRoadTest::TearDown();
    }
    // A message of the order topic, as the broker hands it over.
    void push(const TableJson &message)
    {
        MqttEngine::routeMessage(TopicApis::orderTopic() + QLatin1Char('X'), QByteArray::fromStdString(message.dump()));
        settle();
    }
    static GoodsInfo line(const char *spuId, qint64 price)
    {
        GoodsInfo g;
        g.spuId = QString::fromLatin1(spuId);
        g.skuId = QStringLiteral("sku-") + QString::fromLatin1(spuId);
        g.skuName = QString::fromLatin1(spuId);
        g.price = price;
        g.num = 1;
        g.spuType = QStringLiteral("0");
        return g;
    }
    QString guestsOn(const char *card) const { return textIn(QStringLiteral("tableCard_") + QString::fromLatin1(card), "tableCardGuests"); }
    QString statusOn(const char *card) const { return textIn(QStringLiteral("tableCard_") + QString::fromLatin1(card), "tableCardStatus"); }
    // The free table tapped, the guests typed on the opening panel's keypad and confirmed: the
    // ordering page, once it holds the table's state.
    void openWithGuests(const char *card, const char *guests)
    {
        ASSERT_TRUE(tap(QStringLiteral("tableCard_") + QString::fromLatin1(card)));
        settle();
        ASSERT_TRUE(onScreen(QStringLiteral("tableOpenMain")));
        for (const char *key = guests; *key; ++key)
            ASSERT_TRUE(tap(QStringLiteral("tableOpenKey") + QLatin1Char(*key)));
        ASSERT_TRUE(tap(QStringLiteral("tableOpenConfirm")));
        ordering();
    }
    // The ordering page has passed its service-fee step.
    void ordering()
    {
        ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/afterOrderMeal"); }));
        ASSERT_TRUE(until([] { return AfterShoppingTrolleyLogic::to() && AfterShoppingTrolleyLogic::to()->tableStatus; }));
        settle();
    }
};

} // namespace

// Opened for three, ordered for, paid in cash and finished: the tile says "3人" at every step until
// the table is cleared, with the server's pushes of each step (which carry no guest count once
// the order is finished).
TEST_F(TableRoadsFlowTest, aTablesTileKeepsItsGuestsFromOpeningUntilItIsCleared)
{
    answerTables(TableJson::array({areaRow("A1", "大厅", {tableRow("T6", "A06", "0", "A1", {{"peopleNum", 6}})})}));
    const TableJson bill = {{"busiOrderId", "B6"},
                            {"goodsList", TableJson::array({{{"itemId", "i-1"}, {"skuName", "bowl-rice"}, {"price", 3800},
                                                             {"num", 1}, {"spuType", "0"}}})},
                            {"totalGoodsAmount", 3800}, {"goodsAmount", 3800}, {"totalAmount", 3800}};
    server.setReply(previewPath, FakeReply::envelope("00", "ok", bill));
    server.setReply(listPath, FakeReply::envelope("00", "ok", {{"payList", TableJson::array()}}));
    const TableJson paid = {{"amount", 3800}, {"payId", "P1"}, {"orderPayId", "O-P1"}, {"payType", "1"},
                            {"payStatus", "2"}, {"busiOrderId", "B6"}, {"paymentName", "现金"}};
    language("zh", "CN");
    loadRoot();
    enterTableScreen();
    settle();

    openWithGuests("A06", "3");
    push({{"tableId", "T6"}, {"areaId", "A1"}, {"tableStatus", "1"}, {"busiOrderId", "B6"}, {"peopleNowNum", 3}});
    AfterShoppingTrolleyLogic::to()->addGoodsList(line("bowl-rice", 3800));
    settle();
    ASSERT_TRUE(tap(QStringLiteral("trolleyPlaceOrder")));
    // The tap's debounce runs out; then the order's reply leads back.
    clock.advance(CommonUtils::debounceMs);
    ASSERT_TRUE(until([&] { return AppNavigator::instance().currentRoute() == QStringLiteral("/table"); }, 30000));
    push({{"tableId", "T6"}, {"areaId", "A1"}, {"tableStatus", "2"}, {"busiOrderId", "B6"}, {"peopleNowNum", 3}});
    EXPECT_EQ(statusOn("A06"), QStringLiteral("待结账"));
    EXPECT_EQ(guestsOn("A06"), QStringLiteral("3人"));

    // Cash covering the bill finishes the order.
    ASSERT_TRUE(tap(QStringLiteral("tableCard_A06")));
    ASSERT_TRUE(until([&] { return !server.requestsTo(listPath).isEmpty(); }));
    settle();
    server.setReply(payPath, FakeReply::envelope("00", "ok", {{"payResponse", paid}}));
    server.setReply(listPath, FakeReply::envelope("00", "ok", {{"payList", TableJson::array({paid})}}));
    QQuickItem *cash = payTile(QStringLiteral("现金"));
    ASSERT_TRUE(cash);
    ASSERT_TRUE(harness->click(cash));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("payOrderCrashConfirm")) != nullptr; }));
    settle();
    ASSERT_TRUE(tap(QStringLiteral("payOrderCrashClear")));
    for (const char *key : {"3", "8"})
        ASSERT_TRUE(tap(QStringLiteral("payOrderCrashKey_") + QString::fromLatin1(key)));
    ASSERT_TRUE(tap(QStringLiteral("payOrderCrashConfirm")));
    // The payment's and the finish's replies lead back, in their own time.
    ASSERT_TRUE(until([&] { return AppNavigator::instance().currentRoute() == QStringLiteral("/table"); }, 30000));
    settle();
    EXPECT_EQ(server.requestsTo(finishPostOrderPath).size(), 1);
    EXPECT_EQ(statusOn("A06"), QStringLiteral("待清台"));
    EXPECT_EQ(guestsOn("A06"), QStringLiteral("3人")) << "as the checkout leaves it";
    // The finished order's push names no guests.
    push({{"tableId", "T6"}, {"areaId", "A1"}, {"tableStatus", "3"}, {"busiOrderId", "B6"}, {"peopleNowNum", 0}});
    push({{"tableId", "T6"}, {"areaId", "A1"}, {"tableStatus", "3"}});
    EXPECT_EQ(statusOn("A06"), QStringLiteral("待清台"));
    EXPECT_EQ(guestsOn("A06"), QStringLiteral("3人")) << "as the pushes leave it";
    noWarnings();
}

// Every road that opens a table's ordering page asks the shop detail of the table once: a free
// table through the opening panel, a table already open (its detail asked when it opened, or not
// yet when another register opened it), a table found by the search.
TEST_F(TableRoadsFlowTest, everyRoadThatOpensATableAsksItsShopDetailOnce)
{
    answerTables(TableJson::array({areaRow("A1", "大厅",
                                           {tableRow("T6", "A06", "0", "A1", {{"peopleNum", 6}}),
                                            tableRow("T7", "A07", "1", "A1", {{"busiOrderId", "B7"}, {"peopleNowNum", 2}}),
                                            tableRow("T8", "A08", "0", "A1", {{"peopleNum", 4}})})}));
    language("zh", "CN");
    loadRoot();
    enterTableScreen();
    settle();
    const auto asked = [&](const char *tableId) {
        int n = 0;
        for (const auto &request : server.requestsTo(roadShopDetailPath))
            if (TableJson::parse(request.body.toStdString())["tableId"] == tableId)
                ++n;
        return n;
    };
    const auto backToTables = [&] {
        AppNavigator::instance().pop();
        EXPECT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/table"); }));
        settle();
    };

    // A free table through the opening panel.
    openWithGuests("A06", "3");
    EXPECT_EQ(asked("T6"), 1) << "a free table opened";
    backToTables();
    // The same table, open now: its detail is known.
    ASSERT_TRUE(tap(QStringLiteral("tableCard_A06")));
    ordering();
    EXPECT_EQ(asked("T6"), 1) << "the table opened before";
    backToTables();
    // A table another register opened: asked once, and not again.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(tap(QStringLiteral("tableCard_A07")));
        ordering();
        EXPECT_EQ(asked("T7"), 1) << "a table open on another register, round " << round;
        backToTables();
    }
    // A free table found by the search and opened from its result.
    ASSERT_TRUE(tap(QStringLiteral("tableSearchHint")));
    settle();
    QQuickItem *field = onScreen(QStringLiteral("productSearchField"));
    ASSERT_TRUE(field);
    ASSERT_TRUE(harness->typeText(field, QStringLiteral("A08")));
    clock.advance(TableSearchBoxLogic::debounceMs);
    settle();
    QQuickItem *results = onScreen(QStringLiteral("tableSearchOverlay"));
    ASSERT_TRUE(results);
    QQuickItem *found = harness->findIn(results, QStringLiteral("tableCard_A08"));
    ASSERT_TRUE(found);
    ASSERT_TRUE(harness->click(found));
    settle();
    ASSERT_TRUE(onScreen(QStringLiteral("tableOpenMain")));
    ASSERT_TRUE(tap(QStringLiteral("tableOpenConfirm")));
    ordering();
    EXPECT_EQ(asked("T8"), 1) << "a free table opened from the search";
    EXPECT_EQ(server.requestsTo(roadShopDetailPath).size(), 3) << "no other table asked";
    noWarnings();
}



// A table opened through the opening panel asks its shop detail once also when the answer holds
// no detail (a table without service fees or dishes to order): an answer is no failure, so the
// ordering page does not ask again and no failure is told.
TEST_F(TableRoadsFlowTest, aTableOpenedThroughThePanelAsksItsShopDetailOnceWhateverTheAnswerHolds)
{
    answerTables(TableJson::array({areaRow("A1", "大厅",
                                           {tableRow("T6", "A06", "0", "A1", {{"peopleNum", 6}}),
                                            tableRow("T7", "A07", "0", "A1", {{"peopleNum", 4}}),
                                            tableRow("T8", "A08", "0", "A1", {{"peopleNum", 4}})})}));
    struct Case {
        const char *card;
        const char *tableId;
        TableJson answer;
    };
    const Case cases[] = {
        {"A06", "T6", TableJson::object()},
        {"A07", "T7", {{"detail", nullptr}}},
        {"A08", "T8", {{"detail", {{"serviceFeeVoList", nullptr}, {"mustEatVoList", nullptr}}}}},
    };
    language("en", "US");
    loadRoot();
    enterTableScreen();
    settle();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.card);
        server.setReply(roadShopDetailPath, FakeReply::envelope("00", "ok", c.answer));
        ToastOverlay::instance().dismiss();
        openWithGuests(c.card, "2");
        ASSERT_FALSE(HasFatalFailure());
        int asked = 0;
        for (const auto &request : server.requestsTo(roadShopDetailPath))
            if (TableJson::parse(request.body.toStdString())["tableId"] == c.tableId)
                ++asked;
        EXPECT_EQ(asked, 1) << "one shop detail an opening";
        EXPECT_FALSE(ToastOverlay::instance().visible()
                     && ToastOverlay::instance().text() == Messages::text("failedToAddTheOpeningPoint"))
            << "an answer is no failure";
        AppNavigator::instance().pop();
        ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/table"); }));
        settle();
    }
    noWarnings();
}
