/*
 * Turns a JSON menu into a drawn goods browser and gives tests the means to find, press and
 * photograph what is on it. A test first sets language, settings and shop configuration, then
 * calls show(), which fills the cache, creates the harness and loads the page. The finders,
 * longPress() and shot() all work on that harness, which is null before show(), so they may only
 * be called after it. Tear-down destroys the scene before the base fixture goes.
 */
#pragma once

// The fast-food goods browser drawn offscreen in a window of its own, on the goods browser's
// ground (quick_meal_goods_fixture.h): a menu of many groups, the browser shown at a window size,
// its cells and bars found as the cashier sees them, and its reference screenshots.

#include "quick_meal_goods_fixture.h"

#include "intl/messages_controller.h"
#include "net/local/sp_manager.h"
#include "pub/ext/money_unit.h"
#include "pub/manager/user_info_manager.h"
#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"
#include "screenshot.h"

#include <QTest>

#include <functional>

namespace quickmeal {

class QuickMealGoodsViewTest : public QuickMealGoodsTest {
protected:
    static inline const QUrl mainUrl{QStringLiteral("qrc:/Cashier/FastFood/module/quick_meal/view/QuickMealGoodsMain.qml")};

    // A noodle group and `extraGroups` more, their goods sold by `unit`.
    static json menu(const char *unit, int extraGroups = 14)
    {
        // Between them the eight noodles cover no stock, zero, whole and fractional stock, a
        // member price, and one or two marketing tags. n1 gives no sale price here and keeps
        // whatever goodsJson() sets.
        json noodles = json::array(
            {goodsJson("n1", "牛肉面", 7, json{{"spuDefVipPrice", 790}, {"languageSpuName", "Beef noodles"}}),
             goodsJson("n2", "清汤面", std::nullopt, json{{"spuDefSalePrice", 1200}, {"marketingTags", {"第二份半价"}}}),
             goodsJson("n3", "炸酱面", 0.0, json{{"spuDefSalePrice", 1500}}),
             goodsJson("n4", "担担面", 12, json{{"spuDefSalePrice", 1800}, {"marketingTags", {"满减", "折扣"}}}),
             goodsJson("n5", "阳春面", std::nullopt, json{{"spuDefSalePrice", 990}, {"spuDefVipPrice", 900}}),
             goodsJson("n6", "酸辣粉", 3.5, json{{"spuDefSalePrice", 1100}}),
             goodsJson("n7", "刀削面", std::nullopt, json{{"spuDefSalePrice", 1600}}),
             goodsJson("n8", "热干面", std::nullopt, json{{"spuDefSalePrice", 1000}})});
        json groups = json::array({groupJson("g1", "面食", "1", noodles)});
        const char *names[] = {"凉菜", "热菜", "汤羹", "主食", "小吃", "甜品", "饮品", "酒水", "套餐", "特价", "新品", "招牌菜", "季节限定", "儿童餐"};
        // Numbering starts at g2 because g1 is the noodle group. The fourteen names serve i = 0 to
        // 13; from i = 14 on the name is made from the number, here group 16. Each extra group
        // holds one goods, such as g2a.
        for (int i = 0; i < extraGroups; ++i) {
            const std::string id = "g" + std::to_string(i + 2);
            const std::string name = i < 14 ? std::string(names[i]) : "分组" + std::to_string(i + 2);
            groups.push_back(groupJson(id.c_str(), name.c_str(), "1",
                                       json::array({goodsJson((id + "a").c_str(), name.c_str(), std::nullopt,
                                                              json{{"spuDefSalePrice", 600}})})));
        }
        // Both loops take references, since copies would leave the menu itself without units.
        for (json &g : groups)
            for (json &goods : g["spuList"])
                goods["unitName"] = unit;
        return groups;
    }

    void SetUp() override
    {
        QuickMealGoodsTest::SetUp();
        // The provider is shared by the whole process, so TearDown() takes it out again.
        MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
    }
    void TearDown() override
    {
        harness.reset();
        // Objects given to deleteLater() go only when this event is delivered. Sending it here
        // destroys them while the base fixture is still up.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MoneyUnit::setAutoMoneyUnitProvider({});
        QuickMealGoodsTest::TearDown();
    }
    void language(const char *code, const char *country)
    {
        // Messages answers lookups made from C++, and the controller is what show() registers the
        // QML engine with. Both need the same locale, or expected and drawn texts would differ.
        Messages::instance().setLocale(QString::fromLatin1(code), QString::fromLatin1(country));
        MessagesController::instance().applyLocale(QString::fromLatin1(code), QString::fromLatin1(country));
    }
    // Blocks until the value is written, so a following show() cannot overtake it.
    void setting(const char *key, qint64 value) { QCoro::waitFor(SpManager::putInt(QString::fromLatin1(key), value)); }
    void flag(const char *key, bool value) { QCoro::waitFor(SpManager::putBool(QString::fromLatin1(key), value)); }
    void temporaryGoods(bool on)
    {
        // Starts from an empty configuration and replaces the whole of the current one. Off
        // therefore means an unset field, not "0".
        ShopBusiConfigDto config;
        if (on)
            config.isAddTemporarySpu = QStringLiteral("1");
        UserInfoManager::instance().setShopBusiConfigDto(config);
    }

    // The browser alone in a window of that size, with the goods in the cache.
    void show(const json &groups, QSize size = {1920, 1080})
    {
        cacheGroups(groups);
        harness = std::make_unique<QmlHarness>();
        // The engine is registered before the page loads, so the texts are available to its first
        // bindings.
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize(size);
        ScreenScale::instance().setWindowWidth(size.width());
        // A failed ASSERT leaves show() only and the calling test runs on, so tests still check
        // what they fetch from the scene.
        ASSERT_TRUE(harness->load(mainUrl)) << harness->lastErrors().join('\n').toStdString();
        ASSERT_TRUE(harness->waitFor([&] {
            // Each poll moves the test clock on by 100, which lets work timed by that clock finish
            // while the page waits for its goods.
            clock.advance(100);
            QQuickItem *content = harness->find(QStringLiteral("netStateNewContent"));
            return content && content->isVisible() && !cells().isEmpty();
        }, 10000));
        ASSERT_TRUE(harness->settleScene());
    }
    // isVisible() stays true for an item outside the window, so the position is checked too. Only
    // x counts: in a window 1920 wide an item at x = 1920 maps to 1921 and is left out, while one
    // scrolled off below is kept.
    QList<QQuickItem *> visibleNamed(const char *name) const
    {
        QList<QQuickItem *> out;
        for (QQuickItem *item : harness->findAll(QString::fromLatin1(name))) {
            if (!item->isVisible() || !item->window())
                continue;
            const QPointF at = item->mapToScene(QPointF(1, 1));
            if (at.x() >= 0 && at.x() < harness->window()->width())
                out << item;
        }
        return out;
    }
    QList<QQuickItem *> cells() const { return visibleNamed("quickMealGoodsCell"); }
    // Searches breadth first, so the match nearest to the given item wins. A hidden match is
    // passed over, though its children are still searched. The marker returned at the end tells a
    // missing item from an empty text. The starting item must not be null.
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
    // Compares the name as drawn on the card, and gives null when no such card is on screen.
    QQuickItem *cellNamed(const char *goodsName) const
    {
        for (QQuickItem *cell : cells())
            if (textIn(cell, "goodsName") == QString::fromUtf8(goodsName))
                return cell;
        return nullptr;
    }
    // Presses `item` and holds it until `held` (what the press-and-hold does) is seen.
    void longPress(QQuickItem *item, const std::function<bool()> &held)
    {
        const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mousePress(harness->window(), Qt::LeftButton, {}, at);
        ASSERT_TRUE(harness->waitFor(held)) << "the press-and-hold did not fire";
        QTest::mouseRelease(harness->window(), Qt::LeftButton, {}, at);
        harness->processEvents();
    }
    QObject *barState() const
    {
        QQuickItem *bar = harness->find(QStringLiteral("quickMealMultipleLine"));
        return bar ? bar->property("barState").value<QObject *>() : nullptr;
    }
    // Gives -1 without a scroll area, because 0 is a real position, the top.
    qreal areaY() const
    {
        QQuickItem *area = harness->find(QStringLiteral("quickMealMultipleLineArea"));
        return area ? area->property("contentY").toReal() : -1;
    }
    void shot(const QString &name)
    {
        // A picture taken while something still moves would differ from run to run. The comparison
        // below is an EXPECT, so a loop over layouts goes on after a mismatch.
        ASSERT_TRUE(harness->settleScene());
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/quick_meal/") + name, 0.005));
    }

    std::unique_ptr<QmlHarness> harness;
};

} // namespace quickmeal
