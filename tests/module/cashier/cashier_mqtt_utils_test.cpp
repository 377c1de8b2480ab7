// Goods pushes and cart badge events on the event bus, routed as a home screen routes them, against
// the fake merchant server.
#include "goods_browser_fixture.h"

#include "net/mqtt/mqtt_entity.h"
#include "net/mqtt/topic_apis.h"
#include "pub/service/goods_stock_events.h"
#include "shared_process.h"

using namespace goodsbrowser;

namespace {

json mqttShop()
{
    return json::array(
        {groupJson("g1", "Noodles", "1", json::array({goodsJson("n1", "Beef noodles", 7), goodsJson("n2", "Plain")})),
         groupJson("g2", "Soup", "1", json::array({goodsJson("n1", "Beef noodles", 7), goodsJson("s1", "Soup")}))});
}

MqttGoodsContent content(const json &j) { return MqttGoodsContent::read(j); }

class PushTest : public GoodsBrowserTest {
protected:
    void SetUp() override
    {
        GoodsBrowserTest::SetUp();
        cacheGroups(mqttShop());
        controller = open();
        CashierMqttUtils::routeBusEvents(&home);
        reloads = EventBusUtil::listen<RefreshGoodsListNext>([this](const RefreshGoodsListNext &) { ++reloadCount; },
                                                             &home);
        spuEvents = EventBusUtil::listen<RefreshSpuGoodsStockNum>(
            [this](const RefreshSpuGoodsStockNum &e) { stockEvents << e.spuId.value_or(QString()); }, &home);
    }
    // The goods topic as the home screen sees it.
    void push(const json &message)
    {
        EventBusUtil::fire(MqttEntity(TopicApis::goodsTopic(), content(message)));
        settle();
    }
    void badge(int num, bool raise, const char *spuId, const char *groupId)
    {
        EventBusUtil::fire(TabBarBadgeEvent(false, num, raise, QString::fromLatin1(spuId), QString::fromLatin1(groupId)));
        settle();
    }
    qint64 badgeOf(int group, int goods) const
    {
        return controller->goodsGroups().at(group)->spuList->at(goods)->badgeNum.value_or(0);
    }
    // The cart of the ordering page posts its lines' counts.
    void cartPostsItsLines()
    {
        badge(2, true, "n1", "g1");
        badge(1, true, "s1", "g2");
    }

    QObject home;
    ListGoodsSpuController *controller = nullptr;
    EventSubscription reloads;
    EventSubscription spuEvents;
    int reloadCount = 0;
    QStringList stockEvents;
};

json row(const char *status, const char *spuId, std::optional<json> goods = std::nullopt,
         json tags = json::array())
{
    json r{{"currentStatus", status}, {"spuId", spuId}, {"tagAndGroupIdList", std::move(tags)}};
    if (goods)
        r["goodsSpu"] = *goods;
    return r;
}

} // namespace

TEST_F(PushTest, cartCountsRiseFallAndNeverGoBelowZero)
{
    cartPostsItsLines();
    // Tabs: All, g1, g2. The "all" tab counts every change; the named group's first tab and its
    // first record of the goods take it.
    EXPECT_EQ(badges(*controller), (QList<int>{3, 2, 1}));
    EXPECT_EQ(badgeOf(1, 0), 2);

    badge(5, false, "n1", "g1");
    EXPECT_EQ(badges(*controller), (QList<int>{0, 0, 1}));
    EXPECT_EQ(badgeOf(1, 0), 0);

    // A negative count with the raise flag would lower below 0: it stops at 0.
    badge(-4, true, "s1", "g2");
    EXPECT_EQ(badges(*controller), (QList<int>{0, 0, 0}));
    EXPECT_EQ(badgeOf(2, 1), 0);

    // Goods that is not in the named group: only the "all" tab moves.
    badge(1, true, "n2", "g2");
    EXPECT_EQ(badges(*controller), (QList<int>{1, 0, 0}));

    cartPostsItsLines();
    EventBusUtil::fire(TabBarBadgeEvent::clearAll());
    settle();
    EXPECT_EQ(badges(*controller), (QList<int>{0, 0, 0}));
    for (int g = 0; g < 3; ++g)
        for (int i = 0; i < controller->goodsGroups().at(g)->spuList->size(); ++i)
            EXPECT_EQ(badgeOf(g, i), 0) << g << "/" << i;
}

TEST_F(PushTest, onlyDetailsChangedDropsTheDetailsAndNothingElse)
{
    cacheService().addGoodsDetailByMap(QStringLiteral("n1"), *GoodsSpuEntityDetail::fromJson(json{
                                                                 {"spuId", "n1"}, {"skuList", json::array({{{"skuId", "k1"}}})}}));
    cartPostsItsLines();
    const int revision = controller->revision();
    push(json{{"onlyModifyDetail", "1"}, {"spuIdList", {"n1"}}, {"spuStockList", json::array({{{"spuId", "n1"}, {"stockNum", 0}}})}});
    EXPECT_EQ(cacheService().queryGoodsDetailByMap(QStringLiteral("n1")), nullptr);
    EXPECT_EQ(cacheService().getSkuInfoBySkuId(QStringLiteral("k1")), nullptr);
    EXPECT_EQ(controller->revision(), revision);
    EXPECT_EQ(badges(*controller), (QList<int>{3, 2, 1}));
    EXPECT_EQ(reloadCount, 0);
    EXPECT_TRUE(stockEvents.isEmpty());
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(PushTest, aStockListUpdatesTheCacheClearsTheBadgesAndTheCartRestoresThem)
{
    cartPostsItsLines();
    push(json{{"spuIdList", json::array()}, {"spuStockList", json::array({{{"spuId", "n1"}, {"stockNum", 3}}})}});
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(stockEvents, QStringList{"n1"});
    EXPECT_EQ(reloadCount, 1);
    EXPECT_EQ(ListGoodsSpuController::cachedStock(*cacheService().getSpuInfo(QStringLiteral("n1"))), 3);
    // The reload rebuilt the groups from the cache, counts cleared.
    EXPECT_EQ(badges(*controller), (QList<int>{0, 0, 0}));
    EXPECT_EQ(badgeOf(1, 0), 0);

    cartPostsItsLines();
    EXPECT_EQ(badges(*controller), (QList<int>{3, 2, 1}));
    EXPECT_EQ(badgeOf(1, 0), 2);
}

TEST_F(PushTest, goodsStatesReplaceSellOutAndDeleteInEveryGroupAndInAll)
{
    json fresh = goodsJson("n1", "Beef noodles XL", 9, json{{"groupId", "server"}, {"tagAndGroupIdList", {"g1", "g2"}}});
    server.setReply(bySkuOrSpuPath,
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                        json{{"rows", json::array({row("1", "n1", fresh), row("5", "n2", std::nullopt, {"g1"}),
                                                                    row("9", "s1")})}}));
    server.setReply(queryGoodsSpuPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                           json{{"detail", {{"spuId", "n1"}, {"skuList", json::array({{{"skuId", "k9"}}})}}}}));
    cartPostsItsLines();
    push(json{{"spuIdList", {"n1", "n2", "s1"}}});
    ASSERT_TRUE(until([&] { return cacheService().getSkuInfoBySkuId(QStringLiteral("k9")) != nullptr; }));
    settle();

    const json body = json::parse(server.requestsTo(bySkuOrSpuPath).at(0).bodyText().toStdString());
    EXPECT_EQ(body["spuIdList"], json({"n1", "n2", "s1"}));

    // Replaced in g1, g2 and "all", keeping the shown group id; no cart count on the new record.
    for (int g : {0, 1, 2}) {
        const auto &list = *controller->goodsGroups().at(g)->spuList;
        const auto it = std::find_if(list.begin(), list.end(), [](const auto &s) { return s->spuId == QStringLiteral("n1"); });
        ASSERT_NE(it, list.end()) << g;
        EXPECT_EQ((*it)->spuName, QStringLiteral("Beef noodles XL")) << g;
        EXPECT_EQ((*it)->groupId, QStringLiteral("server")) << "the old record had no group id";
    }
    EXPECT_EQ(cacheService().getSpuInfo(QStringLiteral("n1"))->spuName, QStringLiteral("Beef noodles XL"));
    // Sold out in its group and in "all", and in the cache.
    EXPECT_TRUE(ListGoodsSpuController::isCardSoldOut(*controller->goodsGroups().at(1)->spuList->at(1)));
    EXPECT_EQ(ListGoodsSpuController::cachedStock(*cacheService().getSpuInfo(QStringLiteral("n2"))), 0);
    // Deleted everywhere; the cached record stays.
    EXPECT_EQ(ids(controller->goodsGroups().at(2)), QStringList{"n1"});
    EXPECT_FALSE(ids(controller->goodsGroups().at(0)).contains(QStringLiteral("s1")));
    EXPECT_NE(cacheService().getSpuInfo(QStringLiteral("s1")), nullptr);
    EXPECT_EQ(reloadCount, 1);
}

TEST_F(PushTest, withoutABrowserPushesStillReachTheCache)
{
    ControllerRegistry::instance().releaseOwner(routeOwner);
    settle();
    server.setReply(bySkuOrSpuPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                        json{{"rows", json::array({row("5", "n2", std::nullopt, {"g1"}),
                                                                                   row("5", "s1")})}}));
    push(json{{"spuIdList", {"n2", "s1"}}});
    ASSERT_TRUE(until([&] { return reloadCount == 1; }));
    EXPECT_EQ(ListGoodsSpuController::cachedStock(*cacheService().getSpuInfo(QStringLiteral("n2"))), 0);
    // A sold-out row without group ids changes nothing, not even the cache.
    EXPECT_FALSE(ListGoodsSpuController::cachedStock(*cacheService().getSpuInfo(QStringLiteral("s1"))).has_value());
    EXPECT_FALSE(ListGoodsSpuController::isRegistered());
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(PushTest);
