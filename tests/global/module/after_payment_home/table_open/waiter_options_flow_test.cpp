// A waiter's order with options, through the program's root view at 1920 x 1080 against the fake
// merchant server: a free table opens, a tap on noodles with sizes, practices and add-ons opens the
// option panel (the second size, a hot spice, two eggs), a set meal gets its chosen items, one line
// and the order get remarks, a line is packed, and the order goes out with all of it; the table
// screen shows the table to settle.
#include "ordering_flow_fixture.h"

#include "intl/messages.h"
#include "module/after_payment_home/order_meal/after_shopping_trolley_logic.h"
#include "module/operation_panel_widget/order_meal_operation_panel_logic.h"
#include "pub/get_logic/local_remark_logic.h"

#include <QPointer>
#include "shared_process.h"

namespace {

struct WaiterOptionsFlowTest : WaiterRoadTest {
    // The goods card of the browser whose name shows `name`.
    QQuickItem *goodsCard(const QString &name) const
    {
        for (const char *kind : {"goodsSpuItemWidget", "goodsSpuImageItemWidget"})
            for (QQuickItem *card : allOnScreen(QString::fromLatin1(kind)))
                for (QQuickItem *text : card->findChildren<QQuickItem *>(QStringLiteral("goodsName")))
                    if (text->property("text").toString().contains(name))
                        return card;
        return nullptr;
    }
    // The table screen with one free table "A06" for two, which the server opens with `orderId`,
    // beside the shop's goods.
    void serveFreeTable(const char *orderId)
    {
        floorPlanShop(false);
        answerTables(TableJson::array({areaRow("A1", "大厅", {tableRow("T6", "A06", "0", "A1", {{"peopleNum", 2}})})}));
        server.setReply("shop/tessaryBusi/v1/openTableV2", FakeReply::envelope("00", "ok", {{"busiOrderId", orderId}}));
        server.setReply("shop/shopManage/v1/shopDetailByTableId",
                        FakeReply::envelope("00", "ok", {{"detail", TableJson::object()}}));
        server.setReply("/shop/userManage/v1/staffList", FakeReply::envelope("00", "ok", {{"rows", TableJson::array()}}));
        serveGoods();
    }
    // In English: the free table opens with its proposed guests and the ordering page's cart is there.
    void openFreeTable(QPointer<AfterShoppingTrolleyLogic> &cart)
    {
        language("en", "US");
        loadRoot();
        enterTableScreen();
        settle();
        ASSERT_TRUE(tap(QStringLiteral("tableCard_A06")));
        settle();
        ASSERT_TRUE(onScreen(QStringLiteral("tableOpenMain")));
        ASSERT_TRUE(tap(QStringLiteral("tableOpenConfirm")));
        ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/afterOrderMeal"); }));
        settle();
        cart = qobject_cast<AfterShoppingTrolleyLogic *>(
            ControllerRegistry::instance().find(QStringLiteral("AfterShoppingTrolleyLogic")));
        ASSERT_TRUE(cart);
        ASSERT_TRUE(until([&] { return cart->tableInfo != nullptr; }));
    }
    // Scrolls the list that holds the item of that name to its end, as the waiter would.
    void scrollToEnd(const QString &name)
    {
        for (QQuickItem *item : harness->findAll(name)) {
            if (!item->isVisible())
                continue;
            for (QQuickItem *up = item->parentItem(); up; up = up->parentItem())
                if (up->inherits("QQuickFlickable")) {
                    up->setProperty("contentY",
                                    std::max(0.0, up->property("contentHeight").toDouble() - up->height()));
                    settle();
                    return;
                }
        }
    }
    bool tapItem(QQuickItem *item)
    {
        const bool done = item && harness->click(item);
        settle();
        return done;
    }
    static QString tr(const char *key) { return Messages::text(QString::fromLatin1(key)); }
    // Taps "place order" and waits for the table screen; `body` is the one request that went out.
    void placeOnce(TableJson &body)
    {
        ASSERT_TRUE(tap(QStringLiteral("trolleyPlaceOrder")));
        clock.advance(500);
        ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/table"); }));
        const QList<CapturedRequest> placed = server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/placeOrder"));
        ASSERT_EQ(placed.size(), 1);
        body = TableJson::parse(placed.first().body.toStdString());
    }
};

} // namespace

TEST_F(WaiterOptionsFlowTest, AnOrderWithOptionsASetMealRemarksAndPackingReachesTheServer)
{
    serveFreeTable("B6");
    server.setReply("shop/tessaryBusi/v1/placeOrder", FakeReply::envelope("00", "ok", {{"busiOrderId", "B6"}}));
    // The shop's remark presets, as the login's data sync loads them.
    TableJson rows = TableJson::array();
    for (const char *type : {"SRT2022030700000004", "SRT2022030700000001"}) {
        TableJson list = TableJson::array();
        for (const char *r : {"No ice", "Less salt", "No onion"})
            list.push_back({{"remark", r}, {"remarkTypeId", type}});
        rows.push_back({{"remarkTypeId", type}, {"shopRemarks", list}});
    }
    server.setReply("shop/shopManage/v1/shopRemarkList", FakeReply::envelope("00", "ok", {{"rows", rows}}));
    QCoro::waitFor(LocalRemarkLogic::to()->getRemark());

    QPointer<AfterShoppingTrolleyLogic> cart;
    ASSERT_NO_FATAL_FAILURE(openFreeTable(cart));
    ASSERT_TRUE(until([&] {
        settle();
        return goodsCard(QStringLiteral("Beef noodles")) != nullptr;
    }));

    // Noodles: the option panel opens on the tap; the second size, a hot spice, two eggs.
    ASSERT_TRUE(tapItem(goodsCard(QStringLiteral("Beef noodles"))));
    ASSERT_TRUE(until([&] {
        settle();
        return onScreen(QStringLiteral("optionsSpecificationPracticeMain")) != nullptr;
    }));
    QList<QQuickItem *> skus = allOnScreen(QStringLiteral("skuBox"));
    ASSERT_EQ(skus.size(), 2);
    ASSERT_TRUE(tapItem(skus[1]));
    QList<QQuickItem *> methods = allOnScreen(QStringLiteral("methodBox"));
    ASSERT_EQ(methods.size(), 4);
    ASSERT_TRUE(tapItem(methods[1]));
    QQuickItem *list = onScreen(QStringLiteral("optionsList"));
    ASSERT_TRUE(list);
    list->setProperty("contentY", std::max(0.0, list->property("contentHeight").toDouble() - list->height()));
    settle();
    ASSERT_TRUE(tapItem(allOnScreen(QStringLiteral("attachPlus")).value(0)));
    ASSERT_TRUE(tapItem(allOnScreen(QStringLiteral("attachPlus")).value(0)));
    ASSERT_TRUE(tapItem(onScreen(QStringLiteral("optionsConfirm"))));
    EXPECT_EQ(onScreen(QStringLiteral("optionsSpecificationPracticeMain")), nullptr);
    ASSERT_EQ(cart->goodsList.size(), 1);
    // The row shows the practice, the add-ons and the amount: 1600 + 100 + 2 x 200.
    QQuickItem *row = onScreen(QStringLiteral("shoppingCartItem"));
    ASSERT_TRUE(row);
    const auto rowText = [&](const char *name) {
        QQuickItem *text = row->findChild<QQuickItem *>(QString::fromLatin1(name));
        return text ? text->property("text").toString() : QString();
    };
    EXPECT_EQ(rowText("methodText"), tr("methodWork") + QStringLiteral(":特辣 Hot"));
    EXPECT_EQ(rowText("attachText"), QStringLiteral("Flavour:煎蛋 Egg * 2"));
    EXPECT_EQ(cart->cartAmount, 2100);

    // The set meal: two sides of salad and a cola.
    ASSERT_TRUE(tapItem(goodsCard(QStringLiteral("Lunch set"))));
    ASSERT_TRUE(until([&] {
        settle();
        return onScreen(QStringLiteral("optionsSpecificationPracticePackage")) != nullptr;
    }));
    QList<QQuickItem *> cards = allOnScreen(QStringLiteral("optionalCard"));
    ASSERT_EQ(cards.size(), 5);
    ASSERT_TRUE(tapItem(cards[1]));
    ASSERT_TRUE(tapItem(allOnScreen(QStringLiteral("packagePlus")).value(1)));
    // The drinks lie below the fold.
    scrollToEnd(QStringLiteral("optionalCard"));
    QQuickItem *cola = nullptr;
    for (QQuickItem *card : allOnScreen(QStringLiteral("optionalCard")))
        for (QQuickItem *text : card->findChildren<QQuickItem *>(QStringLiteral("packageItemName")))
            if (text->property("text").toString().contains(QStringLiteral("Cola")))
                cola = card;
    ASSERT_TRUE(tapItem(cola));
    ASSERT_TRUE(tapItem(onScreen(QStringLiteral("optionsConfirm"))));
    ASSERT_TRUE(until([&] {
        settle();
        return onScreen(QStringLiteral("optionsSpecificationPracticePackage")) == nullptr;
    }));
    ASSERT_EQ(cart->goodsList.size(), 2);

    // The set meal (selected, newest first) is packed; the noodles get a remark, the order another.
    ASSERT_TRUE(tap(QStringLiteral("packButton")));
    settle();
    ASSERT_TRUE(tapItem(allOnScreen(QStringLiteral("shoppingCartItem")).value(1)));
    ASSERT_TRUE(tap(QStringLiteral("remarkButton")));
    ASSERT_TRUE(until([&] {
        settle();
        return onScreen(QStringLiteral("optionsRemark")) != nullptr;
    }));
    ASSERT_TRUE(tapItem(allOnScreen(QStringLiteral("remarkContainer")).value(0)));
    ASSERT_TRUE(tapItem(onScreen(QStringLiteral("remarkConfirm"))));
    ASSERT_TRUE(until([&] {
        settle();
        return onScreen(QStringLiteral("optionsRemark")) == nullptr;
    }));
    ASSERT_TRUE(tap(QStringLiteral("remarkButton")));
    ASSERT_TRUE(until([&] {
        settle();
        return onScreen(QStringLiteral("optionsRemark")) != nullptr;
    }));
    ASSERT_TRUE(tapItem(onScreen(QStringLiteral("orderRemarkTab"))));
    ASSERT_TRUE(tapItem(allOnScreen(QStringLiteral("remarkContainer")).value(1)));
    ASSERT_TRUE(tapItem(onScreen(QStringLiteral("remarkConfirm"))));
    ASSERT_TRUE(until([&] {
        settle();
        return onScreen(QStringLiteral("optionsRemark")) == nullptr;
    }));

    // The set meal's rice still needs its practice: the order is held, the item selected.
    ASSERT_TRUE(tap(QStringLiteral("trolleyPlaceOrder")));
    settle();
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/placeOrder")).isEmpty());
    EXPECT_EQ(cart->selectPos(), 0);
    ASSERT_TRUE(tap(QStringLiteral("specButton")));
    ASSERT_TRUE(until([&] {
        settle();
        return onScreen(QStringLiteral("optionsSpecificationPracticeMain")) != nullptr;
    }));
    ASSERT_TRUE(tapItem(allOnScreen(QStringLiteral("methodBox")).value(0)));
    ASSERT_TRUE(tapItem(onScreen(QStringLiteral("optionsConfirm"))));
    ASSERT_TRUE(until([&] {
        settle();
        return onScreen(QStringLiteral("optionsSpecificationPracticeMain")) == nullptr;
    }));

    // Placed: one request 500 ms after the tap, with every choice.
    TableJson body;
    ASSERT_NO_FATAL_FAILURE(placeOnce(body));
    EXPECT_EQ(body["tableId"], "T6");
    EXPECT_EQ(body["remark"], "Less salt");
    ASSERT_EQ(body["goodsList"].size(), 2u);
    const TableJson &combo = body["goodsList"][0];
    const TableJson &noodle = body["goodsList"][1];
    EXPECT_EQ(noodle["skuId"], "n-l");
    ASSERT_EQ(noodle["methodList"].size(), 1u);
    EXPECT_EQ(noodle["methodList"][0]["methodId"], "m-hot");
    ASSERT_EQ(noodle["attachList"].size(), 1u);
    EXPECT_EQ(noodle["attachList"][0]["skuId"], "a-egg");
    EXPECT_EQ(noodle["attachList"][0]["num"], 2);
    EXPECT_EQ(noodle["remark"], "No ice");
    EXPECT_EQ(combo["skuId"], "combo-1");
    EXPECT_EQ(combo["isPackage"], "1") << combo.dump();
    ASSERT_EQ(combo["fixedSkuList"].size(), 2u);
    EXPECT_EQ(combo["fixedSkuList"][0]["skuId"], "f-rice");
    ASSERT_EQ(combo["fixedSkuList"][0]["methodList"].size(), 1u) << combo["fixedSkuList"][0].dump();
    EXPECT_EQ(combo["fixedSkuList"][0]["methodList"][0]["methodId"], "m-white");
    ASSERT_EQ(combo["optionalSkuList"].size(), 2u) << combo["optionalSkuList"].dump();
    EXPECT_EQ(combo["optionalSkuList"][0]["skuId"], "s-salad");
    EXPECT_EQ(combo["optionalSkuList"][0]["num"], 2);
    EXPECT_EQ(combo["optionalSkuList"][1]["skuId"], "d-cola");
    settle();
    ASSERT_TRUE(table("T6"));
    EXPECT_EQ(table("T6")->tableStatus, QStringLiteral("2"));
    noWarnings();
}

// A set meal whose fixed rice lists no practices of its own while the rice goods requires one: the
// cart asks the practice, placing refuses and selects the item, and the options button of the
// item opens the rice's own practices; with one chosen the order goes out.
TEST_F(WaiterOptionsFlowTest, ASetMealItemThatNeedsItsGoodsPracticeGetsItFromTheOptionsButton)
{
    serveFreeTable("B6");
    server.setReply("shop/tessaryBusi/v1/placeOrder", FakeReply::envelope("00", "ok", {{"busiOrderId", "B6"}}));
    auto bento = GoodsSpuEntityDetail::fromJson(TableJson{
        {"spuId", "bento"}, {"spuName", "Bento"}, {"spuType", "3"},
        {"skuList", {{{"skuId", "bento-1"}, {"skuName", "Bento"}, {"salePrice", 2800}}}},
        {"fixedSkuList", {{{"skuId", "f-rice"}, {"skuName", "米饭 Rice"}, {"spuId", "rice"}, {"skuNum", 1}}}}});
    ASSERT_TRUE(bento.has_value());
    CacheService::instance().addGoodsDetailByMap(QStringLiteral("bento"), *bento);

    QPointer<AfterShoppingTrolleyLogic> cart;
    ASSERT_NO_FATAL_FAILURE(openFreeTable(cart));
    GoodsInfo line;
    line.spuId = QStringLiteral("bento");
    line.skuId = QStringLiteral("bento-1");
    line.skuName = QStringLiteral("Bento");
    line.spuType = QStringLiteral("3");
    line.groupId = QStringLiteral("g1");
    line.price = 2800;
    line.num = 1;
    SubGoodsInfo rice;
    rice.skuId = QStringLiteral("f-rice");
    rice.skuName = QStringLiteral("米饭 Rice");
    rice.spuId = QStringLiteral("rice");
    rice.num = 1;
    line.fixedSkuList = QList<SubGoodsInfo>{rice};
    cart->addGoodsList(line);
    settle();
    QQuickItem *item = onScreen(QStringLiteral("shoppingCartSubItem"));
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->property("showMethodTag").toBool()) << "the cart asks the rice's practice";

    ASSERT_TRUE(tap(QStringLiteral("trolleyPlaceOrder")));
    clock.advance(500);
    settle();
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/placeOrder")).isEmpty());
    EXPECT_EQ(cart->selectPos(), 0);
    EXPECT_EQ(cart->subSelectPosValue, std::optional<int>(0)) << "the item is selected";
    OrderMealOperationPanelLogic *panel = OrderMealOperationPanelLogic::to();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->canOpenSpecificationMethod()) << "the options button of the item acts";
    EXPECT_FALSE(panel->canDeleteGoods()) << "an item goes with its set meal";
    // The refusal may open the item's options itself; else the options button does.
    settle();
    if (!onScreen(QStringLiteral("optionsSpecificationPracticeMain"))) {
        ASSERT_TRUE(tap(QStringLiteral("specButton")));
    }
    ASSERT_TRUE(until([&] {
        settle();
        return onScreen(QStringLiteral("optionsSpecificationPracticeMain")) != nullptr;
    }));
    QList<QQuickItem *> methods = allOnScreen(QStringLiteral("methodBox"));
    ASSERT_EQ(methods.size(), 1) << "the rice's own practice";
    ASSERT_TRUE(tapItem(methods[0]));
    ASSERT_TRUE(tapItem(onScreen(QStringLiteral("optionsConfirm"))));
    ASSERT_TRUE(until([&] {
        settle();
        return onScreen(QStringLiteral("optionsSpecificationPracticeMain")) == nullptr;
    }));
    item = onScreen(QStringLiteral("shoppingCartSubItem"));
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->property("showMethodTag").toBool());

    TableJson body;
    ASSERT_NO_FATAL_FAILURE(placeOnce(body));
    ASSERT_EQ(body["goodsList"].size(), 1u);
    const TableJson &items = body["goodsList"][0]["fixedSkuList"];
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(items[0]["methodList"].size(), 1u) << items.dump();
    EXPECT_EQ(items[0]["methodList"][0]["methodId"], "m-white");
    noWarnings();
}

TEST_F(WaiterOptionsFlowTest, CancellingTheOrderOfAFreshlyOpenedTableClosesItOnTheServer)
{
    serveFreeTable("");
    server.setReply("shop/tessaryBusi/v1/closeTable", FakeReply::envelope("00", "ok"));
    QPointer<AfterShoppingTrolleyLogic> cart;
    ASSERT_NO_FATAL_FAILURE(openFreeTable(cart));
    // The route's table state and the page's last buttons settle after the slide-in.
    ASSERT_TRUE(until([&] { return cart->tableState() == QStringLiteral("1"); })) << cart->tableState().toStdString();
    ASSERT_TRUE(until([&] {
        scrollToEnd(QStringLiteral("consumerDinnerCancelOrder"));
        return onScreen(QStringLiteral("consumerDinnerCancelOrder")) != nullptr;
    }));
    ASSERT_TRUE(tap(QStringLiteral("consumerDinnerCancelOrder")));
    ASSERT_TRUE(until([&] {
        settle();
        return onScreen(QStringLiteral("cancelOrderConfirm")) != nullptr;
    }));
    ASSERT_TRUE(tap(QStringLiteral("cancelOrderConfirm")));
    ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/table"); }));
    const QList<CapturedRequest> closed = server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/closeTable"));
    ASSERT_EQ(closed.size(), 1);
    EXPECT_EQ(TableJson::parse(closed.first().body.toStdString())["tableId"], "T6");
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/cancelPostOrder")).isEmpty());
    settle();
    ASSERT_TRUE(table("T6"));
    EXPECT_EQ(table("T6")->tableStatus, QStringLiteral("0"));
    noWarnings();
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(WaiterOptionsFlowTest);
