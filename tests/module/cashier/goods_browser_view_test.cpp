// The goods browser drawn offscreen at 1920 x 1080: cards, stock marks, the tab bar in its
// layouts, swiping, server pictures, and the reference screenshots in zh_CN and en_US.
#include "goods_browser_view_fixture.h"

#include "module/cashier/goods_stock_dialog_hooks.h"

#include <QScopeGuard>

#include <QSignalSpy>
#include <QTest>

using namespace goodsbrowser;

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
    // The stock dialog belongs to the feature above the browser: the browser asks its seam.
    QList<GoodsStockDialogGoods> asked;
    const auto installed = GoodsStockDialogHooks::instance().openStockDialog;
    GoodsStockDialogHooks::instance().openStockDialog = [&asked](const GoodsStockDialogGoods &goods) { asked << goods; };
    const auto restore = qScopeGuard([installed] { GoodsStockDialogHooks::instance().openStockDialog = installed; });
    QQuickItem *soldOut = cells().at(2);
    EXPECT_EQ(soldOut->childItems().isEmpty(), false);
    ASSERT_TRUE(harness->click(soldOut));
    harness->processEvents();
    EXPECT_EQ(gate.asked, 0);
    EXPECT_TRUE(cart.handed.isEmpty());

    const QPoint at = soldOut->mapToScene(QPointF(soldOut->width() / 2, soldOut->height() / 2)).toPoint();
    QTest::mousePress(harness->window(), Qt::LeftButton, {}, at);
    // Held until the press-and-hold has fired, however long a loaded machine takes to get there.
    ASSERT_TRUE(harness->waitFor([&] { return !asked.isEmpty(); }));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.at(0).goodsName, textIn(soldOut, "goodsName"));
    EXPECT_FALSE(asked.at(0).spuId.isEmpty());
    QTest::mouseRelease(harness->window(), Qt::LeftButton, {}, at);
    harness->processEvents();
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
