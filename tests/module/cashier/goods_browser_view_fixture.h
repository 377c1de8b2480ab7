/*
 * Builds a fixed menu as JSON and carries it through the cache and the controller into a QML body
 * that tests can tap and photograph. show() takes the whole path, while a test whose goods come
 * from the server opens the controller itself and calls loadBody(). Language and settings go in
 * before either call; cells(), textIn() and shot() need the loaded harness. The harness is dropped
 * before the base fixture is torn down.
 */
#pragma once

// The goods browser's body drawn offscreen at 1920 x 1080, as the ordering page places it, with a
// menu of fifteen groups: the fixture of the browser's view tests and of the ordering flows that
// draw it.
#include "goods_browser_fixture.h"
#include "pub/widget/navigation/app_navigator.h"
#include "intl/messages_controller.h"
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

namespace goodsbrowser {

const QUrl bodyUrl(QStringLiteral("qrc:/Cashier/GoodsBrowser/module/cashier/OptionsDetailCoreBody.qml"));

// The eight goods of g1 differ in what a card can show: n1 has stock 7 and a member price, n2 no
// stock value and one tag, n3 stock 0.0, n4 three tags. Tests pick cards by position, so
// cells().at(2) is n3, and a changed order breaks them.
inline json menu(const char *unit = "bowl")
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
    // g1 is taken by the noodles, so the fourteen names become g2 to g15, each with one goods such
    // as g2a.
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
    explicit GoodsBrowserViewTest(const char *feature = "cashier") : GoodsBrowserTest(feature) {}
    void SetUp() override
    {
        GoodsBrowserTest::SetUp();
        MoneyUnit::setAutoMoneyUnitProvider([] { return false; }); // the shop shows two decimals
    }
    void TearDown() override
    {
        // The QML items go first, while the base fixture still stands; their deferred deletes are
        // then delivered by hand rather than left for a later event loop. The empty provider ends
        // this fixture's two-decimal rule.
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
        // The cache comes first: open() shows cached groups without a request, but fetches from
        // the server when it finds none.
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
        // The loaded state arrives this long after the goods by the test clock, so without the
        // step the page would still count as loading.
        clock.advance(NetStateViewLogic::loadedDelayMs);
        harness->processEvents();
        ASSERT_TRUE(harness->settleScene());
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
        // Breadth first: children join the back of the list, so the match nearest to `within`
        // wins. A hidden match is passed over, and "<missing>" tells an absent text from an empty
        // one.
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
        ASSERT_TRUE(harness->settleScene());
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/cashier/") + name, 0.005));
    }

    // Not owned here: open() returns it, and once routeOwner is released it must not be used until
    // the next show().
    ListGoodsSpuController *controller = nullptr;
    std::unique_ptr<QmlHarness> harness;
};

} // namespace goodsbrowser
