// The goods browser controller against the fake merchant server: loading from the cache or the
// server, the tabs, selection, and the checks between a tapped card and the cart step.
#include "goods_browser_fixture.h"

#include "log_capture.h"
#include "recording_toast_presenter.h"
#include "shared_process.h"

using namespace goodsbrowser;

namespace {

json twoGroups()
{
    return json::array({groupJson("g1", "Noodles", "1",
                                  json::array({goodsJson("n1", "Beef noodles", 7), goodsJson("n2", "Plain noodles")})),
                        groupJson("g2", "Hidden", "2", json::array({goodsJson("h1", "Staff meal")})),
                        groupJson("g3", "Drinks", "1", json::array({goodsJson("d1", "Tea")}))});
}

} // namespace

TEST_F(GoodsBrowserTest, cachedGroupsAreShownWithoutARequestAndHiddenGroupsStayOut)
{
    cacheGroups(twoGroups());
    cacheService().getSpuInfo(QStringLiteral("n1"))->badgeNum = 4; // left from an earlier cart
    ListGoodsSpuController *c = open();
    ASSERT_NE(c, nullptr);
    settle();
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(groupIds(*c), (QStringList{"All", "g1", "g3"}));
    EXPECT_EQ(ids(c->goodsGroups().at(0)), (QStringList{"n1", "n2", "d1"}));
    ASSERT_EQ(c->tabs().size(), 3);
    EXPECT_EQ(c->tabs().at(0)->name(), QStringLiteral("All"));
    EXPECT_TRUE(c->tabs().at(0)->isSelected());
    EXPECT_EQ(c->coreGrids(), (QList<int>{0, 1, 2}));
    EXPECT_EQ(cacheService().getSpuInfo(QStringLiteral("n1"))->badgeNum, 0);

    // The groups shown are the cache's own: a goods added to a group is in both, and the "all"
    // group holds the very records of the groups.
    c->addGoodsByGroupId(QStringLiteral("g3"), goodsOf(goodsJson("d2", "Juice")));
    EXPECT_EQ(cacheService().tabInfoList().at(2).spuList->size(), 2);
    EXPECT_EQ(c->goodsGroups().at(0)->spuList->at(0).get(), c->goodsGroups().at(1)->spuList->at(0).get());

    clock.advance(NetStateViewLogic::loadedDelayMs);
    EXPECT_EQ(c->netStateLogic()->repositoryState().state, StateType::loaded);
}

TEST_F(GoodsBrowserTest, anEmptyCacheFetchesOnceAndKeepsTheRows)
{
    server.setReply(listGoodsSpuPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"rows", twoGroups()}}));
    ListGoodsSpuController *c = open();
    EXPECT_EQ(c->netStateLogic()->repositoryState().state, StateType::loading);
    ASSERT_TRUE(until([&] { return !c->tabs().isEmpty(); }));
    settle();
    ASSERT_EQ(server.requestsTo(listGoodsSpuPath).size(), 1);
    const json body = json::parse(server.requestsTo(listGoodsSpuPath).at(0).bodyText().toStdString());
    EXPECT_EQ(body["merchId"], "M1");
    EXPECT_EQ(body["shopId"], "S1");
    EXPECT_EQ(body["source"], "2");
    EXPECT_EQ(cacheService().goodsGroupList().size(), 3);
    EXPECT_EQ(groupIds(*c), (QStringList{"All", "g1", "g3"}));
    clock.advance(NetStateViewLogic::loadedDelayMs);
    EXPECT_EQ(c->netStateLogic()->repositoryState().state, StateType::loaded);
}

TEST_F(GoodsBrowserTest, loadFailuresShowErrorThenEmptyAndModeChangeListsAreTakenOnce)
{
    server.setReply(listGoodsSpuPath, FakeReply::withStatus(500));
    ListGoodsSpuController *c = open();
    ASSERT_TRUE(until([&] { return c->netStateLogic()->repositoryState().state == StateType::error; }));
    EXPECT_TRUE(c->tabs().isEmpty());

    // The retry of the error face: a failure now means the empty face, and no rows.
    EXPECT_FALSE(run(c->refreshApi()).has_value());
    EXPECT_EQ(c->netStateLogic()->repositoryState().state, StateType::empty);

    // A mixed shop that switched to fast food shows the list it kept, and the flag is cleared.
    ShopManager::instance().isSwitchBusinessMode = true;
    ShopManager::instance().switchGoodsList = QList<GoodsSpuTotal>{groupOf(twoGroups()[2])};
    const int before = server.requestCount();
    c->onInit();
    EXPECT_EQ(groupIds(*c), (QStringList{"All", "g3"}));
    EXPECT_FALSE(ShopManager::instance().isSwitchBusinessMode.has_value());
    EXPECT_FALSE(ShopManager::instance().switchGoodsList.has_value());
    EXPECT_EQ(server.requestCount(), before);
}

TEST_F(GoodsBrowserTest, setIndexClampsSelectsAndMovesThePagerOnlyWhenNotSwiped)
{
    cacheGroups(twoGroups());
    ListGoodsSpuController *c = open();
    QObject pager;
    pager.setProperty("currentIndex", 0);
    c->setPageController(&pager);
    const int revision = c->revision();

    c->setIndex(0);
    EXPECT_EQ(c->revision(), revision) << "the current index changes nothing";

    c->setIndex(9);
    EXPECT_EQ(c->currentIndex(), 2);
    EXPECT_FALSE(c->tabs().at(0)->isSelected());
    EXPECT_TRUE(c->tabs().at(2)->isSelected());
    EXPECT_EQ(pager.property("currentIndex").toInt(), 2);
    EXPECT_GT(c->revision(), revision);

    // A swipe already shows the page: the selection follows, the pager is left alone.
    pager.setProperty("currentIndex", 7);
    c->setIndex(1, true);
    EXPECT_EQ(c->currentIndex(), 1);
    EXPECT_EQ(pager.property("currentIndex").toInt(), 7);

    EXPECT_EQ(ids(c->getCurPageSpuTotal(99)), QStringList{"d1"});
}

struct LimitCase {
    const char *name;
    json extra;               // fields of the goods
    std::optional<json> cacheStock; // the cached record's stock
    qint64 inCart;
    bool handed;
    const char *toast; // "" none
};

// How gtest names a case in its output.
void PrintTo(const LimitCase &c, std::ostream *out) { *out << c.name; }

class GoodsToCartTest : public GoodsBrowserTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(GoodsToCartTest, limitAndStockChecksBeforeTheCartStep)
{
    const LimitCase &p = GetParam();
    cacheGroups(json::array({groupJson("g1", "Noodles", "1",
                                       json::array({goodsJson("n1", "Beef noodles", p.cacheStock, p.extra)}))}));
    ListGoodsSpuController *c = open();
    RecordingToastPresenter toasts;
    LogCapture log;
    auto goods = c->goodsGroups().at(1)->spuList->at(0);
    goods->badgeNum = p.inCart;

    c->tapGoods(1, 0);
    settle();
    EXPECT_EQ(gate.asked, 1);
    EXPECT_EQ(gate.lastType, StaffPermissionType::orderAddGoods);
    EXPECT_EQ(cart.handed.size(), p.handed ? 1 : 0);
    if (p.handed) {
        EXPECT_EQ(cart.handed.at(0).spuId, QStringLiteral("n1"));
    }
    EXPECT_EQ(toasts.messages(), QString::fromUtf8(p.toast).isEmpty() ? QStringList() : QStringList{QString::fromUtf8(p.toast)});
    EXPECT_EQ(log.matching(QStringLiteral("n1 商品限购")).size(),
              QString::fromUtf8(p.toast).contains(QLatin1String("purchase limit")) ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, GoodsToCartTest,
    ::testing::Values(
        LimitCase{"limitRoomLeft", json{{"saleMaxNum", 5}, {"saleMinNum", 3}}, std::nullopt, 2, true, ""},
        LimitCase{"limitReached", json{{"saleMaxNum", 5}, {"saleMinNum", 3}}, std::nullopt, 3, false,
                  "Beef noodles purchase limit 5 bowl per order"},
        LimitCase{"limitWithoutMinimum", json{{"saleMaxNum", 3}}, std::nullopt, 2, true, ""},
        LimitCase{"limitAtMaximum", json{{"saleMaxNum", 3}}, std::nullopt, 3, false,
                  "Beef noodles purchase limit 3 bowl per order"},
        LimitCase{"weighedGoodsIgnoreTheLimit", json{{"saleMaxNum", 1}, {"spuType", "2"}}, std::nullopt, 6, true, ""},
        LimitCase{"stockTakenByTheCart", json::object(), json(4), 4, false, "Insufficient stock"},
        LimitCase{"stockWithEmptyCart", json::object(), json(4), 0, true, ""},
        LimitCase{"fractionalStockDropsItsFraction", json::object(), json(3.7), 3, false, "Insufficient stock"},
        LimitCase{"fractionalStockRoomLeft", json::object(), json(3.7), 2, true, ""}),
    [](const ::testing::TestParamInfo<LimitCase> &info) { return std::string(info.param.name); });

TEST_F(GoodsBrowserTest, refusedGateSoldOutCardsAndADoubleTap)
{
    cacheGroups(json::array({groupJson("g1", "Noodles", "1",
                                       json::array({goodsJson("n1", "Beef noodles"), goodsJson("n2", "Gone", 0.0)}))}));
    ListGoodsSpuController *c = open();

    gate.answer = false;
    c->tapGoods(1, 0);
    settle();
    EXPECT_TRUE(cart.handed.isEmpty());

    // A cached stock of 0.0 is sold out: the tap does nothing at all.
    gate.answer = true;
    gate.asked = 0;
    c->tapGoods(1, 1);
    settle();
    EXPECT_EQ(gate.asked, 0);

    // Two taps while the first hand-off is on its way: one hand-off.
    cart.hold = true;
    c->tapGoods(1, 0);
    c->tapGoods(0, 0); // the same goods through the "all" page
    settle();
    EXPECT_EQ(cart.handed.size(), 1);
    cart.release->cancel();
    settle();
    cart.hold = false;
    c->tapGoods(1, 0);
    settle();
    EXPECT_EQ(cart.handed.size(), 2) << "a tap after the hand-off ended goes through";
}

TEST_F(GoodsBrowserTest, editorAddsGoodsToGroupsAndTags)
{
    cacheGroups(twoGroups());
    ListGoodsSpuController *c = open();
    c->setIndex(2);

    // Into a tag and a group at once: a copy in each listed group; unknown ids are skipped.
    c->addGoodsByGroupIdAndTag(QStringLiteral("g1"), QStringList{"g3", "t9"}, goodsOf(goodsJson("x1", "Dumplings")));
    EXPECT_EQ(ids(c->goodsGroups().at(1)), (QStringList{"n1", "n2", "x1"}));
    EXPECT_EQ(ids(c->goodsGroups().at(2)), (QStringList{"d1", "x1"}));
    EXPECT_EQ(ids(c->goodsGroups().at(0)), (QStringList{"n1", "n2", "d1"})) << "the all group is not changed";
    EXPECT_EQ(c->goodsGroups().at(1)->spuList->last()->tagAndGroupIdList, (QStringList{"g3", "t9", "g1"}));

    // A new group gets a tab at the end and the first tab is selected again.
    c->addGoodsByGroupId(QStringLiteral("g7"), goodsOf(goodsJson("y1", "Rice")));
    EXPECT_EQ(groupIds(*c), (QStringList{"All", "g1", "g3", "g7"}));
    EXPECT_EQ(c->currentIndex(), 0);
    EXPECT_TRUE(c->tabs().at(0)->isSelected());
    EXPECT_EQ(c->goodsGroups().at(3)->group.groupType, QStringLiteral("1"));
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(GoodsBrowserTest);
