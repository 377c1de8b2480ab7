// The fast-food goods browser drawn offscreen in a window of its own: the wrapped and one-line
// group bars, the cards and their taps, and the reference screenshots in zh_CN and en_US.
#include "quick_meal_goods_view_fixture.h"

#include "pub/widget/navigation/app_navigator.h"
#include "module/config/cart_ports.h"
#include "module/quick_meal/quick_meal_providers.h"
#include "module/config/goods_util.h"
#include "net/local/sp_keys.h"

using namespace quickmeal;

// At a window 1080 wide the tab height is 34 and the row pitch 39.
TEST_F(QuickMealGoodsViewTest, theWrappedBarPagesByWholeRows)
{
    QuickMealMultipleLineState state;
    ScreenScale::instance().setWindowWidth(1080);
    // Two tabs of 150 fill the 300 exactly, so a width that just fits does not wrap.
    state.setProperty("availableWidth", 300.0);
    // Twelve rows of two tabs of 150.
    state.initWidths(QList<qreal>(24, 150.0), 4);
    ASSERT_EQ(state.rowCount(), 12);
    // Three of the four lines, 3 * 39 = 117, so one row stays in view from page to page.
    EXPECT_EQ(state.pageStep(), 117);
    // Twelve rows put the last one at 11 * 39 = 429. Less the step of 117 this leaves 312, which
    // is row 8 at the top and rows 8 to 11 in view.
    EXPECT_EQ(state.maxScrollOffset(), 312);
    // Four tabs of 34 and the three gaps of 5 between them, 151 in all.
    EXPECT_EQ(state.areaHeight(), 34 * 4 + 15);
    EXPECT_TRUE(state.canNext());
    QList<qreal> down{0};
    // A negative answer means that there is no further page, and ends the loop.
    for (qreal at = 0, to; (to = state.next(at)) >= 0; at = to)
        down << to;
    // From 117 a full step would reach 234. The stop is 195 instead, 312 - 117, which leaves a
    // full page for the last step. Every stop is a multiple of 39, so no row is cut.
    EXPECT_EQ(down, (QList<qreal>{0, 117, 195, 312}));
    QList<qreal> up;
    for (qreal at = 312, to; (to = state.previous(at)) >= 0; at = to)
        up << to;
    // The way up is not the way down reversed: 312 - 117 = 195, 195 - 117 = 78, and the last step
    // is cut short at 0.
    EXPECT_EQ(up, (QList<qreal>{195, 78, 0}));

    // Fewer rows than lines: the area shrinks to them and down is off.
    state.initWidths(QList<qreal>(3, 90.0), 3);
    // The three tabs need 270 of the 300, so they share one row although three lines are allowed.
    EXPECT_EQ(state.rowCount(), 1);
    EXPECT_EQ(state.lineCount(), 1);
    EXPECT_EQ(state.areaHeight(), 34);
    EXPECT_FALSE(state.canNext());
}

TEST_F(QuickMealGoodsViewTest, theWrappedBarOnScreenScrollsWithItsButtonsAndShrinksToItsRows)
{
    // Stored before show(), so the page finds the line count when it loads.
    setting(SpKeys::manuLabelLine, 3);
    language("en", "US");
    show(menu("bowl", 60), {1080, 1080});
    QObject *state = barState();
    ASSERT_NE(state, nullptr);
    // The rows depend on the drawn width of the tab texts, so their number is read once the bar
    // has been laid out and the expected values are worked out from it.
    ASSERT_TRUE(harness->waitFor([&] { return state->property("rowCount").toInt() > 4; }, 10000));
    const int rows = state->property("rowCount").toInt();
    EXPECT_EQ(state->property("lineCount").toInt(), 3);
    // Two of the three lines: 2 * 39 = 78.
    EXPECT_EQ(state->property("pageStep").toReal(), 78);
    // With 10 rows, for example, this would be 9 * 39 - 78 = 273.
    EXPECT_EQ(state->property("maxScrollOffset").toReal(), (rows - 1) * 39 - 78);
    QQuickItem *down = harness->find(QStringLiteral("quickMealGoDown"));
    QQuickItem *up = harness->find(QStringLiteral("quickMealGoUp"));
    ASSERT_TRUE(down && up);
    EXPECT_FALSE(up->property("active").toBool());
    ASSERT_TRUE(harness->click(down));
    // The area may take a while to arrive, so the test waits for the exact end position. One press
    // moves it by one page step.
    EXPECT_TRUE(harness->waitFor([&] { return areaY() == 78; }, 5000)) << areaY();
    EXPECT_TRUE(harness->waitFor([&] { return up->property("active").toBool(); }, 5000));
    ASSERT_TRUE(harness->click(up));
    EXPECT_TRUE(harness->waitFor([&] { return areaY() == 0; }, 5000)) << areaY();

    // A tab tap shows its page.
    QList<QQuickItem *> chips = harness->findAll(QStringLiteral("quickMealGoodsSortBar"));
    // Guards the access to the third tab below.
    ASSERT_GE(chips.size(), 3);
    ASSERT_TRUE(harness->click(chips.at(2)));
    EXPECT_TRUE(harness->waitFor([&] {
        return harness->find(QStringLiteral("quickMealGoodsPager"))->property("currentIndex").toInt() == 2;
    }));
    // The shared page index has to agree with the pager, or the bar and the page would show
    // different groups.
    EXPECT_EQ(QuickMealSingleLinePageIndexNotifier::instance().value(), 2);
}

TEST_F(QuickMealGoodsViewTest, aWrappedBarWithFewTabsShrinksAndDisablesDown)
{
    setting(SpKeys::manuLabelLine, 3);
    // One extra group gives few enough tabs for a single row, so the bar drops from the three
    // lines set above to one.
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
    setting(SpKeys::productCardLine, 5);
    flag(SpKeys::productCardShow, true);
    show(menu("bowl"));
    // The setting asks for pictures, yet at five cards in a line none may be drawn.
    EXPECT_TRUE(visibleNamed("quickMealGoodsSpuImageItemWidget").isEmpty());
    EXPECT_GE(visibleNamed("quickMealGoodsSpuItemWidget").size(), 8);
    const QList<QQuickItem *> shown = cells();
    // Index 5 is read below, so at least six cards are needed.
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
    // A missing card ends the test here instead of handing a null item to the click.
    ASSERT_NE(cellNamed("酸辣粉"), nullptr);
    ASSERT_TRUE(harness->click(cellNamed("酸辣粉")));
    ASSERT_TRUE(harness->click(cellNamed("阳春面")));
    ASSERT_EQ(quickCart.added.size(), 2);
    // This goods has a stock of 3.5 in the menu.
    EXPECT_EQ(quickCart.added.at(0).stock, 3);
    EXPECT_EQ(quickCart.added.at(0).goods.spuId, QStringLiteral("n6"));
    EXPECT_FALSE(quickCart.added.at(1).stock.has_value()) << "a cached goods without stock";
    // The count shows on the card and on its tab and "all".
    EXPECT_TRUE(harness->waitFor([&] { return textIn(cellNamed("酸辣粉"), "goodsBadgeText") == QLatin1String("1"); }));

    // A goods the cache does not hold hands no stock, even with a stock of its own.
    const auto lone = CacheService::makeGroup(goodsbrowser::groupOf(
        groupJson("x1", "Lone", "1", json::array({goodsJson("z1", "Lone goods", 5)}))));
    // The group goes straight to the notifier, past the cache. The browser draws z1 while the
    // cache has no record of it, so its own stock of 5 must not reach the cart.
    QuickMealGoodsNotifier::instance().setValueForTest(QuickMealGoodsNotifier::Groups{lone});
    ASSERT_TRUE(harness->waitFor([&] { return cellNamed("Lone goods") != nullptr; }));
    ASSERT_TRUE(harness->click(cellNamed("Lone goods")));
    ASSERT_EQ(quickCart.added.size(), 3);
    EXPECT_FALSE(quickCart.added.at(2).stock.has_value());
}

TEST_F(QuickMealGoodsViewTest, theAddTileOpensTheTemporaryGoodsDialogWithTheGroup)
{
    temporaryGoods(true);
    language("en", "US");
    AppNavigator &navigator = AppNavigator::instance();
    // Gives the navigator a starting route, so the depth read below is a sound base for the
    // comparison.
    navigator.start(QStringLiteral("/"));
    show(menu("bowl"));
    const QList<QQuickItem *> tiles = visibleNamed("quickMealAddTemp");
    ASSERT_FALSE(tiles.isEmpty());
    // Compared with the message table and not with a fixed text, so the check follows the language
    // in use.
    EXPECT_EQ(textIn(tiles.at(0), "quickMealAddTempText"), Messages::text(QStringLiteral("add_temp_product")));
    const int depth = navigator.depth();
    ASSERT_TRUE(harness->click(tiles.at(0)));
    EXPECT_TRUE(harness->waitFor([&] { return navigator.depth() == depth + 1; })) << "the temporary-goods dialog";
    // The tap on the tile opens the dialog only and puts nothing in the cart.
    EXPECT_TRUE(quickCart.added.isEmpty());
    // The navigator is one shared instance, so the dialog is closed here and not left to the next
    // test.
    navigator.pop();
}

TEST_F(QuickMealGoodsViewTest, referenceScreens)
{
    // One picture's settings: cards in a line, pictures wanted, lines of the group bar, and
    // whether the add tile is there. The name becomes part of the file name.
    struct Layout {
        const char *name;
        qint64 cardLine;
        bool pictures;
        qint64 rows;
        bool temporary;
    };
    // Two languages with six layouts each make twelve pictures.
    for (const auto &[code, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        for (const Layout &layout : {Layout{"text4", 4, false, 1, false}, Layout{"text5", 5, false, 1, false},
                                     Layout{"text6", 6, false, 1, false}, Layout{"pictures", 4, true, 1, false},
                                     Layout{"rows3", 4, false, 3, false}, Layout{"addtile", 4, false, 1, true}}) {
            language(code, country);
            setting(SpKeys::productCardLine, layout.cardLine);
            flag(SpKeys::productCardShow, layout.pictures);
            // This notifier outlives each pass, so it has to read the settings just written or it
            // would keep the layout of the picture before.
            QuickMealGoodsCardLayoutNotifier::instance().reload();
            QCoro::waitFor(QuickMealSingleLabelLineNotifier::instance().changeLine(int(layout.rows)));
            temporaryGoods(layout.temporary);
            // Drops the groups of the pass before, so that show() waits for cells of the new menu.
            QuickMealGoodsNotifier::instance().setValueForTest(std::nullopt);
            show(menu(QString::fromLatin1(code) == QLatin1String("zh") ? "碗" : "bowl"));
            // Two in the cart.
            quickCart.add(std::nullopt, *cacheService().getSpuInfo(QStringLiteral("n1")));
            // The goods come from the cache, which show() has filled, so the cart cannot be filled
            // earlier.
            quickCart.add(std::nullopt, *cacheService().getSpuInfo(QStringLiteral("n1")));
            harness->processEvents();
            // The three-line layout in English, for instance, gives quick_meal_goods_rows3_en.png.
            shot(QStringLiteral("quick_meal_goods_%1_%2.png").arg(QString::fromLatin1(layout.name), QString::fromLatin1(code)));
            // The scene goes first, with its deferred deletions, and only then the cart and the
            // cache it was drawn from. Lines left in the cart would carry over into the next
            // picture.
            harness.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            quickCart.lines.clear();
            cacheService().clear();
        }
    }
}
