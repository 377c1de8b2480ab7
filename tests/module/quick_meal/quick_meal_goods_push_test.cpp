// Goods pushes reaching the fast-food goods browser: handed to the program's MQTT engine as the
// cloud broker delivers them (goods topic plus one character), routed by the start-up wiring while
// the browser is shown, against the fake merchant server.
#include "quick_meal_goods_fixture.h"

#include "net/mqtt/mqtt_engine.h"
#include "net/mqtt/topic_apis.h"
#include "module/config/goods_util.h"
#include "pub/service/goods_stock_events.h"

using namespace quickmeal;
using goodsbrowser::bySkuOrSpuPath;

namespace {

// The soup group g2 also lists n1, so the "all" list holds it twice: four copies in the three
// lists that a change has to reach. n2 is only in g1, and s1 comes second in g2, after n1.
json pushShop()
{
    return json::array(
        {groupJson("g1", "Noodles", "1", json::array({goodsJson("n1", "Beef noodles", 7), goodsJson("n2", "Plain")})),
         groupJson("g2", "Soup", "1", json::array({goodsJson("n1", "Beef noodles", 7), goodsJson("s1", "Soup")}))});
}

// One entry of the server's answer about pushed ids. The goodsSpu key is left out altogether when
// no goods is given, as in the sell-out and removal rows below, which carry only a status and an
// id.
json row(const char *status, const char *spuId, std::optional<json> goods = std::nullopt, json tags = json::array())
{
    json r{{"currentStatus", status}, {"spuId", spuId}, {"tagAndGroupIdList", std::move(tags)}};
    if (goods)
        r["goodsSpu"] = *goods;
    return r;
}

// Every test starts with an open browser, filled badges and a reload counter at zero. Work runs on
// the fixture's clock, so a test calls runRecount() before it reads badges that a push has
// changed.
class QuickMealGoodsPushTest : public QuickMealGoodsTest {
protected:
    void SetUp() override
    {
        QuickMealGoodsTest::SetUp();
        QuickMealMainUtils::installGoodsRouting();
        // The goods are cached before the browser loads. Tests below expect no server request at
        // all, and that count includes this set-up.
        cacheGroups(pushShop());
        browser = std::make_unique<QuickMealGoodsBrowserState>();
        browser->load();
        EventBusUtil::listen<RefreshGoodsListNext>([this](const RefreshGoodsListNext &) { ++reloads; }, &context);
        // An event without an id is noted as an empty string, so it would still show up in the
        // list a test compares.
        EventBusUtil::listen<RefreshSpuGoodsStockNum>(
            [this](const RefreshSpuGoodsStockNum &e) { stockEvents << e.spuId.value_or(QString()); }, &context);
        // The cart holds 2 of n1 (from g1) and 1 of s1.
        quickCart.line("n1", "g1", 2);
        quickCart.line("s1", "g2", 1);
        QuickMealMainUtils::refreshGoodsListNext();
        runRecount();
        // The refresh above belongs to the set-up. Without this reset the tests would count it as
        // a reload caused by their push.
        reloads = 0;
    }
    void TearDown() override
    {
        // The browser goes first, while the fixture it works on is still standing.
        browser.reset();
        QuickMealGoodsTest::TearDown();
    }
    // Returns once the work at hand has settled. A push that has to ask the server can need more
    // rounds, so its test keeps settling until the reload is seen.
    void deliver(const json &message)
    {
        MqttEngine::routeMessage(TopicApis::goodsTopic() + QStringLiteral("1"), QByteArray::fromStdString(message.dump()));
        settle();
    }
    // Tab counts of the browser: All, g1, g2.
    QList<int> tabCounts() const
    {
        QList<int> out;
        for (const auto &tab : browser->tabs())
            out << tab->badgeCount();
        return out;
    }

    std::unique_ptr<QuickMealGoodsBrowserState> browser;
    QObject context;
    int reloads = 0;
    QStringList stockEvents;
};

} // namespace

TEST_F(QuickMealGoodsPushTest, aDetailsOnlyPushDropsTheDetailsAndFiresNothing)
{
    // The cached details also bring in SKU k1, so the test can see that dropping them empties the
    // lookup by SKU as well as the one by goods id.
    cacheService().addGoodsDetailByMap(QStringLiteral("n1"), *GoodsSpuEntityDetail::fromJson(json{
                                                                 {"spuId", "n1"}, {"skuList", json::array({{{"skuId", "k1"}}})}}));
    const int revision = QuickMealGoodsNotifier::instance().revision();
    // The message carries the details flag and a stock of 0 for n1 together. The flag wins: the
    // stock list is not applied and the cached stock stays at 7.
    deliver(json{{"onlyModifyDetail", "1"}, {"spuIdList", {"n1"}},
                 {"spuStockList", json::array({{{"spuId", "n1"}, {"stockNum", 0}}})}});
    // One more round, so that a late event would be caught by the checks that nothing fired.
    settle();
    EXPECT_EQ(cacheService().queryGoodsDetailByMap(QStringLiteral("n1")), nullptr);
    EXPECT_EQ(cacheService().getSkuInfoBySkuId(QStringLiteral("k1")), nullptr);
    EXPECT_EQ(QuickMealGoodsNotifier::instance().revision(), revision);
    EXPECT_EQ(reloads, 0);
    EXPECT_TRUE(stockEvents.isEmpty());
    EXPECT_EQ(ListGoodsSpuController::cachedStock(*cacheService().getSpuInfo(QStringLiteral("n1"))), 7);
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(QuickMealGoodsPushTest, aStockListUpdatesTheCacheAndTheBadgesFollowTheCart)
{
    // "All" is 2 + 1 = 3. g2 lists n1 too, but its two pieces were taken from g1, so g2 counts
    // only s1 and shows 1.
    EXPECT_EQ(tabCounts(), (QList<int>{3, 2, 1}));
    deliver(json{{"spuIdList", json::array()},
                 {"spuStockList", json::array({{{"spuId", "n1"}, {"stockNum", 0}}, {{"spuId", "s1"}, {"stockNum", 4.5}}})}});
    EXPECT_EQ(server.requestCount(), 0);
    // One event for each row, in the order of the list, while the whole push causes a single
    // reload.
    EXPECT_EQ(stockEvents, (QStringList{QStringLiteral("n1"), QStringLiteral("s1")}));
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(ListGoodsSpuController::isCardSoldOut(*cacheService().getSpuInfo(QStringLiteral("n1"))));
    // The pushed 4.5 is cut to 4 for a tap.
    EXPECT_EQ(QuickMealGoodsBrowserState::tapStock(*cacheService().getSpuInfo(QStringLiteral("s1"))), 4);
    // A recount that added to the old badges would end at 6, 4 and 2.
    runRecount();
    EXPECT_EQ(tabCounts(), (QList<int>{3, 2, 1})) << "the counts are the cart's again, not doubled";
    EXPECT_EQ(countOf(1, "n1"), 2);

    // Two pushes in a row, the second while the first recount runs: still the cart's counts.
    deliver(json{{"spuStockList", json::array({{{"spuId", "n2"}, {"stockNum", 1}}})}});
    // One step starts the recount without finishing it, so the next push meets half-counted
    // badges.
    clock.advance(UpdateGoodsSpuTotalItemNotifier::stepMs);
    settle();
    deliver(json{{"spuStockList", json::array({{{"spuId", "n2"}, {"stockNum", 2}}})}});
    runRecount();
    EXPECT_EQ(tabCounts(), (QList<int>{3, 2, 1}));
    EXPECT_EQ(countOf(0, "n1"), 2);
    EXPECT_EQ(countOf(2, "s1"), 1);

    // An empty stock list and no ids: only the reload.
    reloads = 0;
    deliver(json{{"spuIdList", json::array()}, {"spuStockList", json::array()}});
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(QuickMealGoodsPushTest, rowsReplaceSellOutAndRemoveInBothGroupsAndInAll)
{
    json fresh = goodsJson("n1", "Beef noodles XL", 9, json{{"groupId", "server"}, {"tagAndGroupIdList", {"g1", "g2"}}});
    // The reply has to be in place before the push, because handling the ids already sends the
    // request.
    server.setReply(bySkuOrSpuPath,
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                        json{{"rows", json::array({row("1", "n1", fresh), row("5", "s1", std::nullopt, {"g2"}),
                                                                   row("9", "n2")})}}));
    deliver(json{{"spuIdList", {"n1", "s1", "n2"}}});
    // The reload comes only after the server's answer is worked in, so reaching 1 also means that
    // the rows are in the cache.
    ASSERT_TRUE(until([&] {
        settle();
        return reloads == 1;
    }));
    const json body = json::parse(server.requestsTo(bySkuOrSpuPath).at(0).bodyText().toStdString());
    EXPECT_EQ(body["spuIdList"], json({"n1", "s1", "n2"}));
    // The key is sent with a null value. A lookup on a const json object needs the key to exist,
    // so a body without it would break this line.
    EXPECT_TRUE(body["skuIdList"].is_null());

    // Row "1": the new record in g1, g2 and both places of "all".
    int replaced = 0;
    for (int g = 0; g < 3; ++g)
        for (const auto &goods : *groups().at(g)->spuList)
            if (goods->spuId == QStringLiteral("n1")) {
                EXPECT_EQ(goods->spuName, QStringLiteral("Beef noodles XL")) << g;
                EXPECT_EQ(goods->groupId, QStringLiteral("server")) << "the old record had none";
                ++replaced;
            }
    // One copy in g1, one in g2 and two in "all".
    EXPECT_EQ(replaced, 4);
    // The lookup by id is checked apart from the group lists, since both have to hold the new
    // record.
    EXPECT_EQ(cacheService().getSpuInfo(QStringLiteral("n1"))->spuName, QStringLiteral("Beef noodles XL"));
    // Row "5": sold out in g2 and in "all", and in the cache.
    EXPECT_TRUE(GoodsUtil::isSellOut(groups().at(2)->spuList->at(1)->latestStockNum));
    EXPECT_TRUE(ListGoodsSpuController::isCardSoldOut(*cacheService().getSpuInfo(QStringLiteral("s1"))));
    // Another status: gone from g1 and "all".
    EXPECT_EQ(goodsIds(1), QStringList{QStringLiteral("n1")});
    EXPECT_FALSE(goodsIds(0).contains(QStringLiteral("n2")));

    // The recount after the reload gives the replaced goods the cart's count again.
    runRecount();
    EXPECT_EQ(countOf(1, "n1"), 2);
}

TEST_F(QuickMealGoodsPushTest, pushesAreLeftAloneWhileTheFastFoodScreenIsClosed)
{
    browser.reset();
    // Were the screen still open, the checks below would say nothing about a closed one, so the
    // test stops here.
    ASSERT_FALSE(QuickMealMainUtils::isScreenOpen());
    deliver(json{{"spuStockList", json::array({{{"spuId", "n1"}, {"stockNum", 1}}})}});
    EXPECT_EQ(reloads, 0);
    // Still 7 and not the pushed 1: the message itself is dropped, not just the reload.
    EXPECT_EQ(ListGoodsSpuController::cachedStock(*cacheService().getSpuInfo(QStringLiteral("n1"))), 7);
}
