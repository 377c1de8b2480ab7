// The goods browser on a table's ordering page: the route loads the goods once and follows a
// stock push, and a tapped card enters that table's cart through the line builder, with dine-in
// stood up on what it uses.
#include "module/cashier/goods_browser_view_fixture.h"

#include "module/after_payment_home/order_meal/after_shopping_trolley_logic.h"
#include "recording_customer_screen.h"

#include <QSignalSpy>
#include <QTest>

using namespace goodsbrowser;

namespace {

// The ordering page's controllers come from dine-in's own wiring; the customer window on the
// second display is a recorder.
class GoodsBrowserOrderingTest : public GoodsBrowserViewTest {
protected:
    GoodsBrowserOrderingTest() : GoodsBrowserViewTest("after_payment_home") {}
    void SetUp() override
    {
        GoodsBrowserViewTest::SetUp();
        CustomerScreenPort::install(&customerWindow);
    }
    void TearDown() override
    {
        CustomerScreenPort::install(nullptr);
        GoodsBrowserViewTest::TearDown();
    }

    RecordingCustomerScreen customerWindow;
};

} // namespace

TEST_F(GoodsBrowserOrderingTest, aTablesOrderingRouteLoadsTheGoodsOnceAndFollowsAStockPush)
{
    language("en", "US");
    server.setReply(listGoodsSpuPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"rows", menu()}}));
    // The table screen routes the goods topic and the cart events to the goods refresh.
    QObject tableScreen;
    CashierMqttUtils::routeBusEvents(&tableScreen);

    AppNavigator &navigator = AppNavigator::instance();
    navigator.start(QStringLiteral("/table"));
    navigator.push(QStringLiteral("/afterOrderMeal"), {{QStringLiteral("tableKey"), QStringLiteral("T1")}});
    ASSERT_TRUE(ListGoodsSpuController::isRegistered());
    controller = ListGoodsSpuController::to();
    ASSERT_TRUE(until([&] { return !controller->tabs().isEmpty(); }));
    loadBody();
    EXPECT_EQ(server.requestsTo(listGoodsSpuPath).size(), 1);

    // A tab tap shows its page.
    QList<QQuickItem *> chips = harness->findAll(QStringLiteral("goodsSortBar"));
    ASSERT_GE(chips.size(), 3);
    ASSERT_TRUE(harness->click(chips.at(1)));
    QQuickItem *pager = harness->find(QStringLiteral("goodsPager"));
    ASSERT_TRUE(harness->waitFor([&] { return pager->property("currentIndex").toInt() == 1; }));
    ASSERT_TRUE(harness->settleScene());
    const auto stockText = [&] {
        for (QQuickItem *cell : cells())
            if (textIn(cell, "goodsName") == QLatin1String("Beef noodles") &&
                cell->mapToScene(QPointF(0, 0)).x() >= 0 && cell->mapToScene(QPointF(0, 0)).x() < 1920)
                return textIn(cell, "spuStockPlainText");
        return QStringLiteral("<none>");
    };
    ASSERT_TRUE(harness->waitFor([&] { return stockText() == QLatin1String("7 left"); }, 10000)) << stockText().toStdString();

    // The broker delivers the stock push on the goods topic with its extra last character.
    LogCapture log;
    MqttEngine::routeMessage(TopicApis::goodsTopic() + QStringLiteral("1"),
                             R"({"spuIdList":[],"spuStockList":[{"spuId":"n1","stockNum":5}]})");
    EXPECT_TRUE(harness->waitFor([&] { return stockText() == QLatin1String("5 left"); }, 10000))
        << stockText().toStdString() << " cached "
        << ListGoodsSpuController::cachedStock(*cacheService().getSpuInfo(QStringLiteral("n1"))).value_or(-1) << "\n"
        << log.lines().join('\n').toStdString();
    EXPECT_EQ(server.requestsTo(listGoodsSpuPath).size(), 1) << "the reload comes from the cache";

    harness.reset();
    navigator.pop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ListGoodsSpuController::isRegistered()) << "the route released the browser";
}

// The program's own line builder behind a goods card on a table's ordering page: the tapped goods
// enters that table's cart, its detail loaded once; the same plain goods again raises the line.
TEST_F(GoodsBrowserOrderingTest, aCardTappedOnATablesOrderingPageEntersThatTablesCart)
{
    language("en", "US");
    InitGoodsDetail::setHandOffForTest({});
    server.setReply(listGoodsSpuPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"rows", menu()}}));
    const json detail{{"spuId", "n1"},
                      {"spuName", "牛肉面"},
                      {"spuType", "0"},
                      {"groupId", "g1"},
                      {"skuList", json::array({json{{"skuId", "n1-s"}, {"skuName", "Beef noodles"}, {"salePrice", 880},
                                                    {"isDefault", "1"}, {"latestStockNum", 7}}})}};
    server.setReply(queryGoodsSpuPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"detail", detail}}));
    QObject tableScreen;
    CashierMqttUtils::routeBusEvents(&tableScreen);

    AppNavigator &navigator = AppNavigator::instance();
    navigator.start(QStringLiteral("/table"));
    navigator.push(QStringLiteral("/afterOrderMeal"), {{QStringLiteral("tableKey"), QStringLiteral("T1")}});
    controller = ListGoodsSpuController::to();
    ASSERT_TRUE(until([&] { return !controller->tabs().isEmpty(); }));
    loadBody();
    auto *trolley = qobject_cast<AfterShoppingTrolleyLogic *>(
        ControllerRegistry::instance().find(QStringLiteral("AfterShoppingTrolleyLogic")));
    ASSERT_NE(trolley, nullptr);
    ASSERT_EQ(CartPorts::dineIn(), static_cast<DineInCartPort *>(trolley)) << "the route's cart is the one the line builder reaches";

    const auto beef = [&]() -> QQuickItem * {
        for (QQuickItem *cell : cells())
            if (textIn(cell, "goodsName") == QLatin1String("Beef noodles") && cell->mapToScene(QPointF(0, 0)).x() >= 0 &&
                cell->mapToScene(QPointF(0, 0)).x() < 1920)
                return cell;
        return nullptr;
    };
    ASSERT_TRUE(harness->waitFor([&] { return beef() != nullptr; }, 10000));
    ASSERT_TRUE(harness->click(beef()));
    ASSERT_TRUE(until([&] { return trolley->goodsList.size() == 1; }));
    EXPECT_EQ(trolley->goodsList.first().skuId, std::optional<QString>(QStringLiteral("n1-s")));
    EXPECT_EQ(trolley->goodsList.first().price, std::optional<qint64>(880));
    EXPECT_EQ(trolley->goodsList.first().num.value_or(0), 1);

    ASSERT_TRUE(harness->click(beef()));
    ASSERT_TRUE(until([&] { return trolley->goodsList.first().num.value_or(0) == 2; }));
    EXPECT_EQ(trolley->goodsList.size(), 1) << "the same plain goods raises the newest line";
    EXPECT_EQ(server.requestsTo(queryGoodsSpuPath).size(), 1) << "the loaded detail is kept in the cache";

    harness.reset();
    navigator.pop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CartPorts::dineIn(), nullptr) << "the cart left with its route";
}
