// Esc on the dine-in ordering page's cart, on the program's real window: the remarks, the price
// and quantity of a line, the goods options panels a goods' tap or the operation column opens, the
// weighing unit's rule a weighed goods asks, the list of goods the server refused an order for, and
// the page reached by adding dishes to an order; each reached by the taps a cashier makes, each
// closed by one Esc with nothing else happening and the page (or the panel beneath) keeping the keys.
#include "esc_walk_fixture.h"

#include "pty_pair.h"
#include "scale_frames.h"

#include "module/config/cart_ports.h"
#include "module/peripheral/scale/electronic_scale_stream_transformer.h"
#include "module/peripheral/scale/electronic_scale_weight_provider.h"
#include "net/local/sp_keys.h"
#include "utils/deployment_config.h"

namespace esc_on_the_dine_in_cart_test {

using esc_on_the_window_test::EscOnTheDineInCheckoutTest;
using esc_on_the_window_test::EscOnTheDineInRoadTest;

// The shop's dine-in catalogue on a stage of the dine-in road: rice at a price the cashier sets, a
// steak of two sizes with its cooking and its sides, and a fish sold by weight whose unit has no
// rule yet; and the ordering page's goods and lines as the walks tap and read them.
template <class Stage>
class CartStage : public Stage {
protected:
    using Json = typename Stage::Json;

    void serveLogin() override
    {
        Stage::serveLogin();
        const auto card = [](const char *id, const char *name, const char *type, qint64 price, const char *unit) {
            return Json{{"spuId", id}, {"spuName", name}, {"spuType", type}, {"spuDefSalePrice", price}, {"unitName", unit}};
        };
        const Json spus = Json::array({card("rice", "米饭", "0", 200, "份"), card("steak", "牛排", "0", 6800, "份"),
                                       card("fish", "鲈鱼", "2", 2450, "斤")});
        this->server.setReply("shop/goodsSearch/v1/listGoodsSpu",
                              FakeReply::envelope("00", "ok",
                                                  {{"rows", Json::array({{{"groupId", "g1"}, {"groupName", "热菜"}, {"groupType", "1"},
                                                                          {"spuList", spus}}})}}));
        this->server.setResponder([](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (!r.path.endsWith(QLatin1String("shop/goodsSearch/v1/queryGoodsSpu")))
                return std::nullopt;
            const std::string id = Json::parse(r.bodyText().toStdString()).value("spuId", std::string());
            return FakeReply::envelope("00", "ok", {{"detail", detailOf(id)}});
        });
    }
    static Json sku(const char *spuId, const char *skuId, const char *name, qint64 price)
    {
        return {{"skuId", skuId}, {"spuId", spuId}, {"skuName", name}, {"salePrice", price},
                {"skuPropertyList", Json::array({{{"propValue", name}, {"propPrice", 0}, {"skuId", skuId}}})}};
    }
    static Json detailOf(const std::string &id)
    {
        const auto method = [](const char *methodId, const char *name, const char *price) {
            return Json{{"methodId", methodId}, {"methodName", name}, {"methodPrice", price}};
        };
        const Json cooking = Json::array({{{"methodGroupName", "做法"}, {"isMultipleSelection", "0"}, {"isRequired", "0"},
                                           {"methodLists", Json::array({method("m1", "清蒸", "0"), method("m2", "红烧", "300")})}}});
        const Json tofu = {{"skuId", "a1"}, {"skuName", "豆腐"}, {"salePrice", 300}, {"spuId", "tofu"}};
        const Json sides = Json::array({{{"attachGroupName", "配菜"}, {"isRequired", "0"}, {"isRepeatSelection", "1"},
                                         {"attachVos", Json::array({tofu})}}});
        const Json sizes = Json::array({{{"propValue", "小份"}}, {{"propValue", "大份"}}});
        if (id == "steak")
            return {{"spuId", "steak"}, {"spuName", "牛排"}, {"spuType", "0"}, {"groupId", "g1"}, {"unitName", "份"},
                    {"skuList", Json::array({sku("steak", "steak-s", "小份", 6800), sku("steak", "steak-l", "大份", 8800)})},
                    {"spuPropertyList", Json::array({{{"propName", "份量"}, {"spuPropertyValueList", sizes}}})},
                    {"spuMethodList", cooking}, {"spuAttachList", sides}};
        if (id == "fish")
            return {{"spuId", "fish"}, {"spuName", "鲈鱼"}, {"spuType", "2"}, {"groupId", "g1"}, {"unitId", "u-jin"},
                    {"unitName", "斤"}, {"skuList", Json::array({sku("fish", "fish-1", "鲈鱼", 2450)})},
                    {"spuMethodList", cooking}};
        return {{"spuId", "rice"}, {"spuName", "米饭"}, {"spuType", "0"}, {"groupId", "g1"}, {"unitName", "份"},
                {"isVariablePrice", "1"}, {"skuList", Json::array({sku("rice", "rice-1", "米饭", 200)})}};
    }
    // Names each goods card after its goods ("goods_rice"...), for the walk to tap it.
    bool nameGoodsCells()
    {
        for (QQuickItem *cell : this->findAll(QStringLiteral("goodsCell"))) {
            if (!Stage::drawn(cell))
                continue;
            QList<QQuickItem *> names;
            Stage::collect(cell, QStringLiteral("goodsName"), names);
            if (names.isEmpty())
                continue;
            const QString shown = names.first()->property("text").toString();
            for (const auto &[name, id] : {std::pair{"米饭", "rice"}, std::pair{"牛排", "steak"}, std::pair{"鲈鱼", "fish"}})
                if (shown == QString::fromUtf8(name))
                    cell->setObjectName(QStringLiteral("goods_") + QString::fromLatin1(id));
        }
        // The pages of the other group tabs hold cards of the same goods, off screen.
        return this->onScreen("goods_rice") && this->onScreen("goods_steak") && this->onScreen("goods_fish");
    }
    // The goods put on the cart by its card's tap; its line is the selected one.
    void addPlainGoods(const char *id, int linesAfter)
    {
        this->tapInTurn({QStringLiteral("goods_") + QString::fromLatin1(id)});
        if (::testing::Test::HasFatalFailure())
            return;
        ASSERT_TRUE(this->passTime([&] { return cartLines() == linesAfter && !RequestLoading::isShown(); }, 2000))
            << cartLines() << " lines on the cart";
        ASSERT_TRUE(this->atRest());
    }
    int cartLines() const
    {
        DineInOrderingPort *cart = CartPorts::dineInOrdering();
        return cart ? int(cart->cartLines().size()) : -1;
    }
    // The keys in the one panel open, named `panel` (an options panel attached to the operation column).
    std::function<bool()> keysInPanel(const char *panel) const
    {
        const QString name = QString::fromLatin1(panel);
        return [this, name] { return this->onScreen(name) && this->focusInADialog() && this->openDialogs() == 1; };
    }
    // The goods on screen, named, once the screen is at rest.
    void goodsOnScreen()
    {
        ASSERT_TRUE(this->passTime([&] { return nameGoodsCells(); }, 2000)) << "the goods are not on screen";
        ASSERT_TRUE(this->atRest());
    }

    const QString page = QStringLiteral("/afterOrderMeal");
};

class EscOnTheDineInCartTest : public CartStage<EscOnTheDineInRoadTest> {
protected:
    void TearDown() override
    {
        if (scalePlugged) {
            QCoro::waitFor(ElectronicScaleWeightProvider::instance().close());
            ElectronicScaleStreamTransformer::disposeAll();
            DeploymentConfig::instance().clear();
        }
        EscOnTheDineInRoadTest::TearDown();
    }

    // The ordering page of the free table A01, opened by its card's tap and the opening dialog's
    // confirm, with its goods on screen.
    void openTheTable()
    {
        ASSERT_TRUE(passTime([&] { return onScreen("tableCard_A01") != nullptr; }, 1000));
        tapInTurn({QStringLiteral("tableCard_A01"), QStringLiteral("tableOpenConfirm")});
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(passTime([&] { return currentRoute() == page && !RequestLoading::isShown() && focusIn(page); }, 2000))
            << routes().join(u' ').toStdString() << ", the focus in " << focusName().toStdString();
        goodsOnScreen();
    }
    // A scale on a pseudo-terminal, switched on as its settings page saves it.
    void plugScale()
    {
        ASSERT_TRUE(pty.isValid());
        DeploymentConfig::instance().set(QStringLiteral("serial/COM3"), pty.slavePath());
        scalePlugged = true;
        QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::electronicScaleSwitch), true));
        QCoro::waitFor(SpManager::putObject(QString::fromLatin1(SpKeys::electronicScaleSaveKey),
                                            {{"name", "scale"}, {"type", "2"}, {"select", true}, {"com", "COM3"}, {"baudRate", "9600"}}));
    }

    PtyPair pty;
    bool scalePlugged = false;
};

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnTheDineInCartTest);

// The whole-order remark of an empty cart, a line's remark and the order's remark beside it, the
// new preset the remark panel adds, a line's price and its quantity, the goods an order was refused
// for and the cancel question: each closed by one Esc.
TEST_F(EscOnTheDineInCartTest, theRemarksPriceQuantityChangedGoodsAndCancelCloseByOneEscEach)
{
    server.setReply("shop/tessaryBusi/v1/placeOrder",
                    FakeReply::envelope("EBO004", "goods changed",
                                        {{"errSkuList", Json::array({{{"skuId", "rice-1"}, {"skuName", "米饭"}, {"errType", "1"},
                                                                      {"errDesc", "已售罄"}}})}}));
    openTheTable();
    if (HasFatalFailure())
        return;
    dialogWalk("the whole-order remark of an empty cart", {QStringLiteral("remarkButton")}, keysIn("/afterOrderMeal"),
               "optionsRemark");
    addPlainGoods("rice", 1);
    if (HasFatalFailure())
        return;
    dialogWalk("a line's remark", {QStringLiteral("remarkButton")}, keysIn("/afterOrderMeal"), "goodsRemarkTab");
    dialogWalk("the order's remark beside a line's", {QStringLiteral("remarkButton"), QStringLiteral("orderRemarkTab")},
               keysIn("/afterOrderMeal"), "optionsRemark");
    // A new preset, asked over the remark panel: Esc closes only the question.
    tapInTurn({QStringLiteral("remarkButton")});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(passTime([&] { return onScreen("optionsRemark") && !RequestLoading::isShown() && focusInADialog(); }, 1000))
        << focusName().toStdString();
    dialogWalk("a new remark preset", {QStringLiteral("remarkAddPreset")}, keysInPanel("optionsRemark"),
               "customWholeRemarkDialog");
    ASSERT_TRUE(settled());
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until([&] { return openDialogs() == 0 && focusIn(page); }, 5000))
        << openNames().join(u' ').toStdString() << ", the focus in " << focusName().toStdString();
    // The price the cashier sets, and the quantity.
    dialogWalk("the line's price", {QStringLiteral("editPriceButton")}, keysIn("/afterOrderMeal"), "editPriceDialog");
    dialogWalk("the line's quantity", {QStringLiteral("panelGoodsNum")}, keysIn("/afterOrderMeal"), "updateDishesDialog");
    EXPECT_EQ(cartLines(), 1) << "the line stays as it was";
    // An order the server refuses because goods changed lists them; once the list is closed, the
    // refused line is gone from the cart. The order's cancel asks first.
    dialogWalk("the goods changed", {QStringLiteral("trolleyPlaceOrder")}, keysIn("/afterOrderMeal"),
               "goodsInfoChangeListDialog");
    EXPECT_EQ(server.requestsTo("shop/tessaryBusi/v1/placeOrder").size(), 1);
    EXPECT_EQ(cartLines(), 0);
    dialogWalk("cancel order", {QStringLiteral("consumerDinnerCancelOrder")}, keysIn("/afterOrderMeal"),
               "cancelTheOrderDialog");
    EXPECT_EQ(walks, 8);
}

// A goods of several sizes goes on the cart at its first size on its card's tap, with its options
// panel open over it; then its line's size and cooking, and its sides, from the operation column:
// each panel closed by one Esc, and the line stays as the taps in the panel left it. A weighed
// goods' panel, and the unit rule a scale's reading asks over it, close by one Esc each.
TEST_F(EscOnTheDineInCartTest, theGoodsOptionsPanelsAndTheUnitRuleCloseByOneEscEach)
{
    openTheTable();
    if (HasFatalFailure())
        return;
    dialogWalk("the options of a goods tapped", {QStringLiteral("goods_steak")}, keysIn("/afterOrderMeal"),
               "optionsSpecificationPracticeMain");
    ASSERT_EQ(cartLines(), 1);
    EXPECT_EQ(CartPorts::dineInOrdering()->cartLines().first().skuId, QStringLiteral("steak-s"));
    // Its second size and a cooking chosen by taps, then the panel's confirm.
    tapInTurn({QStringLiteral("specButton")});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(passTime([&] { return findAll(QStringLiteral("skuBox")).size() >= 2 && !RequestLoading::isShown(); }, 1000));
    ASSERT_TRUE(atRest());
    ASSERT_TRUE(tap(findAll(QStringLiteral("skuBox")).at(1)));
    ASSERT_TRUE(settled());
    ASSERT_TRUE(passTime([&] { return findAll(QStringLiteral("methodBox")).size() >= 2; }, 1000));
    ASSERT_TRUE(tap(findAll(QStringLiteral("methodBox")).at(1)));
    tapInTurn({QStringLiteral("optionsConfirm")});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(passTime([&] { return openDialogs() == 0 && focusIn(page); }, 2000)) << openNames().join(u' ').toStdString();
    ASSERT_EQ(cartLines(), 1);
    EXPECT_EQ(CartPorts::dineInOrdering()->cartLines().first().skuId, QStringLiteral("steak-l"));
    dialogWalk("the line's size and cooking", {QStringLiteral("specButton")}, keysIn("/afterOrderMeal"),
               "optionsSpecificationPracticeMain");
    dialogWalk("the line's sides", {QStringLiteral("attachButton")}, keysIn("/afterOrderMeal"), "optionsReinforced");
    ASSERT_EQ(cartLines(), 1);
    EXPECT_EQ(CartPorts::dineInOrdering()->cartLines().first().skuId, QStringLiteral("steak-l")) << "Esc changes nothing";

    // A weighed goods: its weighing panel on its card's tap; with a scale on, the first reading
    // asks the rule of the goods' unit over the panel. Esc closes the question, and the panel keeps
    // the keys; one more closes the panel, and no line is added.
    dialogWalk("the weighing panel", {QStringLiteral("goods_fish")}, keysIn("/afterOrderMeal"),
               "optionsWeightSpecificationPracticeBody");
    plugScale();
    if (HasFatalFailure())
        return;
    tapInTurn({QStringLiteral("goods_fish")});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(passTime([&] { return !log.matching(QStringLiteral("称重菜品: 称重设备连接成功")).isEmpty(); }, 2000))
        << "the scale did not connect";
    ASSERT_TRUE(atRest());
    const int before = openDialogs();
    ASSERT_TRUE(pty.write(scaleFrame16('S', "+000.750kg")));
    ASSERT_TRUE(passTime([&] { return onScreen("weightUnitRulesDialog") && openDialogs() > before && focusInADialog(); }, 2000))
        << "no unit rule asked: " << openNames().join(u' ').toStdString();
    ASSERT_TRUE(atRest());
    const qsizetype toastsBefore = toastsSeen.size();
    recordOpenDialogs();
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until([&] { return openDialogs() == before && onScreen("weightUnitRulesDialog") == nullptr; }, 5000))
        << openNames().join(u' ').toStdString();
    ASSERT_TRUE(until(keysInPanel("optionsWeightSpecificationPracticeBody"), 5000)) << focusName().toStdString();
    ASSERT_TRUE(settled());
    EXPECT_EQ(openDialogs(), before);
    EXPECT_TRUE(toastsSeen.mid(toastsBefore).isEmpty()) << toastsSeen.mid(toastsBefore).join(u'|').toStdString();
    ++walks;
    ASSERT_TRUE(escape());
    ASSERT_TRUE(until([&] { return openDialogs() == 0 && focusIn(page); }, 5000))
        << openNames().join(u' ').toStdString() << ", the focus in " << focusName().toStdString();
    ASSERT_TRUE(settled());
    ++walks;
    EXPECT_EQ(cartLines(), 1) << "the weighed goods is not added";
    EXPECT_EQ(walks, 6);
}

// Dishes added to a table whose order holds dishes already: its checkout's "加菜" leads to the
// ordering page, the dishes ordered below the cart.
class EscOnTheAddedDishesTest : public CartStage<EscOnTheDineInCheckoutTest> {
protected:
    // The ordering page of table C12, reached from its checkout by "加菜".
    void addDishes()
    {
        openTheCheckout();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(atRest());
        tapInTurn({QStringLiteral("checkoutAddDish")});
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(passTime([&] { return currentRoute() == page && !RequestLoading::isShown() && focusIn(page); }, 2000))
            << routes().join(u' ').toStdString() << ", the focus in " << focusName().toStdString();
        ASSERT_TRUE(passTime([&] { return onScreen("oldGoodsRow0") != nullptr; }, 1000)) << "no dish ordered shows";
        goodsOnScreen();
    }
};

CASHIER_CASES_RUN_ON_AN_X_SCREEN(EscOnTheAddedDishesTest);

// The ordering page reached by "加菜" is left by one Esc; reached again, a dish added below the
// ones ordered has its quantity and its remark, each closed by one Esc.
TEST_F(EscOnTheAddedDishesTest, theAddedDishesPageAndItsLinesDialogsAreLeftByOneEscEach)
{
    addDishes();
    if (HasFatalFailure())
        return;
    const QStringList below = routes();
    ASSERT_TRUE(settled());
    ASSERT_TRUE(escape());
    ASSERT_TRUE(passTime([&] { return currentRoute() != page && !RequestLoading::isShown(); }, 1000))
        << routes().join(u' ').toStdString();
    ASSERT_TRUE(until([&] { return focusIn(currentRoute()); }, 5000)) << focusName().toStdString();
    ASSERT_TRUE(settled());
    EXPECT_EQ(openDialogs(), 0) << "nothing else opens";
    EXPECT_EQ(routes(), QStringList{QStringLiteral("/table")}) << "from " << below.join(u' ').toStdString();
    addDishes();
    if (HasFatalFailure())
        return;
    addPlainGoods("rice", 1);
    if (HasFatalFailure())
        return;
    dialogWalk("an added dish's quantity", {QStringLiteral("panelGoodsNum")}, keysIn("/afterOrderMeal"), "updateDishesDialog");
    dialogWalk("an added dish's remark", {QStringLiteral("remarkButton")}, keysIn("/afterOrderMeal"), "goodsRemarkTab");
    EXPECT_EQ(cartLines(), 1);
    EXPECT_EQ(walks, 2);
}

} // namespace esc_on_the_dine_in_cart_test
