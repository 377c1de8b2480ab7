// The fast-food goods browser drawn offscreen in a window of its own: the wrapped and one-line
// group bars, the cards and their taps, and the reference screenshots in zh_CN and en_US.
#include "module/quick_meal/quick_meal_goods_fixture.h"
#include "module/cashier/goods_card_badge.h"

#include "pub/widget/navigation/app_navigator.h"
#include "global/app_start.h"
#include "intl/messages_controller.h"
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
#include "net/local/sp_manager.h"
#include "pub/ext/money_unit.h"
#include "pub/manager/user_info_manager.h"
#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"
#include "screenshot.h"

#include <QTest>

using namespace quickmeal;

namespace {

// Resource path of the view that show() loads. It is the goods browser on its own, without the
// page around it.
const QUrl mainUrl(QStringLiteral("qrc:/Cashier/FastFood/module/quick_meal/view/QuickMealGoodsMain.qml"));

// Builds the catalogue as the JSON list that cacheGroups() and the fake server's "rows" take. The
// result holds extraGroups + 1 groups, since g1 with its eight noodles comes first. The bar adds
// an "all" tab in front, so menu("bowl", 4) gives 5 groups and 6 tabs.
json menu(const char *unit, int extraGroups = 14)
{
    // Each noodle stands for a case the tests look for: n1 has a stock of 7 and an English name,
    // n2 one tag and no stock, n3 a stock of 0 and so sold out, n4 two tags, and n6 a fractional
    // stock of 3.5. Changing a stock, tag or name here changes what several tests expect.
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
    // There are 14 names, so a larger count falls back to numbered ones: i = 14 gives "分组16" with
    // the id "g16". Without that branch menu("bowl", 60) would read past the end of the array.
    for (int i = 0; i < extraGroups; ++i) {
        // Ids start at g2 because g1 is the noodles. The single goods of a group takes the group
        // id plus "a", as in "g2a", which keeps goods ids distinct across groups.
        const std::string id = "g" + std::to_string(i + 2);
        const std::string name = i < 14 ? std::string(names[i]) : "分组" + std::to_string(i + 2);
        groups.push_back(groupJson(id.c_str(), name.c_str(), "1",
                                   json::array({goodsJson((id + "a").c_str(), name.c_str(), std::nullopt,
                                                          json{{"spuDefSalePrice", 600}})})));
    }
    // The unit is written over the finished list by reference, so it reaches the noodles and the
    // generated goods alike. It is a parameter because the reference screens need it in the
    // language being drawn.
    for (json &g : groups)
        for (json &goods : g["spuList"])
            goods["unitName"] = unit;
    return groups;
}

// Adds a QML window to the goods fixture. A test first stores its settings and language, then
// calls show(), and after that finds items by object name and reads or clicks them.
class QuickMealGoodsViewTest : public QuickMealGoodsTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, then the automatic money unit is pinned to false so
        // that prices are drawn the same way in each test. TearDown() takes the provider out
        // again.
        QuickMealGoodsTest::SetUp();
        MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
    }
    void TearDown() override
    {
        // The scene goes before the base fixture is torn down, so no live item can still be using
        // what that fixture provides. Objects released with deleteLater() wait for an event loop,
        // so their deletion is forced here instead of leaking into the next test.
        harness.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        MoneyUnit::setAutoMoneyUnitProvider({});
        QuickMealGoodsTest::TearDown();
    }
    void language(const char *code, const char *country)
    {
        // The locale is set in both places: the tests read expected texts through Messages, while
        // the controller is the one show() registers the QML engine with. Tests call this before
        // show(), so the scene is built in the chosen language.
        Messages::instance().setLocale(QString::fromLatin1(code), QString::fromLatin1(country));
        MessagesController::instance().applyLocale(QString::fromLatin1(code), QString::fromLatin1(country));
    }
    // Storing is asynchronous. Waiting for it here means the value is written before the next line
    // of the test runs, so a following show() can rely on it.
    void setting(const char *key, qint64 value) { QCoro::waitFor(SpManager::putInt(QString::fromLatin1(key), value)); }
    void flag(const char *key, bool value) { QCoro::waitFor(SpManager::putBool(QString::fromLatin1(key), value)); }
    void temporaryGoods(bool on)
    {
        // A fresh config replaces the whole stored one, so switching off means leaving the field
        // at its default, and any other field goes back to its default too.
        ShopBusiConfigDto config;
        if (on)
            config.isAddTemporarySpu = QStringLiteral("1");
        UserInfoManager::instance().setShopBusiConfigDto(config);
    }

    // The browser alone in a window of that size, with the goods in the cache.
    void show(const json &groups, QSize size = {1920, 1080})
    {
        // The order matters: the goods are cached before the view loads, and the engine, window
        // size and screen scale are in place before the first bindings run. The ASSERT macros need
        // a void function, and a failure in one returns from show() alone, not from the calling
        // test.
        cacheGroups(groups);
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize(size);
        ScreenScale::instance().setWindowWidth(size.width());
        ASSERT_TRUE(harness->load(mainUrl)) << harness->lastErrors().join('\n').toStdString();
        ASSERT_TRUE(harness->waitFor([&] {
            // The test clock is moved on by 100 at each poll, so that delays measured on it can
            // run out while the harness waits. The view counts as ready once its content is
            // visible and at least one card lies in the window.
            clock.advance(100);
            QQuickItem *content = harness->find(QStringLiteral("netStateNewContent"));
            return content && content->isVisible() && !cells().isEmpty();
        }, 10000));
        ASSERT_TRUE(harness->settleScene());
    }
    QList<QQuickItem *> visibleNamed(const char *name) const
    {
        // Returns the matching items in the order findAll() gives, which tests rely on when they
        // index tabs and cards.
        QList<QQuickItem *> out;
        for (QQuickItem *item : harness->findAll(QString::fromLatin1(name))) {
            if (!item->isVisible() || !item->window())
                continue;
            // Tests a point just inside the top left corner against the window's width. This drops
            // items on neighbouring pages of the pager: in a 1920 wide window, an item starting at
            // 1920 maps to 1921 and is left out. Height is not tested, so cards below the lower
            // edge still count.
            const QPointF at = item->mapToScene(QPointF(1, 1));
            if (at.x() >= 0 && at.x() < harness->window()->width())
                out << item;
        }
        return out;
    }
    QList<QQuickItem *> cells() const { return visibleNamed("quickMealGoodsCell"); }
    static QString textIn(QQuickItem *within, const char *name)
    {
        // Searches breadth first from the item itself, so the match nearest to it wins. The
        // "<missing>" result tells an absent or hidden text from one that is shown but empty. The
        // item passed in must not be null.
        QList<QQuickItem *> todo{within};
        while (!todo.isEmpty()) {
            QQuickItem *item = todo.takeFirst();
            if (item->objectName() == QLatin1String(name) && item->isVisible())
                return item->property("text").toString();
            todo.append(item->childItems());
        }
        return QStringLiteral("<missing>");
    }
    QQuickItem *cellNamed(const char *goodsName) const
    {
        // Matches the name as drawn, so the language decides what to ask for: n1 is found as "Beef
        // noodles" in English, while goods without a translated name keep the Chinese one. The
        // result is null when no such card is in the window. Tests look the card up again for each
        // check, since the list may rebuild its cards.
        for (QQuickItem *cell : cells())
            if (textIn(cell, "goodsName") == QString::fromUtf8(goodsName))
                return cell;
        return nullptr;
    }
    // Presses `item` and holds it until `held` (what the press-and-hold does) is seen.
    void longPress(QQuickItem *item, const std::function<bool()> &held)
    {
        // The centre is taken once in scene coordinates and used for both press and release, so
        // the pointer does not move in between. The release follows after `held` is seen, because
        // the hold has to fire while the button is still down.
        const QPoint at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::mousePress(harness->window(), Qt::LeftButton, {}, at);
        ASSERT_TRUE(harness->waitFor(held)) << "the press-and-hold did not fire";
        QTest::mouseRelease(harness->window(), Qt::LeftButton, {}, at);
        harness->processEvents();
    }
    QObject *barState() const
    {
        // Null while the one-line bar is shown, because the wrapped bar exists only when more than
        // one line is set.
        QQuickItem *bar = harness->find(QStringLiteral("quickMealMultipleLine"));
        return bar ? bar->property("barState").value<QObject *>() : nullptr;
    }
    qreal areaY() const
    {
        // -1 stands for a missing area. It equals none of the offsets the tests wait for, so a
        // missing bar cannot pass as one scrolled to 0.
        QQuickItem *area = harness->find(QStringLiteral("quickMealMultipleLineArea"));
        return area ? area->property("contentY").toReal() : -1;
    }
    void shot(const QString &name)
    {
        // The scene is settled first so that a running animation does not end up in the picture.
        ASSERT_TRUE(harness->settleScene());
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/quick_meal/") + name, 0.005));
    }

    // Empty until show(), which replaces it on each call. Items found through it belong to its
    // scene and must not be used after a reset.
    std::unique_ptr<QmlHarness> harness;
};

} // namespace

// At a window 1080 wide the tab height is 34 and the row pitch 39.
TEST_F(QuickMealGoodsViewTest, theWrappedBarPagesByWholeRows)
{
    // The state is driven directly, without a scene, so tab widths and row counts are exact
    // numbers instead of depending on fonts.
    QuickMealMultipleLineState state;
    ScreenScale::instance().setWindowWidth(1080);
    state.setProperty("availableWidth", 300.0);
    // Twelve rows of two tabs of 150.
    state.initWidths(QList<qreal>(24, 150.0), 4);
    ASSERT_EQ(state.rowCount(), 12);
    // One row less than the four visible lines: 3 * 39 = 117, so one row stays in view as a link
    // between pages. The furthest offset is the 12 - 4 = 8 hidden rows, 8 * 39 = 312. The area's
    // height is four tabs of 34 plus three gaps of 5, which is 151.
    EXPECT_EQ(state.pageStep(), 117);
    EXPECT_EQ(state.maxScrollOffset(), 312);
    EXPECT_EQ(state.areaHeight(), 34 * 4 + 15);
    EXPECT_TRUE(state.canNext());
    QList<qreal> down{0};
    // next() and previous() return a negative value when there is nowhere left to go, which ends
    // both loops.
    for (qreal at = 0, to; (to = state.next(at)) >= 0; at = to)
        down << to;
    // A full step from 117 would reach 234 and leave just 78 for the last one. The expected stop
    // is 195 instead, which is 312 - 117, so the last step is a whole page again. Each stop is a
    // multiple of the row pitch of 39.
    EXPECT_EQ(down, (QList<qreal>{0, 117, 195, 312}));
    QList<qreal> up;
    for (qreal at = 312, to; (to = state.previous(at)) >= 0; at = to)
        up << to;
    // Going up, the steps are plain: 312 - 117 = 195, then 195 - 117 = 78, and the rest is cut off
    // at 0. The stops therefore differ from those on the way down.
    EXPECT_EQ(up, (QList<qreal>{195, 78, 0}));

    // Fewer rows than lines: the area shrinks to them and down is off.
    state.initWidths(QList<qreal>(3, 90.0), 3);
    // Three tabs of 90 take 270 of the 300 available, so one row holds them and the three lines
    // asked for shrink to one.
    EXPECT_EQ(state.rowCount(), 1);
    EXPECT_EQ(state.lineCount(), 1);
    EXPECT_EQ(state.areaHeight(), 34);
    EXPECT_FALSE(state.canNext());
}

TEST_F(QuickMealGoodsViewTest, theWrappedBarOnScreenScrollsWithItsButtonsAndShrinksToItsRows)
{
    // 60 extra groups make 62 tabs with g1 and "all", enough for the bar to need scrolling at
    // three lines.
    setting(SpKeys::manuLabelLine, 3);
    language("en", "US");
    show(menu("bowl", 60), {1080, 1080});
    QObject *state = barState();
    ASSERT_NE(state, nullptr);
    // Rows are known once the tabs have been measured, so the test waits for them. More than four
    // are needed for a full page of scrolling: five rows give 4 * 39 - 78 = 78, exactly one step.
    ASSERT_TRUE(harness->waitFor([&] { return state->property("rowCount").toInt() > 4; }, 10000));
    // The row count depends on the measured text widths, so it is read from the bar and the
    // expected offset is worked out from it. With 10 rows that is 9 * 39 - 78 = 273, the seven
    // rows hidden below three lines.
    const int rows = state->property("rowCount").toInt();
    EXPECT_EQ(state->property("lineCount").toInt(), 3);
    EXPECT_EQ(state->property("pageStep").toReal(), 78);
    EXPECT_EQ(state->property("maxScrollOffset").toReal(), (rows - 1) * 39 - 78);
    QQuickItem *down = harness->find(QStringLiteral("quickMealGoDown"));
    QQuickItem *up = harness->find(QStringLiteral("quickMealGoUp"));
    ASSERT_TRUE(down && up);
    // At the top there is nothing above, so the up button starts inactive and has to become active
    // after the first step down.
    EXPECT_FALSE(up->property("active").toBool());
    ASSERT_TRUE(harness->click(down));
    EXPECT_TRUE(harness->waitFor([&] { return areaY() == 78; }, 5000)) << areaY();
    EXPECT_TRUE(harness->waitFor([&] { return up->property("active").toBool(); }, 5000));
    ASSERT_TRUE(harness->click(up));
    EXPECT_TRUE(harness->waitFor([&] { return areaY() == 0; }, 5000)) << areaY();

    // A tab tap shows its page.
    QList<QQuickItem *> chips = harness->findAll(QStringLiteral("quickMealGoodsSortBar"));
    // Index 0 is "all", 1 is g1 and 2 is g2. The pager uses the same index as the bar, which is
    // why the checks below expect 2 from both the pager and the shared notifier.
    ASSERT_GE(chips.size(), 3);
    ASSERT_TRUE(harness->click(chips.at(2)));
    EXPECT_TRUE(harness->waitFor([&] {
        return harness->find(QStringLiteral("quickMealGoodsPager"))->property("currentIndex").toInt() == 2;
    }));
    EXPECT_EQ(QuickMealSingleLinePageIndexNotifier::instance().value(), 2);
}

TEST_F(QuickMealGoodsViewTest, aWrappedBarWithFewTabsShrinksAndDisablesDown)
{
    // One extra group gives three tabs, which fit in one row. The bar must then take the height of
    // a single tab, 34, although three lines are stored.
    setting(SpKeys::manuLabelLine, 3);
    show(menu("bowl", 1), {1080, 1080});
    QObject *state = barState();
    ASSERT_NE(state, nullptr);
    ASSERT_TRUE(harness->waitFor([&] { return state->property("rowCount").toInt() == 1; }, 10000));
    EXPECT_EQ(state->property("lineCount").toInt(), 1);
    EXPECT_EQ(state->property("areaHeight").toReal(), 34);
    EXPECT_FALSE(harness->find(QStringLiteral("quickMealGoDown"))->property("active").toBool());
}

TEST_F(QuickMealGoodsViewTest, picturesWantedAtFivePerLineGiveFiveTextCards)
{
    // Both settings are stored before show(). Pictures are switched on, yet five cards per line
    // must still come out as text cards, so the image card's name may not appear.
    setting(SpKeys::productCardLine, 5);
    flag(SpKeys::productCardShow, true);
    show(menu("bowl"));
    EXPECT_TRUE(visibleNamed("quickMealGoodsSpuImageItemWidget").isEmpty());
    EXPECT_GE(visibleNamed("quickMealGoodsSpuItemWidget").size(), 8);
    const QList<QQuickItem *> shown = cells();
    // Index 5 is read below, so at least six cards have to be there first.
    ASSERT_GE(shown.size(), 6);
    // Five in the first line, the sixth below the first.
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(shown.at(i)->y(), shown.at(0)->y()) << i;
    EXPECT_GT(shown.at(5)->y(), shown.at(0)->y());
    EXPECT_EQ(shown.at(5)->x(), shown.at(0)->x());
}

TEST_F(QuickMealGoodsViewTest, aTapHandsTheCachedStockCutToAWholeNumber)
{
    language("en", "US");
    show(menu("bowl"));
    // n6 has a stock of 3.5 in the cache and must arrive as 3; 阳春面 has none and must arrive
    // without a value, not as 0. The recording cart keeps the taps in order, so entry 0 is n6.
    ASSERT_NE(cellNamed("酸辣粉"), nullptr);
    ASSERT_TRUE(harness->click(cellNamed("酸辣粉")));
    ASSERT_TRUE(harness->click(cellNamed("阳春面")));
    ASSERT_EQ(quickCart.added.size(), 2);
    EXPECT_EQ(quickCart.added.at(0).stock, 3);
    EXPECT_EQ(quickCart.added.at(0).goods.spuId, QStringLiteral("n6"));
    EXPECT_FALSE(quickCart.added.at(1).stock.has_value()) << "a cached goods without stock";
    // The count shows on the card and on its tab and "all".
    EXPECT_TRUE(harness->waitFor([&] { return textIn(cellNamed("酸辣粉"), "goodsBadgeText") == QLatin1String("1"); }));

    // A goods the cache does not hold hands no stock, even with a stock of its own.
    const auto lone = CacheService::makeGroup(goodsbrowser::groupOf(
        groupJson("x1", "Lone", "1", json::array({goodsJson("z1", "Lone goods", 5)}))));
    // Puts the goods into the notifier alone, leaving the cache untouched. z1 is therefore drawn
    // with a stock of 5 that the cache knows nothing about, which shows that the stock handed over
    // comes from the cache and not from the card.
    QuickMealGoodsNotifier::instance().setValueForTest(QuickMealGoodsNotifier::Groups{lone});
    ASSERT_TRUE(harness->waitFor([&] { return cellNamed("Lone goods") != nullptr; }));
    ASSERT_TRUE(harness->click(cellNamed("Lone goods")));
    ASSERT_EQ(quickCart.added.size(), 3);
    EXPECT_FALSE(quickCart.added.at(2).stock.has_value());
}

TEST_F(QuickMealGoodsViewTest, aSoldOutCardIgnoresTapsAndItsLongPressOpensTheStockDialog)
{
    language("en", "US");
    show(menu("bowl"));
    QQuickItem *soldOut = cellNamed("炸酱面");
    ASSERT_NE(soldOut, nullptr);
    EXPECT_NE(textIn(soldOut, "spuStockSoldOut"), QStringLiteral("<missing>"));
    ASSERT_TRUE(harness->click(soldOut));
    // Gives a wrongly accepted tap the chance to reach the cart before the cart is checked for
    // being empty.
    harness->processEvents();
    EXPECT_TRUE(quickCart.added.isEmpty());
    // The stock dialog is the sold-out feature's, reached through the seam its wiring fills.
    SellCelarWiring::install();
    // The capture has to exist before the press, since the dialog is recognised by the line it
    // logs.
    LogCapture log;
    longPress(soldOut, [&] { return !log.matching(QStringLiteral("showSellClearDetailDialog")).isEmpty(); });
    // Checked again because a failed ASSERT inside longPress() returns from that helper and not
    // from this test. The cart check after it makes sure that releasing the button does not count
    // as a tap.
    ASSERT_FALSE(log.matching(QStringLiteral("showSellClearDetailDialog")).isEmpty()) << log.lines().join('\n').toStdString();
    EXPECT_TRUE(quickCart.added.isEmpty());

    // Two tags: the count and "geYouHui"; one tag: the tag itself; the stock mark of 7.
    EXPECT_EQ(textIn(cellNamed("担担面"), "campaignTagText"), QStringLiteral("2") + Messages::text(QStringLiteral("geYouHui")));
    EXPECT_EQ(textIn(cellNamed("清汤面"), "campaignTagText"), QStringLiteral("第二份半价"));
    EXPECT_EQ(textIn(cellNamed("Beef noodles"), "spuStockPlainText"), QStringLiteral("7 left"));
}

TEST_F(QuickMealGoodsViewTest, theAddTileOpensTheTemporaryGoodsDialogWithTheGroup)
{
    // The shop's setting has to be in place before the view loads, otherwise there is no tile to
    // click.
    temporaryGoods(true);
    language("en", "US");
    AppNavigator &navigator = AppNavigator::instance();
    navigator.start(QStringLiteral("/"));
    show(menu("bowl"));
    const QList<QQuickItem *> tiles = visibleNamed("quickMealAddTemp");
    ASSERT_FALSE(tiles.isEmpty());
    EXPECT_EQ(textIn(tiles.at(0), "quickMealAddTempText"), Messages::text(QStringLiteral("add_temp_product")));
    // Taken just before the click, so the dialog shows up as exactly one more entry on the
    // navigator.
    const int depth = navigator.depth();
    ASSERT_TRUE(harness->click(tiles.at(0)));
    EXPECT_TRUE(harness->waitFor([&] { return navigator.depth() == depth + 1; })) << "the temporary-goods dialog";
    EXPECT_TRUE(quickCart.added.isEmpty());
    // The navigator is shared by the whole program, so the dialog is taken off again.
    navigator.pop();
}

TEST_F(QuickMealGoodsViewTest, referenceScreens)
{
    // One row per picture: cards per line, picture cards on or off, lines in the group bar, and
    // whether the add tile is shown. Six layouts in two languages give twelve reference files.
    struct Layout {
        const char *name;
        qint64 cardLine;
        bool pictures;
        qint64 rows;
        bool temporary;
    };
    for (const auto &[code, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        for (const Layout &layout : {Layout{"text4", 4, false, 1, false}, Layout{"text5", 5, false, 1, false},
                                     Layout{"text6", 6, false, 1, false}, Layout{"pictures", 4, true, 1, false},
                                     Layout{"rows3", 4, false, 3, false}, Layout{"addtile", 4, false, 1, true}}) {
            language(code, country);
            setting(SpKeys::productCardLine, layout.cardLine);
            flag(SpKeys::productCardShow, layout.pictures);
            // The notifiers outlive the harness, so storing new values is not enough: the card
            // layout is read again and the line count is changed through its own notifier before
            // the next scene is built.
            QuickMealGoodsCardLayoutNotifier::instance().reload();
            QCoro::waitFor(QuickMealSingleLabelLineNotifier::instance().changeLine(int(layout.rows)));
            temporaryGoods(layout.temporary);
            // Drops the groups of the previous round, so the next scene has to take them from the
            // cache that show() fills.
            QuickMealGoodsNotifier::instance().setValueForTest(std::nullopt);
            show(menu(QString::fromLatin1(code) == QLatin1String("zh") ? "碗" : "bowl"));
            // Two in the cart.
            quickCart.add(std::nullopt, *cacheService().getSpuInfo(QStringLiteral("n1")));
            // The same goods again, so the card carries a count of 2. The lookup is dereferenced
            // without a check, which holds because show() has just cached n1.
            quickCart.add(std::nullopt, *cacheService().getSpuInfo(QStringLiteral("n1")));
            harness->processEvents();
            // The names follow layout and language, for example "quick_meal_goods_text4_zh.png".
            shot(QStringLiteral("quick_meal_goods_%1_%2.png").arg(QString::fromLatin1(layout.name), QString::fromLatin1(code)));
            // The scene is removed before the cart and cache are emptied, so it cannot react to
            // the clearing. Each round then starts without cart lines or cached goods.
            harness.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            quickCart.lines.clear();
            cacheService().clear();
        }
    }
}

// A mixed shop switches from its tables to fast food, with the program's start-up wiring and the
// fake merchant server: the groups load once, tabs and taps work, a stock push sells a card out
// and the line count chosen at "setRule" is stored for the next start.
TEST_F(QuickMealGoodsViewTest, aMixedShopSwitchingFromTablesThroughTheStartUpWiring)
{
    // The program's own cart hooks: taps go to the fast-food cart, the recount reads its lines.
    RecordingQuickMealCart::uninstall();
    // The test's own hooks are taken out before the start-up wiring goes in, so that taps below
    // run through the real cart.
    InitGoodsDetail::setHandOffForTest({});
    AppStart::installServices();
    QuickMealCartState &cart = QuickMealCartState::instance();
    // The signed-in cashier may add goods to an order.
    ResourceList addGoods;
    addGoods.menuId = QStringLiteral("M1");
    addGoods.resourceCode = StaffPermissionTypes::code(StaffPermissionType::orderAddGoods);
    addGoods.resourceId = QStringLiteral("R1");
    addGoods.resourceType = QStringLiteral("2");
    // Clearing first leaves the permission to add goods as the only one the cashier holds.
    LoginServices::current().clearStaffPermissionMenu();
    LoginServices::current().updateStaffPermissionMenu({addGoods});
    language("en", "US");
    AppNavigator &navigator = AppNavigator::instance();
    navigator.start(QStringLiteral("/"));
    navigator.push(QStringLiteral("/quickMealMain"));

    // The table screen's catalogue is in the cache; the switch asks for a fresh one.
    ShopManager::instance().isSwitchBusinessMode = true;
    // The server answers with more groups than the cache holds: 4 extra ones give 6 tabs, the
    // cached 2 give 4. Six tabs can therefore come only from the fresh answer.
    server.setReply(goodsbrowser::listGoodsSpuPath,
                    FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), json{{"rows", menu("bowl", 4)}}));
    show(menu("bowl", 2));
    ASSERT_TRUE(harness->waitFor([&] {
        clock.advance(100);
        return visibleNamed("quickMealGoodsSortBar").size() == 6;
    }, 10000)) << visibleNamed("quickMealGoodsSortBar").size();
    // The condition is never true, so this simply runs for the full 300. A second request would
    // have time to show up before the requests are counted.
    harness->waitFor([&] {
        clock.advance(100);
        return false;
    }, 300);
    EXPECT_EQ(server.requestsTo(goodsbrowser::listGoodsSpuPath).size(), 1) << "the reload after the switch reads the cache";
    // The switch flag is used up by the reload, so a later one does not count as a switch again.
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
    // Read once the count is at rest, so a slide still under way cannot be missed.
    EXPECT_TRUE(GoodsCardBadge::of(cellNamed("Beef noodles")).shown);
    EXPECT_EQ(GoodsCardBadge::of(cellNamed("Beef noodles")).slides, 1);
    EXPECT_TRUE(GoodsCardBadge::of(cellNamed("Beef noodles")).uncut) << "a card of the first row";
    const QList<QQuickItem *> tabs = visibleNamed("quickMealGoodsSortBar");
    // n1 belongs to g1, so "all" and g1 each show 1 while g2 stays at 0.
    EXPECT_EQ(tabs.at(0)->property("badgeCount").toInt(), 1);
    EXPECT_EQ(tabs.at(1)->property("badgeCount").toInt(), 1);
    EXPECT_EQ(tabs.at(2)->property("badgeCount").toInt(), 0);

    // A tab tap shows its page.
    ASSERT_TRUE(harness->click(visibleNamed("quickMealGoodsSortBar").at(2)));
    ASSERT_TRUE(harness->waitFor([&] { return QuickMealSingleLinePageIndexNotifier::instance().value() == 2; }));
    EXPECT_TRUE(harness->waitFor([&] {
        return harness->find(QStringLiteral("quickMealGoodsPager"))->property("currentIndex").toInt() == 2;
    }));
    // Goes back to g1, the group that holds n1. Finding the card proves the page is in view, since
    // cellNamed() skips pages beside the window.
    ASSERT_TRUE(harness->click(visibleNamed("quickMealGoodsSortBar").at(1)));
    ASSERT_TRUE(harness->waitFor([&] { return cellNamed("Beef noodles") != nullptr; }));

    // A stock push, as the broker delivers it, sells the card out; the count stays the cart's.
    MqttEngine::routeMessage(TopicApis::goodsTopic() + QStringLiteral("1"),
                             R"({"spuIdList":[],"spuStockList":[{"spuId":"n1","stockNum":0}]})");
    EXPECT_TRUE(harness->waitFor([&] {
        // The push is worked off on the test clock, so each poll moves it on by one step of the
        // notifier.
        clock.advance(UpdateGoodsSpuTotalItemNotifier::stepMs);
        QQuickItem *card = cellNamed("Beef noodles");
        // Both must hold at the same moment: the card is sold out and still shows the 1 already in
        // the cart. The null check covers a card that is not there at the time of a poll.
        return card && textIn(card, "spuStockSoldOut") != QLatin1String("<missing>") &&
               textIn(card, "goodsBadgeText") == QLatin1String("1");
    }, 10000));
    ASSERT_TRUE(harness->click(cellNamed("Beef noodles")));
    settle();
    // Read from the cart itself and not from the card, so a tap that got through would be seen as
    // 2.
    EXPECT_EQ(cart.inCartCounts().value(QStringLiteral("n1")), 1) << "a sold-out card takes no tap";

    // "setRule": 3 lines chosen in the dialog, stored for the next start.
    const int depth = navigator.depth();
    // value(0) gives null for an empty list, where at(0) would stop the program.
    ASSERT_TRUE(harness->click(visibleNamed("quickMealSetRule").value(0)));
    ASSERT_TRUE(harness->waitFor([&] { return navigator.depth() == depth + 1; }));
    // Closes the dialog with 3 as its result, as if the cashier had chosen it. The one-line bar
    // then has to give way to the wrapped one.
    navigator.pop(QVariant(qint64(3)));
    ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("quickMealMultipleLine")) != nullptr; }));
    EXPECT_EQ(LocalRepository::instance().readManuLabelLine(), 3);
    // The raw key is read as well as the repository, which shows the choice reached the store that
    // the next start reads.
    EXPECT_EQ(SpManager::getInt(QString::fromLatin1(SpKeys::manuLabelLine)), 3);
    // Cart, permissions and login services are shared by the whole program, so they are emptied
    // for the tests that follow.
    cart.resetShoppingTrolleyGoodsInfoList({});
    LoginServices::current().clearStaffPermissionMenu();
    StaffPermissionManager::instance().clearData();
}
