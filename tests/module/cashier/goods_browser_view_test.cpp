// The goods browser drawn offscreen at 1920 x 1080: cards, stock marks, the tab bar in its
// layouts, swiping, server pictures, and the reference screenshots in zh_CN and en_US.
#include "goods_browser_fixture.h"

#include "pub/widget/navigation/app_navigator.h"
#include "intl/messages_controller.h"
#include "module/after_payment_home/order_meal/after_shopping_trolley_logic.h"
#include "module/config/cart_ports.h"
#include "net/mqtt/mqtt_engine.h"
#include "net/mqtt/topic_apis.h"
#include "log_capture.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/ext/money_unit.h"
#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"
#include "recording_toast_presenter.h"
#include "screenshot.h"

#include <QSignalSpy>
#include <QTest>

using namespace goodsbrowser;

namespace {

const QUrl bodyUrl(QStringLiteral("qrc:/Cashier/module/cashier/OptionsDetailCoreBody.qml"));

json menu(const char *unit = "bowl")
{
    json noodles = json::array(
        {goodsJson("n1", "牛肉面", 7, json{{"spuDefVipPrice", 790}, {"languageSpuName", "Beef noodles"}}),
         goodsJson("n2", "清汤面", std::nullopt, json{{"spuDefSalePrice", 1200}, {"marketingTags", {"第二份半价"}}}),
         goodsJson("n3", "炸酱面", 0.0, json{{"spuDefSalePrice", 1500}}),
         goodsJson("n4", "担担面", 12, json{{"spuDefSalePrice", 1800}, {"marketingTags", {"满减", "折扣", "赠品"}}}),
         goodsJson("n5", "阳春面", std::nullopt, json{{"spuDefSalePrice", 990}, {"spuDefVipPrice", 900}}),
         goodsJson("n6", "酸辣粉", 3, json{{"spuDefSalePrice", 1100}}),
         goodsJson("n7", "刀削面", std::nullopt, json{{"spuDefSalePrice", 1600}}),
         goodsJson("n8", "热干面", std::nullopt, json{{"spuDefSalePrice", 1000}})});
    json groups = json::array({groupJson("g1", "面食", "1", noodles)});
    const char *names[] = {"凉菜", "热菜", "汤羹", "主食", "小吃", "甜品", "饮品", "酒水", "套餐", "特价", "新品", "招牌菜", "季节限定", "儿童餐"};
    int i = 2;
    for (const char *name : names) {
        const std::string id = "g" + std::to_string(i++);
        groups.push_back(groupJson(id.c_str(), name, "1",
                                   json::array({goodsJson((id + "a").c_str(), name, std::nullopt, json{{"spuDefSalePrice", 600}})})));
    }
    for (json &g : groups)
        for (json &goods : g["spuList"])
            goods["unitName"] = unit;
    return groups;
}

class GoodsBrowserViewTest : public GoodsBrowserTest {
protected:
    void SetUp() override
    {
        GoodsBrowserTest::SetUp();
        MoneyUnit::setAutoMoneyUnitProvider([] { return false; }); // the shop shows two decimals
    }
    void TearDown() override
    {
        harness.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MoneyUnit::setAutoMoneyUnitProvider({});
        GoodsBrowserTest::TearDown();
    }
    void language(const char *code, const char *country)
    {
        Messages::instance().setLocale(QString::fromLatin1(code), QString::fromLatin1(country));
        MessagesController::instance().applyLocale(QString::fromLatin1(code), QString::fromLatin1(country));
    }
    void setting(const char *key, qint64 value) { QCoro::waitFor(SpManager::putInt(QString::fromLatin1(key), value)); }
    void flag(const char *key, bool value) { QCoro::waitFor(SpManager::putBool(QString::fromLatin1(key), value)); }

    // The cache filled, the browser registered and the body drawn and loaded.
    void show(const json &groups)
    {
        cacheGroups(groups);
        controller = open();
        loadBody();
    }
    // The body drawn as the ordering page places it, once the browser is registered.
    void loadBody()
    {
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        harness->setInitialProperties({{QStringLiteral("tag"), QStringLiteral("after")}});
        ASSERT_TRUE(harness->load(bodyUrl)) << harness->lastErrors().join('\n').toStdString();
        clock.advance(NetStateViewLogic::loadedDelayMs);
        harness->processEvents();
        harness->waitFor([] { return false; }, 150);
    }
    QList<QQuickItem *> cells() const
    {
        QList<QQuickItem *> out;
        for (QQuickItem *cell : harness->findAll(QStringLiteral("goodsCell")))
            if (cell->isVisible() && cell->window())
                out << cell;
        return out;
    }
    // A text of the first visible item of that name inside `within`.
    static QString textIn(QQuickItem *within, const char *name)
    {
        QList<QQuickItem *> todo{within};
        while (!todo.isEmpty()) {
            QQuickItem *item = todo.takeFirst();
            if (item->objectName() == QLatin1String(name) && item->isVisible())
                return item->property("text").toString();
            todo.append(item->childItems());
        }
        return QStringLiteral("<missing>");
    }
    LabelSelectorLogic *selector() const { return LabelSelectorLogic::to(); }
    void shot(const QString &name)
    {
        harness->waitFor([] { return false; }, 150);
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/cashier/") + name, 0.005));
    }

    ListGoodsSpuController *controller = nullptr;
    std::unique_ptr<QmlHarness> harness;
};

} // namespace

TEST_F(GoodsBrowserViewTest, aCardShowsPricesPerUnitAndItsStockInEnAndZh)
{
    for (const auto &[code, country, unit, price, vip, left] :
         {std::tuple{"en", "US", "bowl", "Price:￥8.80/bowl", "Member Price:￥7.90", "7 left"},
          std::tuple{"zh", "CN", "碗", "售 价:￥8.80/碗", "会员价:￥7.90", "剩7碗"}}) {
        language(code, country);
        show(menu(unit));
        const QList<QQuickItem *> shown = cells();
        ASSERT_GE(shown.size(), 8);
        QQuickItem *first = shown.at(0);
        EXPECT_EQ(textIn(first, "goodsName"), QStringLiteral("Beef noodles"));
        EXPECT_EQ(textIn(first, "goodsPrice"), QString::fromUtf8(price));
        EXPECT_EQ(textIn(first, "goodsVipPrice"), QString::fromUtf8(vip));
        EXPECT_EQ(textIn(first, "spuStockPlainText"), QString::fromUtf8(left));
        EXPECT_EQ(textIn(shown.at(1), "campaignTagText"), QStringLiteral("第二份半价"));
        EXPECT_EQ(textIn(shown.at(3), "campaignTagText"), QStringLiteral("3") + Messages::text(QStringLiteral("geYouHui")));
        EXPECT_EQ(textIn(shown.at(1), "goodsVipPrice"), QStringLiteral("<missing>")) << "no member price, no line";
        harness.reset();
        ControllerRegistry::instance().releaseOwner(routeOwner);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(GoodsBrowserViewTest, aSoldOutCardIgnoresTapsButALongPressOpensTheStockDialog)
{
    show(menu());
    LogCapture log;
    QQuickItem *soldOut = cells().at(2);
    EXPECT_EQ(soldOut->childItems().isEmpty(), false);
    ASSERT_TRUE(harness->click(soldOut));
    harness->processEvents();
    EXPECT_EQ(gate.asked, 0);
    EXPECT_TRUE(cart.handed.isEmpty());

    const QPoint at = soldOut->mapToScene(QPointF(soldOut->width() / 2, soldOut->height() / 2)).toPoint();
    QTest::mousePress(harness->window(), Qt::LeftButton, {}, at);
    harness->waitFor([] { return false; }, 1000);
    QTest::mouseRelease(harness->window(), Qt::LeftButton, {}, at);
    harness->processEvents();
    EXPECT_FALSE(log.matching(QStringLiteral("showSellClearDetailDialog")).isEmpty()) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(cart.handed.isEmpty());

    // A card with stock goes to the cart step.
    ASSERT_TRUE(harness->click(cells().at(0)));
    harness->processEvents();
    ASSERT_EQ(cart.handed.size(), 1);
    EXPECT_EQ(cart.handed.at(0).spuId, QStringLiteral("n1"));
}

TEST_F(GoodsBrowserViewTest, fourTabRowsMakeAnAreaOf157UnitsWithScrollButtons)
{
    setting(SpKeys::manuLabelLine, 4);
    language("en", "US");
    show(menu());
    ASSERT_NE(selector(), nullptr);
    EXPECT_EQ(selector()->lineCount(), 4);
    EXPECT_NEAR(selector()->totalHeight(), 157 * ScreenScale::instance().factor(), 0.01);
    ASSERT_NE(harness->find(QStringLiteral("labelGoUp")), nullptr);
    EXPECT_TRUE(harness->find(QStringLiteral("labelGoUp"))->isVisible());
    EXPECT_EQ(harness->find(QStringLiteral("labelSingleLine")), nullptr);

    // Back to one row: the single line at once.
    selector()->updateLineCount(1);
    harness->processEvents();
    ASSERT_NE(harness->find(QStringLiteral("labelSingleLine")), nullptr);
    EXPECT_NEAR(selector()->totalHeight(), 40 * ScreenScale::instance().factor(), 0.01);
}

TEST_F(GoodsBrowserViewTest, aSwipeSelectsAndCentresItsTabWithoutMovingThePagerAgain)
{
    show(menu());
    ASSERT_NE(selector(), nullptr);
    QSignalSpy scrolls(selector(), &LabelSelectorLogic::scrollRequested);
    // The single line is attached and centres a tab asked for.
    selector()->indexJumpToCenter(3);
    EXPECT_EQ(scrolls.size(), 1);
    scrolls.clear();
    QQuickItem *pager = harness->find(QStringLiteral("goodsPager"));
    ASSERT_NE(pager, nullptr);
    const QPointF centre = pager->mapToScene(QPointF(pager->width() * 0.8, pager->height() / 2));
    QTest::mousePress(harness->window(), Qt::LeftButton, {}, centre.toPoint());
    for (int step = 1; step <= 12; ++step) {
        QTest::mouseMove(harness->window(), (centre - QPointF(step * pager->width() * 0.06, 0)).toPoint(), 16);
    }
    QTest::mouseRelease(harness->window(), Qt::LeftButton, {}, (centre - QPointF(pager->width() * 0.72, 0)).toPoint(), 16);
    ASSERT_TRUE(harness->waitFor([&] { return controller->currentIndex() == 1; }, 10000));
    EXPECT_TRUE(controller->tabs().at(1)->isSelected());
    EXPECT_EQ(pager->property("currentIndex").toInt(), 1);
    ASSERT_FALSE(scrolls.isEmpty());
    EXPECT_FALSE(scrolls.last().at(0).toBool()) << "the single line is centred";
    EXPECT_EQ(scrolls.last().at(2).toInt(), 300);

    // A tab tap moves the pager to its page.
    QList<QQuickItem *> chips = harness->findAll(QStringLiteral("goodsSortBar"));
    ASSERT_GE(chips.size(), 3);
    ASSERT_TRUE(harness->click(chips.at(2)));
    ASSERT_TRUE(harness->waitFor([&] { return pager->property("currentIndex").toInt() == 2; }));
    EXPECT_EQ(controller->currentIndex(), 2);
}

// The ordering page draws the bar while the goods are still on their way from the server: the
// chips come with the goods, and a reload to as many groups shows the new groups, whose chips
// follow the selection.
TEST_F(GoodsBrowserViewTest, theTabBarDrawnBeforeTheGoodsArriveShowsTheFetchedGroupsAndEachReload)
{
    language("en", "US");
    const auto groups = [](const char *first, const char *second) {
        return json::array({groupJson("g1", first, "1", json::array({goodsJson("a1", "牛肉面")})),
                            groupJson("g2", second, "1", json::array({goodsJson("b1", "拍黄瓜")}))});
    };
    server.setReply(listGoodsSpuPath, FakeReply::held(FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                                          json{{"rows", groups("面食", "凉菜")}})));
    controller = open();
    loadBody();
    ASSERT_TRUE(harness->waitFor([&] { return server.heldCount() == 1; }, 10000));
    const auto chipNames = [&] {
        QStringList out;
        for (QQuickItem *chip : harness->findAll(QStringLiteral("goodsSortBar")))
            if (chip->isVisible())
                out << textIn(chip, "goodsSortBarName");
        return out;
    };
    EXPECT_TRUE(chipNames().isEmpty());

    server.releaseHeld();
    const QStringList fetched{QStringLiteral("All"), QStringLiteral("面食"), QStringLiteral("凉菜")};
    EXPECT_TRUE(harness->waitFor([&] {
        clock.advance(100);
        return chipNames() == fetched;
    }, 10000)) << chipNames().join(',').toStdString();
    EXPECT_EQ(selector()->tabCount(), 3);

    // The reload after a catalogue change: as many groups, other names.
    server.setReply(listGoodsSpuPath, FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                          json{{"rows", groups("热菜", "饮品")}}));
    controller->retry();
    const QStringList reloaded{QStringLiteral("All"), QStringLiteral("热菜"), QStringLiteral("饮品")};
    EXPECT_TRUE(harness->waitFor([&] {
        clock.advance(100);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return chipNames() == reloaded;
    }, 10000)) << chipNames().join(',').toStdString();

    QList<QQuickItem *> chips = harness->findAll(QStringLiteral("goodsSortBar"));
    ASSERT_EQ(chips.size(), 3);
    ASSERT_TRUE(harness->click(chips.at(2)));
    EXPECT_TRUE(harness->waitFor([&] { return chips.at(2)->property("selected").toBool(); }, 10000));
    EXPECT_FALSE(chips.at(0)->property("selected").toBool());
    EXPECT_EQ(controller->currentIndex(), 2);
}

TEST_F(GoodsBrowserViewTest, anAddressContainingNullShowsThePlaceholderWithoutARequest)
{
    server.setReply(QStringLiteral("pic/real.png"), FakeReply::withStatus(404));
    json groups = json::array({groupJson("g1", "面食", "1",
                                         json::array({goodsJson("p1", "A", std::nullopt, json{{"spuThumbnail", server.url("pic/null.png").toStdString()}}),
                                                      goodsJson("p2", "B", std::nullopt, json{{"spuThumbnail", "   "}}),
                                                      goodsJson("p3", "C", std::nullopt, json{{"spuThumbnail", server.url("pic/real.png").toStdString()}})}))});
    setting(SpKeys::productCardLine, 4);
    flag(SpKeys::productCardShow, true);
    LogCapture log;
    show(groups);
    ASSERT_TRUE(controller->isShowImage());
    // The address that can load is fetched for the two cards showing it (the "all" page and the
    // group's page), fails, and each card logs its failure. Whether the two cards share one fetch
    // depends on how far the layout has settled when they ask, so only "at least one" is fixed.
    const QString failed = QStringLiteral("图片加载失败：imageUrl=") + server.url("pic/real.png");
    ASSERT_TRUE(harness->waitFor([&] { return log.matching(failed).size() >= 2; }, 15000)) << log.lines().join('\n').toStdString();
    EXPECT_GE(server.requestsTo(QStringLiteral("pic/real.png")).size(), 1);
    EXPECT_EQ(server.requestsTo(QStringLiteral("pic/null.png")).size(), 0);
    // Every card shows the placeholder: two that never loaded, one that failed.
    ASSERT_TRUE(harness->waitFor([&] {
        int n = 0;
        for (QQuickItem *p : harness->findAll(QStringLiteral("imageClipperPlaceholder")))
            n += p->isVisible() ? 1 : 0;
        return n >= 3;
    }, 15000));
    // A harness warning about the failed picture is expected.
    harness->takeWarnings();
}

TEST_F(GoodsBrowserViewTest, referenceScreens)
{
    struct Layout {
        const char *name;
        qint64 cardLine;
        bool pictures;
        qint64 rows;
    };
    for (const auto &[code, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        for (const Layout &layout : {Layout{"text4", 4, false, 1}, Layout{"text5", 5, false, 1}, Layout{"text6", 6, false, 1},
                                     Layout{"pictures", 4, true, 1}, Layout{"rows3", 4, false, 3}}) {
            language(code, country);
            setting(SpKeys::productCardLine, layout.cardLine);
            flag(SpKeys::productCardShow, layout.pictures);
            setting(SpKeys::manuLabelLine, layout.rows);
            show(menu(QString::fromLatin1(code) == QLatin1String("zh") ? "碗" : "bowl"));
            // Two in the cart.
            controller->goodsChangeListener(TabBarBadgeEvent(false, 2, true, QStringLiteral("n1"), QStringLiteral("g1")));
            harness->processEvents();
            shot(QStringLiteral("goods_browser_%1_%2.png").arg(QString::fromLatin1(layout.name), QString::fromLatin1(code)));
            harness.reset();
            ControllerRegistry::instance().releaseOwner(routeOwner);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            cacheService().clear();
        }
    }
}

TEST_F(GoodsBrowserViewTest, aTablesOrderingRouteLoadsTheGoodsOnceAndFollowsAStockPush)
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
    harness->waitFor([] { return false; }, 100);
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
TEST_F(GoodsBrowserViewTest, aCardTappedOnATablesOrderingPageEntersThatTablesCart)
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
