// The fast-food goods-by-group state: loading from the server and the cache, the display order
// with "all", count changes and the recount from the cart lines, against the fake merchant server
// and the fake clock.
#include "quick_meal_goods_fixture.h"

#include "pub/widget/state_view/net_state_view_logic.h"

using namespace quickmeal;
using goodsbrowser::listGoodsSpuPath;

namespace {

json notifierShop()
{
    return json::array(
        {groupJson("g1", "Noodles", "1", json::array({goodsJson("n1", "Beef noodles", 7), goodsJson("n2", "Plain")})),
         groupJson("g2", "Soup", "1", json::array({goodsJson("n1", "Beef noodles", 7), goodsJson("s1", "Soup")})),
         groupJson("g3", "Hidden", "2", json::array({goodsJson("h1", "Hidden")})),
         groupJson("g4", "Untyped", "", json::array({goodsJson("u1", "Untyped")})),
         json{{"groupId", "g5"}, {"groupName", "No type"}, {"spuList", json::array({goodsJson("u2", "No type")})}}});
}

class QuickMealGoodsNotifierTest : public QuickMealGoodsTest {
protected:
    void reply(const json &rows)
    {
        server.setReply(listGoodsSpuPath,
                        FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"rows", rows}}));
    }
    void badge(int num, bool raise, const char *spuId, const char *groupId)
    {
        QuickMealGoodsNotifier::instance().updateGoodsSpuTotalItem(
            TabBarBadgeEvent(false, num, raise, QString::fromLatin1(spuId), QString::fromLatin1(groupId)));
    }
    // The state view's face as a watching view sees it (-1: none yet).
    int stateFace() const { return watch.stateValue(); }
    void settleState()
    {
        clock.advance(NetStateViewNotifier::loadedDelayMs);
        settle();
    }

    NetStateViewNotifierWatch watch;
};

} // namespace

TEST_F(QuickMealGoodsNotifierTest, typeTwoAndUntypedGroupsStayOutOfTheTabsAndOfAll)
{
    reply(notifierShop());
    const auto rows = run(QuickMealGoodsNotifier::instance().listGoodsSpu());
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(rows->size(), 5) << "the caller gets the rows as read";
    EXPECT_EQ(groupIds(), (QStringList{QStringLiteral("All"), QStringLiteral("g1"), QStringLiteral("g2")}));
    EXPECT_EQ(goodsIds(0), (QStringList{QStringLiteral("n1"), QStringLiteral("n2"), QStringLiteral("n1"), QStringLiteral("s1")}));
    EXPECT_EQ(groups().at(0)->group.groupName, QStringLiteral("All"));
    EXPECT_FALSE(groups().at(0)->group.groupType.has_value());
    // The request: every group of the notifierShop, without a group id.
    const auto sent = server.requestsTo(listGoodsSpuPath);
    ASSERT_EQ(sent.size(), 1);
    const json body = json::parse(sent.at(0).bodyText().toStdString());
    EXPECT_TRUE(body["groupId"].is_null());
    EXPECT_EQ(body["source"], "2");
    settleState();
    EXPECT_EQ(stateFace(), int(NetStateType::loaded));

    // No displayable goods: no "all" group.
    const auto none = QuickMealGoodsNotifier::oriGoodsSpuTotalListDeal(
        {CacheService::makeGroup(goodsbrowser::groupOf(groupJson("e1", "Empty", "1", json::array()))),
         CacheService::makeGroup(goodsbrowser::groupOf(groupJson("e2", "Hidden", "2", json::array({goodsJson("x", "x")}))))});
    ASSERT_EQ(none.size(), 1);
    EXPECT_EQ(none.at(0)->group.groupId, QStringLiteral("e1"));
    EXPECT_TRUE(QuickMealGoodsNotifier::oriGoodsSpuTotalListDeal({}).isEmpty());
}

TEST_F(QuickMealGoodsNotifierTest, aCountShowsInItsGroupAndInAllAndNeverFallsBelowZero)
{
    cacheGroups(notifierShop());
    QuickMealGoodsNotifier::instance().updateListGoodsSpu();
    EXPECT_EQ(server.requestCount(), 0) << "the rebuild reads the cache";
    ASSERT_EQ(groupIds().size(), 3);

    badge(2, true, "n1", "g1");
    EXPECT_EQ(countOf(1, "n1"), 2);
    EXPECT_EQ(countOf(0, "n1"), 2) << "the same record in \"all\"";
    EXPECT_EQ(countOf(2, "n1"), 0) << "the record of the other group is its own";
    EXPECT_EQ(cacheService().goodsGroupList().at(0)->spuList->at(0)->badgeNum, 2) << "the cache holds the same record";

    struct Change {
        int num;
        bool raise;
        qint64 expected;
    };
    // From 2: minus 4 gives 0; from 0, adding -3 gives 0; then +5 and -1.
    for (const Change &c : {Change{4, false, 0}, Change{-3, true, 0}, Change{5, true, 5}, Change{1, false, 4}}) {
        badge(c.num, c.raise, "n1", "g1");
        EXPECT_EQ(countOf(1, "n1"), c.expected) << c.num << (c.raise ? " raise" : " lower");
    }

    // An unknown group or goods, or an empty group id, changes nothing and publishes nothing.
    const int revision = QuickMealGoodsNotifier::instance().revision();
    badge(1, true, "n1", "nope");
    badge(1, true, "nope", "g1");
    badge(1, true, "n1", "");
    QuickMealGoodsNotifier::instance().updateGoodsSpuTotalItem(std::nullopt);
    EXPECT_EQ(QuickMealGoodsNotifier::instance().revision(), revision);
    EXPECT_EQ(countOf(1, "n1"), 4);

    QuickMealGoodsNotifier::instance().updateGoodsSpuTotalItem(TabBarBadgeEvent::clearAll());
    for (int g = 0; g < groups().size(); ++g)
        for (const auto &goods : *groups().at(g)->spuList)
            EXPECT_EQ(goods->badgeNum, 0);
}

TEST_F(QuickMealGoodsNotifierTest, anEmptyOrFailedServerLoadKeepsTheGroupsAndShowsTheEmptyView)
{
    reply(notifierShop());
    run(QuickMealGoodsNotifier::instance().listGoodsSpu());
    const QStringList before = groupIds();
    ASSERT_EQ(before.size(), 3);
    for (int i = 0; i < 3; ++i)
        settleState(); // the content shows
    ASSERT_EQ(stateFace(), int(NetStateType::loaded));

    reply(json::array());
    EXPECT_FALSE(run(QuickMealGoodsNotifier::instance().listGoodsSpu()).has_value());
    settleState();
    EXPECT_EQ(stateFace(), int(NetStateType::empty));
    EXPECT_EQ(groupIds(), before);

    server.setReply(listGoodsSpuPath, FakeReply::envelope(QStringLiteral("E9"), QStringLiteral("refused")));
    EXPECT_FALSE(run(QuickMealGoodsNotifier::instance().listGoodsSpu()).has_value());
    settleState();
    EXPECT_EQ(stateFace(), int(NetStateType::empty));
    EXPECT_EQ(groupIds(), before);
}

TEST_F(QuickMealGoodsNotifierTest, aServerLoadAfterAModeSwitchClearsTheFlagAndPostsTheReload)
{
    int reloads = 0;
    QObject context;
    EventBusUtil::listen<RefreshGoodsListNext>([&](const RefreshGoodsListNext &) { ++reloads; }, &context);
    ShopManager::instance().isSwitchBusinessMode = true;
    reply(notifierShop());
    run(QuickMealGoodsNotifier::instance().listGoodsSpu());
    settle();
    EXPECT_FALSE(ShopManager::instance().isSwitchBusinessMode.has_value());
    EXPECT_EQ(reloads, 1);
    run(QuickMealGoodsNotifier::instance().listGoodsSpu());
    settle();
    EXPECT_EQ(reloads, 1) << "without the flag no reload is posted";
}

// After a reload the counts come from the cart lines only, spaced 20 ms apart: a rebuilt list
// whose records still carry counts, or a second reload while the first recount runs, never adds
// a line twice.
TEST_F(QuickMealGoodsNotifierTest, theRecountSetsEveryCountFromTheCartLinesEvenWhenTwoOverlap)
{
    cacheGroups(notifierShop());
    QuickMealGoodsNotifier::instance().updateListGoodsSpu();
    quickCart.line("n1", "g1", 2);
    quickCart.line("n1", "g1", 1); // a second line of the same goods
    quickCart.line("s1", "g2", 3);
    badge(3, true, "n1", "g1");    // the counts the cart reported so far
    badge(3, true, "s1", "g2");

    const auto expectCart = [&](const char *when) {
        EXPECT_EQ(countOf(1, "n1"), 3) << when;
        EXPECT_EQ(countOf(0, "n1"), 3) << when;
        EXPECT_EQ(countOf(2, "s1"), 3) << when;
        EXPECT_EQ(countOf(2, "n1"), 0) << when;
    };

    QuickMealMainUtils::refreshGoodsListNext();
    clock.advance(UpdateGoodsSpuTotalItemNotifier::stepMs);
    settle();
    EXPECT_EQ(countOf(1, "n1"), 2) << "the first line after 20 ms, from 0";
    EXPECT_EQ(countOf(2, "s1"), 0);
    runRecount();
    expectCart("one reload");

    // Two reloads in a row: the second takes over halfway through the first.
    QuickMealMainUtils::refreshGoodsListNext();
    clock.advance(UpdateGoodsSpuTotalItemNotifier::stepMs);
    settle();
    QuickMealMainUtils::refreshGoodsListNext();
    runRecount();
    expectCart("two reloads");

    // An empty cart leaves no count behind.
    quickCart.lines.clear();
    QuickMealMainUtils::refreshGoodsListNext();
    runRecount();
    EXPECT_EQ(countOf(1, "n1"), 0);
    EXPECT_EQ(countOf(2, "s1"), 0);
}
