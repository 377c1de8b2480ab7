// A waiter's road through the program's root view at 1920 x 1080, in zh_CN and en_US, against the
// fake merchant server: a free table of a shop with a must-order item and a per-person fee opens
// for two guests, goods are tapped in the browser, the panel's minus and plus change a line, the
// customer screen follows over its link, the title bar opens the page's end drawer, and back on
// the table screen the table's cart waits for the next visit.
#include "stand_in_customer_screen.h"
#include "global/module/after_payment_home/table/table_root_view_fixture.h"
#include "module/app_bar/end_drawer_checks.h"
#include "module/cashier/goods_card_badge.h"

#include "global/app_start.h"
#include "global/sub_window_manager.h"
#include "intl/messages.h"
#include "module/after_payment_home/order_meal/after_order_meal_state.h"
#include "module/after_payment_home/order_meal/after_shopping_trolley_logic.h"
#include "module/product_search/search_state_notifier.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "pub/ext/money_unit.h"
#include "pub/service/cache_service.h"
#include "screenshot.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QPointer>

namespace {

struct OrderingFlowTest : TableRootViewTest {
    QLocalSocket customer;
    QByteArray customerBytes;

    void SetUp() override
    {
        TableRootViewTest::SetUp();
        AppStart::installServices();
        MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
        grant({"tableOpen", "orderAddGoods"});
    }
    void TearDown() override
    {
        closeRoot();
        SubWindowManager::instance().close();
        MoneyUnit::setAutoMoneyUnitProvider({});
        TableRootViewTest::TearDown();
    }
    void openCustomerScreen() { ASSERT_NO_FATAL_FAILURE(openStandInCustomerScreen(home.path(), customer, customerBytes)); }
    // The cart the customer screen was sent last.
    QJsonObject lastCustomerCart() const
    {
        QJsonObject last;
        for (const QByteArray &line : customerBytes.split('\n')) {
            const QJsonObject message = QJsonDocument::fromJson(line).object();
            if (message.value(QStringLiteral("method")).toString() == QStringLiteral("goodsList"))
                last = message.value(QStringLiteral("arguments")).toObject();
        }
        return last;
    }
    bool customerShows(qint64 amount, int lines)
    {
        return until([&] {
            harness->processEvents();
            const QJsonObject cart = lastCustomerCart();
            return cart.value(QStringLiteral("orderRealAmt")).toInteger() == amount
                && cart.value(QStringLiteral("goodsList")).toArray().size() == lines;
        });
    }
    QStringList visibleTexts(const char *name) const
    {
        QStringList out;
        for (QQuickItem *item : harness->findAll(QString::fromLatin1(name)))
            if (item->isVisible() && item->opacity() > 0 && onScreenItem(item))
                out << item->property("text").toString();
        return out;
    }
    static bool onScreenItem(QQuickItem *item)
    {
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        return c.x() >= 0 && c.y() >= 0 && c.x() < 1920 && c.y() < 1080;
    }
    // The item of that name on screen that holds a "goodsName" text reading `text` (a goods card
    // of the browser, a row of the cart).
    bool tapShowing(const QString &name, const QString &text)
    {
        for (QQuickItem *item : harness->findAll(name)) {
            if (!item->isVisible() || !onScreenItem(item))
                continue;
            for (QQuickItem *label : harness->findAll(QStringLiteral("goodsName")))
                if (item->isAncestorOf(label) && label->property("text").toString() == text)
                    return harness->click(item);
        }
        return false;
    }
    bool tapGoods(const QString &text) { return tapShowing(QStringLiteral("goodsCell"), text); }
    // The count badge of the browser's card of that goods.
    GoodsCardBadge badgeOf(const QString &text) const
    {
        for (QQuickItem *cell : harness->findAll(QStringLiteral("goodsCell"))) {
            if (!cell->isVisible() || !onScreenItem(cell))
                continue;
            for (QQuickItem *label : harness->findAll(QStringLiteral("goodsName")))
                if (cell->isAncestorOf(label) && label->property("text").toString() == text)
                    return GoodsCardBadge::of(cell);
        }
        return {};
    }
    bool tapCartRow(const QString &text) { return tapShowing(QStringLiteral("shoppingCartItem"), text); }
    // The ordering page has slid in: taps land where the items are drawn.
    bool pageInPlace()
    {
        return harness->waitFor([&] { return onScreen(QStringLiteral("afterOrderMeal")) && !pageSliding(QStringLiteral("afterOrderMeal")); }, 10000);
    }
    QPointer<AfterShoppingTrolleyLogic> registeredCart() const
    {
        return qobject_cast<AfterShoppingTrolleyLogic *>(
            ControllerRegistry::instance().find(QStringLiteral("AfterShoppingTrolleyLogic")));
    }
    // The cart's lines as "name*count", newest first.
    static QStringList linesOf(const AfterShoppingTrolleyLogic &cart)
    {
        QStringList out;
        for (const GoodsInfo &line : cart.goodsList)
            out << line.skuName.value_or(QString()) + QStringLiteral("*") + QString::number(line.num.value_or(0));
        return out;
    }
    void shot(const QString &name)
    {
        EXPECT_TRUE(harness->waitFor([&] {
            for (QQuickItem *toast : harness->findAll(QStringLiteral("toast")))
                if (toast->isVisible()) {
                    clock.advance(100);
                    return false;
                }
            return !pageSliding(QStringLiteral("afterOrderMeal"));
        }, 10000)) << name.toStdString();
        harness->processEvents();
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/order_meal/") + name + QStringLiteral(".png"), 0.02))
            << name.toStdString();
    }
};

// The shop's rules for a new order at a table: a tea charge of one per guest, and a service fee
// of 2.50 per guest.
TableJson mustOrderAndFees()
{
    TableJson tea = {{"spuId", "tea"},  {"skuId", "sku-tea"}, {"salePrice", 300},
                     {"groupId", "G9"}, {"spuType", "0"},      {"unitName", "位"}};
    TableJson rule = {{"status", "1"}, {"openTableRule", "1"}, {"channelList", {"POS_TABLE"}},
                      {"goodsDefaultSkuDTO", TableJson::array({tea})}};
    TableJson fee = {{"serviceFeeId", "F1"}, {"serviceFeeName", "服务费 Service"}, {"serviceFeeType", "1"}, {"fee", 250}};
    return {{"mustEatVoList", TableJson::array({rule})}, {"serviceFeeVoList", TableJson::array({fee})}};
}

} // namespace

TEST_F(OrderingFlowTest, AWaiterOrdersForTwoGuestsGoesBackAndFindsTheCartAgain)
{
    floorPlanShop(false);
    answerTables(TableJson::array({areaRow("A1", "大厅",
                                           {tableRow("T3", "B03", "0", "A1", {{"peopleNum", 2}}),
                                            tableRow("T4", "B04", "0", "A1", {{"peopleNum", 4}})})}));
    server.setReply("shop/tessaryBusi/v1/openTableV2", FakeReply::envelope("00", "ok", {{"busiOrderId", "B3"}}));
    server.setReply("shop/shopManage/v1/shopDetailByTableId", FakeReply::envelope("00", "ok", {{"detail", mustOrderAndFees()}}));
    openCustomerScreen();
    const char *tables[] = {"B03", "B04"};
    int round = 0;
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        const QString suffix = QStringLiteral("%1_%2").arg(QString::fromLatin1(lang), QString::fromLatin1(country));
        const QString card = QStringLiteral("tableCard_") + QString::fromLatin1(tables[round]);
        language(lang, country);
        // The must-order tea is fetched when the page opens, the chicken, the rice and the tofu at
        // their first taps, unless the goods cache holds them already.
        TableJson fetched = TableJson::array();
        for (const TableJson &row : {goodsRow("tea", "茶位 Tea", 300, "G9"), goodsRow("chicken", "宫保鸡丁 Kung pao chicken", 3800),
                                     goodsRow("rice", "米饭 Rice", 200), goodsRow("tofu", "麻婆豆腐 Mapo tofu", 2600)})
            if (!CacheService::instance().queryGoodsDetailByMap(QString::fromStdString(row["spuId"].get<std::string>())))
                fetched.push_back(row);
        queueGoodsDetails(fetched);
        loadRoot();
        enterTableScreen();
        settle();

        // A free table proposes its two seats; confirming opens it for two guests.
        ASSERT_TRUE(tap(card));
        settle();
        ASSERT_TRUE(onScreen(QStringLiteral("tableOpenMain")));
        ASSERT_TRUE(tap(QStringLiteral("tableOpenKey2")));
        ASSERT_TRUE(tap(QStringLiteral("tableOpenConfirm")));
        ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/afterOrderMeal"); }));
        EXPECT_EQ(bodyOf(QStringLiteral("shop/tessaryBusi/v1/openTableV2"), round)["guestNum"], "2");
        QPointer<AfterShoppingTrolleyLogic> cart = registeredCart();
        ASSERT_TRUE(cart);

        // The must-order tea, one per guest, and the per-person fee: both rows are there.
        ASSERT_TRUE(until([&] { return cart && cart->goodsList.size() == 1; }));
        ASSERT_TRUE(pageInPlace());
        settle();
        EXPECT_EQ(linesOf(*cart), QStringList{QStringLiteral("茶位 Tea*2")});
        EXPECT_EQ(visibleTexts("quantityText"), QStringList{QStringLiteral("*2")});
        EXPECT_EQ(visibleTexts("feeCount"), QStringList{QStringLiteral("*2")});
        EXPECT_EQ(visibleTexts("feeAmount"), QStringList{QStringLiteral("￥5.00")});
        EXPECT_EQ(visibleTexts("cartAmount"), QStringList{QStringLiteral("￥6.00")});
        // The browser lists the shop's goods, under the tabs of their groups (in the first round
        // the goods come from the server after the page was drawn).
        ASSERT_TRUE(harness->waitFor([&] { return visibleTexts("goodsName").contains(QStringLiteral("宫保鸡丁 Kung pao chicken")); }, 10000));
        const QStringList tabs{Messages::text("all"), QStringLiteral("热菜"), QStringLiteral("饮品")};
        EXPECT_TRUE(harness->waitFor([&] { return visibleTexts("goodsSortBarName") == tabs; }, 10000))
            << visibleTexts("goodsSortBarName").join(',').toStdString();
        // The title bar's drawer buttons open their panels in this page's own end drawer.
        expectTitleBarOpensThePagesEndDrawer(*harness, onScreen(QStringLiteral("afterOrderMeal")), [&](const QString &button) {
            if (button == QLatin1String("personalCenter"))
                shot(QStringLiteral("end_drawer_") + suffix);
        });

        // The chicken twice makes one line of two; the rice once a line of its own, first.
        ASSERT_TRUE(tapGoods(QStringLiteral("宫保鸡丁 Kung pao chicken")));
        ASSERT_TRUE(until([&] { return cart && cart->goodsList.size() == 2; }));
        ASSERT_TRUE(tapGoods(QStringLiteral("宫保鸡丁 Kung pao chicken")));
        ASSERT_TRUE(until([&] { return cart && cart->goodsList.first().num == 2; }));
        ASSERT_TRUE(tapGoods(QStringLiteral("米饭 Rice")));
        ASSERT_TRUE(until([&] { return cart && cart->goodsList.size() == 3; }));
        settle();
        EXPECT_EQ(linesOf(*cart), (QStringList{QStringLiteral("米饭 Rice*1"), QStringLiteral("宫保鸡丁 Kung pao chicken*2"),
                                               QStringLiteral("茶位 Tea*2")}));
        EXPECT_EQ(visibleTexts("cartAmount"), QStringList{QStringLiteral("￥84.00")});
        EXPECT_TRUE(customerShows(8400, 3));
        // Each card's count slid in at every change and rests on its corner; untouched goods have none.
        ASSERT_TRUE(harness->waitFor([&] {
            return badgeOf(QStringLiteral("宫保鸡丁 Kung pao chicken")).atRest && badgeOf(QStringLiteral("米饭 Rice")).atRest;
        }));
        const GoodsCardBadge chicken = badgeOf(QStringLiteral("宫保鸡丁 Kung pao chicken"));
        const GoodsCardBadge rice = badgeOf(QStringLiteral("米饭 Rice"));
        EXPECT_TRUE(chicken.shown && rice.shown);
        EXPECT_EQ(chicken.text, QStringLiteral("2"));
        EXPECT_EQ(rice.text, QStringLiteral("1"));
        EXPECT_EQ(chicken.slides, 2);
        EXPECT_EQ(rice.slides, 1);
        EXPECT_TRUE(chicken.uncut && rice.uncut) << "cards of the first row";
        EXPECT_FALSE(badgeOf(QStringLiteral("麻婆豆腐 Mapo tofu")).shown);
        shot(QStringLiteral("ordering_flow_") + suffix);
        if (round == 1)
            longestTranslationsFit(QStringLiteral("ordering"), [&](const QString &table) { shot(QStringLiteral("ordering_flow_") + table); });

        // Minus and plus on the chicken: the total and the customer screen follow.
        ASSERT_TRUE(tapCartRow(QStringLiteral("宫保鸡丁 Kung pao chicken")));
        settle();
        EXPECT_EQ(cart->selectPosValue, 1);
        ASSERT_TRUE(tap(QStringLiteral("panelMinus")));
        settle();
        EXPECT_EQ(cart->goodsList.at(1).num, 1);
        EXPECT_EQ(visibleTexts("cartAmount"), QStringList{QStringLiteral("￥46.00")});
        EXPECT_TRUE(customerShows(4600, 3));
        ASSERT_TRUE(tap(QStringLiteral("panelPlus")));
        ASSERT_TRUE(tap(QStringLiteral("panelPlus")));
        settle();
        EXPECT_EQ(cart->goodsList.at(1).num, 3);
        EXPECT_EQ(visibleTexts("cartAmount"), QStringList{QStringLiteral("￥122.00")});
        EXPECT_TRUE(customerShows(12200, 3));

        // Back to the tables: the tile reads ordering, and the cart is kept for the table.
        ASSERT_TRUE(tap(QStringLiteral("titleBarBack")));
        ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/table"); }));
        settle();
        const auto stored =
            CacheService::instance().getTableOrder(round == 0 ? QStringLiteral("T3") : QStringLiteral("T4"));
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->goodsList.size(), 3);
        ASSERT_TRUE(harness->waitFor([&] { return textIn(card, "tableCardStatus") == Messages::text("toBePlaced"); }, 10000));

        // Reopened: the same three lines come back, with no second tea.
        ASSERT_TRUE(tap(card));
        ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/afterOrderMeal"); }));
        cart = registeredCart();
        ASSERT_TRUE(cart);
        // The stored lines come back half a second after the page opened.
        ASSERT_TRUE(until([&] {
            clock.advance(100);
            return cart && cart->goodsList.size() == 3;
        }));
        ASSERT_TRUE(pageInPlace());
        settle();
        EXPECT_EQ(linesOf(*cart), (QStringList{QStringLiteral("米饭 Rice*1"), QStringLiteral("宫保鸡丁 Kung pao chicken*3"),
                                               QStringLiteral("茶位 Tea*2")}));
        EXPECT_EQ(visibleTexts("cartAmount"), QStringList{QStringLiteral("￥122.00")});
        EXPECT_EQ(visibleTexts("feeAmount"), QStringList{QStringLiteral("￥5.00")});
        EXPECT_TRUE(customerShows(12200, 3));

        // A scanned barcode of the rice adds one more rice; an unknown one is toasted and stands
        // as the goods search's query, whose results cover the browser.
        auto *state = qobject_cast<AfterOrderMealState *>(onScreen(QStringLiteral("afterOrderMeal"))->property("pageState").value<QObject *>());
        ASSERT_TRUE(state);
        state->handleBlindScanResult(QStringLiteral("barcode-rice"), QStringLiteral("productBarcode"), QString());
        ASSERT_TRUE(until([&] { return cart && cart->goodsList.first().num == 2; }));
        settle();
        EXPECT_EQ(visibleTexts("cartAmount"), QStringList{QStringLiteral("￥124.00")});
        state->handleBlindScanResult(QStringLiteral("6900000000000"), QStringLiteral("productBarcode"), QString());
        EXPECT_TRUE(harness->waitFor([&] {
            return visibleTexts("toastText").contains(Messages::text(QStringLiteral("goods_not_found_by_barcode")));
        }, 10000));
        EXPECT_EQ(SearchStateNotifier::searchStateProvider().queryName(), QStringLiteral("6900000000000"));
        EXPECT_TRUE(onScreen(QStringLiteral("notFoundProduct")));

        // The title bar's search for "Mapo": its card covers the browser; a tap adds the tofu and
        // empties the search.
        SearchStateNotifier::searchStateProvider().updateSpuList(QStringLiteral("Mapo"));
        settle();
        QQuickItem *results = onScreen(QStringLiteral("searchResults"));
        ASSERT_TRUE(results);
        QStringList found;
        for (QQuickItem *text : harness->findAll(QStringLiteral("goodsName")))
            if (results->isAncestorOf(text) && text->isVisible())
                found << text->property("text").toString();
        EXPECT_EQ(found, QStringList{QStringLiteral("麻婆豆腐 Mapo tofu")});
        ASSERT_TRUE(tap(QStringLiteral("optionsQueryCardArea")));
        ASSERT_TRUE(until([&] { return cart && cart->goodsList.size() == 4; }));
        settle();
        EXPECT_TRUE(SearchStateNotifier::searchStateProvider().queryName().isEmpty());
        EXPECT_FALSE(onScreen(QStringLiteral("searchResults")));
        EXPECT_EQ(visibleTexts("cartAmount"), QStringList{QStringLiteral("￥150.00")});
        EXPECT_TRUE(customerShows(15000, 4));
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
        closeRoot();
        ++round;
    }
}
