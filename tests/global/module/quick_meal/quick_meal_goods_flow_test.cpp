// The fast-food goods browser drawn offscreen, reaching past the fast-food feature: the sold-out
// feature's stock dialog from a sold-out card, and a mixed shop switching from its tables through
// the program's start-up wiring.
#include "module/quick_meal/quick_meal_goods_view_fixture.h"
#include "module/cashier/goods_card_badge.h"

#include "pub/widget/navigation/app_navigator.h"
#include "global/app_start.h"
#include "module/config/cart_ports.h"
#include "module/login/login_services.h"
#include "module/quick_meal/quick_meal_providers.h"
#include "module/sell_celar/sell_celar_wiring.h"
#include "module/staff_permission/manager/staff_permission_manager.h"
#include "net/local/local_repository.h"
#include "net/mqtt/mqtt_engine.h"
#include "net/mqtt/topic_apis.h"
#include "log_capture.h"
#include "module/config/goods_util.h"
#include "net/local/sp_keys.h"

using namespace quickmeal;

namespace {

class QuickMealGoodsFlowTest : public QuickMealGoodsViewTest {};

} // namespace

TEST_F(QuickMealGoodsFlowTest, aSoldOutCardIgnoresTapsAndItsLongPressOpensTheStockDialog)
{
    language("en", "US");
    show(menu("bowl"));
    QQuickItem *soldOut = cellNamed("炸酱面");
    ASSERT_NE(soldOut, nullptr);
    EXPECT_NE(textIn(soldOut, "spuStockSoldOut"), QStringLiteral("<missing>"));
    ASSERT_TRUE(harness->click(soldOut));
    harness->processEvents();
    EXPECT_TRUE(quickCart.added.isEmpty());
    // The stock dialog is the sold-out feature's, reached through the seam its wiring fills.
    SellCelarWiring::install();
    LogCapture log;
    longPress(soldOut, [&] { return !log.matching(QStringLiteral("showSellClearDetailDialog")).isEmpty(); });
    ASSERT_FALSE(log.matching(QStringLiteral("showSellClearDetailDialog")).isEmpty()) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(quickCart.added.isEmpty());

    // Two tags: the count and "geYouHui"; one tag: the tag itself; the stock mark of 7.
    EXPECT_EQ(textIn(cellNamed("担担面"), "campaignTagText"), QStringLiteral("2") + Messages::text(QStringLiteral("geYouHui")));
    EXPECT_EQ(textIn(cellNamed("清汤面"), "campaignTagText"), QStringLiteral("第二份半价"));
    EXPECT_EQ(textIn(cellNamed("Beef noodles"), "spuStockPlainText"), QStringLiteral("7 left"));
}

// A mixed shop switches from its tables to fast food, with the program's start-up wiring and the
// fake merchant server: the groups load once, tabs and taps work, a stock push sells a card out
// and the line count chosen at "setRule" is stored for the next start.
TEST_F(QuickMealGoodsFlowTest, aMixedShopSwitchingFromTablesThroughTheStartUpWiring)
{
    // The program's own cart hooks: taps go to the fast-food cart, the recount reads its lines.
    RecordingQuickMealCart::uninstall();
    InitGoodsDetail::setHandOffForTest({});
    AppStart::installServices();
    QuickMealCartState &cart = QuickMealCartState::instance();
    // The signed-in cashier may add goods to an order.
    ResourceList addGoods;
    addGoods.menuId = QStringLiteral("M1");
    addGoods.resourceCode = StaffPermissionTypes::code(StaffPermissionType::orderAddGoods);
    addGoods.resourceId = QStringLiteral("R1");
    addGoods.resourceType = QStringLiteral("2");
    LoginServices::current().clearStaffPermissionMenu();
    LoginServices::current().updateStaffPermissionMenu({addGoods});
    language("en", "US");
    AppNavigator &navigator = AppNavigator::instance();
    navigator.start(QStringLiteral("/"));
    navigator.push(QStringLiteral("/quickMealMain"));

    // The table screen's catalogue is in the cache; the switch asks for a fresh one.
    ShopManager::instance().isSwitchBusinessMode = true;
    server.setReply(goodsbrowser::listGoodsSpuPath,
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"rows", menu("bowl", 4)}}));
    show(menu("bowl", 2));
    ASSERT_TRUE(harness->waitFor([&] {
        clock.advance(100);
        return visibleNamed("quickMealGoodsSortBar").size() == 6;
    }, 10000)) << visibleNamed("quickMealGoodsSortBar").size();
    harness->waitFor([&] {
        clock.advance(100);
        return false;
    }, 300);
    EXPECT_EQ(server.requestsTo(goodsbrowser::listGoodsSpuPath).size(), 1) << "the reload after the switch reads the cache";
    EXPECT_FALSE(ShopManager::instance().isSwitchBusinessMode.has_value());

    // A goods tap raises the card's and the tabs' counts; its detail comes from the server.
    server.setReply(QStringLiteral("shop/goodsSearch/v1/queryGoodsSpu"),
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                        json{{"detail", {{"spuId", "n1"}, {"spuName", "Beef noodles"}, {"spuType", "0"}, {"groupId", "g1"},
                                                         {"unitName", "bowl"}, {"skuList", {{{"skuId", "n1-1"}, {"salePrice", 880}}}}}}}));
    ASSERT_TRUE(harness->click(cellNamed("Beef noodles")));
    ASSERT_TRUE(harness->waitFor([&] { return textIn(cellNamed("Beef noodles"), "goodsBadgeText") == QLatin1String("1"); }));
    // The count slid in once and rests on the card's corner.
    ASSERT_TRUE(harness->waitFor([&] { return GoodsCardBadge::of(cellNamed("Beef noodles")).atRest; }));
    EXPECT_TRUE(GoodsCardBadge::of(cellNamed("Beef noodles")).shown);
    EXPECT_EQ(GoodsCardBadge::of(cellNamed("Beef noodles")).slides, 1);
    EXPECT_TRUE(GoodsCardBadge::of(cellNamed("Beef noodles")).uncut) << "a card of the first row";
    const QList<QQuickItem *> tabs = visibleNamed("quickMealGoodsSortBar");
    EXPECT_EQ(tabs.at(0)->property("badgeCount").toInt(), 1);
    EXPECT_EQ(tabs.at(1)->property("badgeCount").toInt(), 1);
    EXPECT_EQ(tabs.at(2)->property("badgeCount").toInt(), 0);

    // A tab tap shows its page.
    ASSERT_TRUE(harness->click(visibleNamed("quickMealGoodsSortBar").at(2)));
    ASSERT_TRUE(harness->waitFor([&] { return QuickMealSingleLinePageIndexNotifier::instance().value() == 2; }));
    EXPECT_TRUE(harness->waitFor([&] {
        return harness->find(QStringLiteral("quickMealGoodsPager"))->property("currentIndex").toInt() == 2;
    }));
    ASSERT_TRUE(harness->click(visibleNamed("quickMealGoodsSortBar").at(1)));
    ASSERT_TRUE(harness->waitFor([&] { return cellNamed("Beef noodles") != nullptr; }));

    // A stock push, as the broker delivers it, sells the card out; the count stays the cart's.
    MqttEngine::routeMessage(TopicApis::goodsTopic() + QStringLiteral("1"),
                             R"({"spuIdList":[],"spuStockList":[{"spuId":"n1","stockNum":0}]})");
    EXPECT_TRUE(harness->waitFor([&] {
        clock.advance(UpdateGoodsSpuTotalItemNotifier::stepMs);
        QQuickItem *card = cellNamed("Beef noodles");
        return card && textIn(card, "spuStockSoldOut") != QLatin1String("<missing>") &&
               textIn(card, "goodsBadgeText") == QLatin1String("1");
    }, 10000));
    ASSERT_TRUE(harness->click(cellNamed("Beef noodles")));
    settle();
    EXPECT_EQ(cart.inCartCounts().value(QStringLiteral("n1")), 1) << "a sold-out card takes no tap";

    // "setRule": 3 lines chosen in the dialog, stored for the next start.
    const int depth = navigator.depth();
    ASSERT_TRUE(harness->click(visibleNamed("quickMealSetRule").value(0)));
    ASSERT_TRUE(harness->waitFor([&] { return navigator.depth() == depth + 1; }));
    navigator.pop(QVariant(qint64(3)));
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("quickMealMultipleLine")) != nullptr; }));
    EXPECT_EQ(LocalRepository::instance().readManuLabelLine(), 3);
    EXPECT_EQ(SpManager::getInt(QString::fromLatin1(SpKeys::manuLabelLine)), 3);
    cart.resetShoppingTrolleyGoodsInfoList({});
    LoginServices::current().clearStaffPermissionMenu();
    StaffPermissionManager::instance().clearData();
}
