// The ordering operation panel against the dine-in cart, the goods details of
// tests/data/module/options and the fake merchant server: the enabling rules of every state of the
// cart, the stepper's limits, the actions and the attached option panels.

#include "ordering_options_fixture.h"

#include "pub/widget/navigation/app_navigator.h"
#include "module/config/cart_ports.h"
#include "module/operation_panel_widget/order_meal_operation_panel_logic.h"
#include "module/options/options_package_state.h"
#include "module/staff_permission/manager/staff_permission_helper.h"

#include "dialog_probe.h"
#include "shared_process.h"

namespace {

class PanelGate final : public StaffPermissionGate {
public:
    bool answer = true;
    int asked = 0;
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType type) override
    {
        asked += type == StaffPermissionType::orderModifyGoodsPrice ? 1 : 0;
        co_return answer;
    }
};

// The session object an open option dialog was given.
OptionsLineSession *panelSessionOf(const char *tag)
{
    // Walks the open overlays and reads the session back out of the first one with this tag. The
    // result is null when no overlay has the tag or when its "session" property holds another
    // type, so callers assert on it before use.
    OverlayManager &overlays = OverlayManager::instance();
    for (int row = 0; row < overlays.rowCount(); ++row) {
        const QModelIndex index = overlays.index(row);
        if (overlays.data(index, OverlayManager::TagRole).toString() == QLatin1String(tag))
            return qobject_cast<OptionsLineSession *>(
                overlays.data(index, OverlayManager::PropertiesRole).toMap().value("session").value<QObject *>());
    }
    return nullptr;
}

class PanelTest : public OrderingOptionsTest {
protected:
    void SetUp() override
    {
        // The base fixture goes first, since the cache and the registry are filled on top of it.
        // The "fish" detail backs the weighed line of the button table. The panel is put under
        // routeOwner, which lets a test drop it again with releaseOwner.
        OrderingOptionsTest::SetUp();
        GoodsSpuEntityDetail fish;
        fish.spuId = QStringLiteral("fish");
        fish.spuType = QStringLiteral("2");
        CacheService::instance().addGoodsDetailByMap(QStringLiteral("fish"), fish);
        ControllerRegistry::instance().put(QString::fromLatin1(OrderMealOperationPanelLogic::typeName), QString(),
                                           routeOwner);
    }
    void TearDown() override
    {
        OrderMealOperationPanelLogic::setDialogsForTest({});
        StaffPermissionHelper::setGate(nullptr);
        OrderingOptionsTest::TearDown();
    }
    OrderMealOperationPanelLogic &panel() { return *OrderMealOperationPanelLogic::to(); }
    GoodsInfo setMealLine() const
    {
        // A set meal with one fixed and one optional item. Sub positions count the fixed items
        // first, so setSubSelectPos(0, 0) picks the rice and (0, 1) the fries, although the fries
        // are entry 0 of their own list.
        GoodsInfo meal = optionsFixtureLine("combo", "combo-1", "3");
        SubGoodsInfo rice;
        rice.skuId = QStringLiteral("f-rice");
        SubGoodsInfo fries;
        fries.skuId = QStringLiteral("s-fries");
        fries.packageSetId = QStringLiteral("g-sides");
        fries.remark = QStringLiteral("item remark");
        meal.fixedSkuList = QList<SubGoodsInfo>{rice};
        meal.optionalSkuList = QList<SubGoodsInfo>{fries};
        return meal;
    }
};

} // namespace

TEST_F(PanelTest, theButtonsFollowTheStateOfTheCart)
{
    // One row is a cart state and the answers expected from the panel. "given" works on an emptied
    // cart, "dec" is checked against both the minus key and the count dialog, and "num" is the
    // count the stepper shows.
    struct Case {
        const char *name;
        std::function<void(AfterShoppingTrolleyLogic &)> given;
        bool dec, spec, attach, pack, price, del, batch;
        qint64 num;
    } cases[] = {
        {"empty cart", [](AfterShoppingTrolleyLogic &) {}, true, false, false, false, false, false, false, 0},
        {"plain line",
         [](AfterShoppingTrolleyLogic &c) {
             GoodsInfo line = optionsFixtureLine("noodle", "n-s");
             line.num = 3;
             // With this flag on an ordinary line the price button is enabled; the voucher row
             // below sets the same flag and still expects it off.
             line.isVariablePrice = QStringLiteral("1");
             c.addGoodsList(line);
         },
         true, true, true, true, true, true, true, 3},
        {"weighed line",
         [](AfterShoppingTrolleyLogic &c) { c.addGoodsList(optionsFixtureLine("fish", "fish-1", "2")); },
         false, true, false, true, false, true, true, 1},
        {"voucher line",
         [this](AfterShoppingTrolleyLogic &c) {
             GoodsInfo line = voucherLine();
             // The variable price flag is set on purpose: the voucher has to win over it, so the
             // price button stays off, and the count is locked as well.
             line.isVariablePrice = QStringLiteral("1");
             c.addGoodsList(line);
         },
         false, true, false, true, false, true, true, 1},
        {"fixed item with practices selected",
         [this](AfterShoppingTrolleyLogic &c) {
             c.addGoodsList(setMealLine());
             // With an item of the set meal selected, the buttons judge that item and not the
             // meal: packing and deleting are off here, while the row for the meal itself has both
             // on.
             c.setSubSelectPos(0, 0);
         },
         false, true, false, false, false, false, true, 1},
        {"optional item with add-ons selected",
         [this](AfterShoppingTrolleyLogic &c) {
             c.addGoodsList(setMealLine());
             c.setSubSelectPos(0, 1);
         },
         false, true, true, false, false, false, true, 1},
        {"set meal line itself", [this](AfterShoppingTrolleyLogic &c) { c.addGoodsList(setMealLine()); },
         true, false, false, true, false, true, true, 1},
        {"batch operation",
         [](AfterShoppingTrolleyLogic &c) {
             // In batch mode the stepper shows 0 although a line is in the cart, and both the
             // count and the price are locked.
             c.addGoodsList(optionsFixtureLine("noodle", "n-s"));
             c.batchOperation();
         },
         false, true, true, true, false, true, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AfterShoppingTrolleyLogic &cart = openCart();
        // Brings the cart back to a neutral state before the next row. batchOperation() is a
        // toggle, so it is called just when the mode was left on; calling it regardless would
        // switch the mode on for the other rows.
        cart.clearShopping();
        cart.setGoodsInfo(std::nullopt);
        if (cart.inBatchOperationValue)
            cart.batchOperation();
        c.given(cart);
        // The panel is asked straight after the change, without running the event loop, so its
        // answers must follow the cart's state at the time of the call.
        OrderMealOperationPanelLogic &p = panel();
        EXPECT_EQ(p.canDecreasedNum(), c.dec);
        EXPECT_EQ(p.canChangeGoodNum(), c.dec);
        EXPECT_EQ(p.canOpenSpecificationMethod(), c.spec);
        EXPECT_EQ(p.canOpenAttach(), c.attach);
        EXPECT_EQ(p.afterOrderMealCanPackage(), c.pack);
        EXPECT_EQ(p.getIsVariablePrice(), c.price);
        EXPECT_EQ(p.canDeleteGoods(), c.del);
        EXPECT_EQ(p.canBatchOperation(), c.batch);
        EXPECT_EQ(p.getGoodsNum(), c.num);
        EXPECT_EQ(p.getBatchOperationTitle(),
                  tr(cart.inBatchOperationValue ? "dinner_cancel_batch_operation_title" : "dinner_batch_operation_title"));
    }
    // A line being composed in an option panel turns the line buttons off.
    AfterShoppingTrolleyLogic &cart = openCart();
    // Sets a pending line without adding it to the cart. While such a line exists, the options and
    // delete buttons must not act on a line of the cart behind the open panel.
    cart.setGoodsInfo(optionsFixtureLine("noodle", "n-l"));
    EXPECT_FALSE(panel().canOpenSpecificationMethod());
    EXPECT_FALSE(panel().canDeleteGoods());
}

TEST_F(PanelTest, plusStopsAtTheStockAndAtThePerOrderLimit)
{
    // Count and stock are both 2, so one more would exceed the stock: the plus key leaves the
    // count alone and shows a toast. The name and the unit are needed further down, where the
    // quota message quotes them.
    GoodsInfo line = optionsFixtureLine("noodle", "n-s");
    line.num = 2;
    line.skuName = QStringLiteral("牛肉面");
    line.unitName = QStringLiteral("碗");
    line.latestStockNum = qint64(2);
    AfterShoppingTrolleyLogic &cart = openCart({line});
    panel().increasedNum();
    EXPECT_EQ(cart.goodsList[0].num, 2);
    EXPECT_EQ(toasts.messages(), QStringList{tr("dialog_stockLack")});

    // Raising the stock to 10 takes the first limit out of the way, so the refusal that follows
    // can come from the per-order limit of 2 alone.
    cart.goodsList[0].latestStockNum = qint64(10);
    cart.goodsList[0].saleMaxNum = 2;
    panel().increasedNum();
    EXPECT_EQ(cart.goodsList[0].num, 2);
    EXPECT_EQ(toasts.messages().last(), Messages::text("quotaToast", {"牛肉面", "2", "碗"}));

    // A limit of 0 means no limit: the count goes from 2 to 3, within the stock of 10, and back to
    // 2.
    cart.goodsList[0].saleMaxNum = 0;
    panel().increasedNum();
    EXPECT_EQ(cart.goodsList[0].num, 3);
    panel().decreasedNum();
    EXPECT_EQ(cart.goodsList[0].num, 2);
}

TEST_F(PanelTest, theCountDialogsZeroDeletesTheLine)
{
    AfterShoppingTrolleyLogic &cart = openCart({optionsFixtureLine("noodle", "n-s")});
    // One answer for each of the two openings of the dialog: the first sets the count to 4, the
    // second gives 0, which removes the line instead of leaving it with a count of 0.
    QList<qint64> answers{4, 0};
    // The first member stands in for the count dialog and the second, left empty here, for the
    // price dialog.
    OrderMealOperationPanelLogic::setDialogsForTest(
        {[&](GoodsInfo) -> QCoro::Task<std::optional<qint64>> { co_return answers.takeFirst(); }, {}});
    QCoro::waitFor(panel().changeGoodNumTask());
    EXPECT_EQ(cart.goodsList[0].num, 4);
    QCoro::waitFor(panel().changeGoodNumTask());
    EXPECT_TRUE(cart.goodsList.isEmpty());
}

TEST_F(PanelTest, editPricePassesTheGateThenChangesEveryLineOfTheSku)
{
    // Two lines share the sku "n-s" but differ in remark and item id, so they stay apart in the
    // cart. The third line has another sku and must keep its price of 1200.
    GoodsInfo a = optionsFixtureLine("noodle", "n-s");
    a.languageSkuName = QStringLiteral("牛肉面 小份");
    GoodsInfo b = optionsFixtureLine("noodle", "n-s");
    b.remark = QStringLiteral("apart");
    b.itemId = QStringLiteral("it-noodle-2");
    AfterShoppingTrolleyLogic &cart = openCart({a, b, optionsFixtureLine("noodle", "n-l")});
    PanelGate gate;
    StaffPermissionHelper::setGate(&gate);
    QStringList opened;
    OrderMealOperationPanelLogic::setDialogsForTest(
        {{}, [&](QString name, QString price, QString skuId, QString spuId) -> QCoro::Task<std::optional<QString>> {
             opened << name + "|" + price + "|" + skuId + "|" + spuId;
             co_return QStringLiteral("1500");
         }});
    // A refusal has to end the action before the dialog appears, so nothing may be noted yet.
    gate.answer = false;
    QCoro::waitFor(panel().editGoodsPriceTask());
    EXPECT_TRUE(opened.isEmpty());
    gate.answer = true;
    QCoro::waitFor(panel().editGoodsPriceTask());
    // The gate is asked on both attempts: a refusal or a grant is not remembered for the next one.
    EXPECT_EQ(gate.asked, 2);
    EXPECT_EQ(opened, QStringList{"牛肉面 小份|1200|n-s|noodle"});
    EXPECT_EQ(cart.goodsList[0].price, 1500);
    EXPECT_EQ(cart.goodsList[1].price, 1500);
    EXPECT_EQ(cart.goodsList[2].price, 1200);
}

// The price dialog is titled with the line's name: the view shows its "name" as the title.
TEST_F(PanelTest, thePriceDialogIsTitledWithTheLinesName)
{
    GoodsInfo line = optionsFixtureLine("noodle", "n-s");
    line.languageSkuName = QStringLiteral("牛肉面 小份");
    openCart({line});
    PanelGate gate;
    StaffPermissionHelper::setGate(&gate);
    const QVariantMap shown = propertiesOfTheDialogOpenedBy(panel().editGoodsPriceTask());
    EXPECT_EQ(shown.value(QStringLiteral("name")).toString(), QStringLiteral("牛肉面 小份"));
    EXPECT_EQ(shown.value(QStringLiteral("price")).toString(), QStringLiteral("1200"));
}

TEST_F(PanelTest, deletingAVoucherLineAsksThenRevokesItsVoucherFirst)
{
    AfterShoppingTrolleyLogic &cart = openCart({voucherLine(), optionsFixtureLine("noodle", "n-l")});
    bool answer = false;
    int asked = 0;
    // Counts just the prompts with the voucher title, so a different confirmation would not raise
    // the number.
    setOptionsConfirmForTest([&](QString title, QString, QString) -> QCoro::Task<bool> {
        asked += title == tr("coupon_delete_cancel_title_tips") ? 1 : 0;
        co_return answer;
    });
    server.setReply("/shop/tessaryBusi/v1/revokeVerificationCouponFirst", FakeReply::envelope("00"));
    // Declined: the question was asked once, both lines remain and the server has not been
    // contacted.
    QCoro::waitFor(panel().deleteGoodsTask());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(cart.goodsList.size(), 2);
    EXPECT_EQ(server.requestsTo("/shop/tessaryBusi/v1/revokeVerificationCouponFirst").size(), 0);
    answer = true;
    QCoro::waitFor(panel().deleteGoodsTask());
    // Accepted: one revoke request went out and the voucher line is gone, which leaves the noodle
    // line for the last step.
    EXPECT_EQ(server.requestsTo("/shop/tessaryBusi/v1/revokeVerificationCouponFirst").size(), 1);
    ASSERT_EQ(cart.goodsList.size(), 1);
    // Any other line goes at once.
    QCoro::waitFor(panel().deleteGoodsTask());
    EXPECT_TRUE(cart.goodsList.isEmpty());
    EXPECT_EQ(asked, 2);
}

TEST_F(PanelTest, twoQuickTapsOnRemarkOpenOnePanelWhoseResultGoesToTheLineOrTheOrder)
{
    AfterShoppingTrolleyLogic &cart = openCart({setMealLine()});
    // Selects the fries, so the panel must open with the remark of that item and not with one of
    // the whole set meal.
    cart.setSubSelectPos(0, 1);
    panel().openOptionsRemark();
    // The second call comes while the first panel is still open and must do nothing; a second
    // panel would show up as a second tag.
    panel().openOptionsRemark();
    EXPECT_EQ(OverlayManager::instance().tags(), QStringList{"OptionsRemark"});
    OverlayManager &overlays = OverlayManager::instance();
    const QVariantMap shown = overlays.data(overlays.index(0), OverlayManager::PropertiesRole).toMap();
    EXPECT_EQ(shown.value("lineRemark").toString(), QStringLiteral("item remark"));
    EXPECT_FALSE(shown.value("wholeOnly").toBool());
    // Index 0 sends the text to the selected line or item and 1 to the whole order. It is given as
    // a string here and as a number below, and both forms must be understood.
    overlays.closeByTag("OptionsRemark", QVariantMap{{"remark", "less ice"}, {"index", "0"}});
    // The panel's waiting coroutine resumes in the event loop, so the result and the cleared flag
    // can be checked once it has run.
    settle();
    EXPECT_FALSE(panel().remarkPanelOpen);
    EXPECT_EQ(cart.goodsList[0].optionalSkuList->at(0).remark, QStringLiteral("less ice"));

    panel().openOptionsRemark();
    overlays.closeByTag("OptionsRemark", QVariantMap{{"remark", "serve soon"}, {"index", 1}});
    settle();
    EXPECT_EQ(cart.remarkText, QStringLiteral("serve soon"));

    // Dismissed without a result: nothing changes, and the panel may open again.
    panel().openOptionsRemark();
    overlays.closeAllAttached();
    settle();
    EXPECT_FALSE(panel().remarkPanelOpen);
    EXPECT_EQ(cart.remarkText, QStringLiteral("serve soon"));

    // Without lines only the whole-order tab shows.
    cart.clearShopping();
    panel().openOptionsRemark();
    EXPECT_TRUE(overlays.data(overlays.index(0), OverlayManager::PropertiesRole).toMap().value("wholeOnly").toBool());
}

TEST_F(PanelTest, aSetMealConfirmedInTheOptionDialogReplacesOrAddsItsLine)
{
    AfterShoppingTrolleyLogic &cart = openCart({optionsFixtureLine("combo", "combo-1", "3")});
    panel().openSpecificationMethod(false);
    panel().openSpecificationMethod(false);
    EXPECT_EQ(OverlayManager::instance().tags(), QStringList{"OptionsSpecificationPracticeMain"});
    OptionsLineSession *session = panelSessionOf("OptionsSpecificationPracticeMain");
    ASSERT_NE(session, nullptr);
    // Plays the user's choices without drawing the dialog: tapItem takes the group and then the
    // item in it, and confirm() hands the result to the session. One line in the cart afterwards
    // shows that the selected line was replaced, not joined by another.
    OptionsPackageState pkg;
    pkg.setSession(session);
    pkg.tapItem(0, 1);
    pkg.tapItem(1, 0);
    ASSERT_TRUE(pkg.confirm());
    settle();
    EXPECT_FALSE(panel().specPanelOpen);
    ASSERT_EQ(cart.goodsList.size(), 1);
    ASSERT_TRUE(cart.goodsList[0].optionalSkuList.has_value());
    EXPECT_EQ(cart.goodsList[0].optionalSkuList->size(), 2);

    // The line builder's new set meal comes through the cart and is added on confirm.
    ASSERT_EQ(SellingCartPorts::dineInOptions(), static_cast<DineInOptionsPort *>(&panel()));
    // The new set meal waits as the cart's pending line while the dialog is open. It enters the
    // list on confirm, which also clears the pending state.
    SellingCartPorts::dineInOptions()->openSpecificationMethod(optionsFixtureLine("combo", "combo-1", "3"));
    settle();
    EXPECT_TRUE(cart.hasGoodsInfo());
    session = panelSessionOf("OptionsSpecificationPracticeMain");
    ASSERT_NE(session, nullptr);
    OptionsPackageState added;
    added.setSession(session);
    added.tapItem(0, 0);
    added.tapItem(1, 1);
    ASSERT_TRUE(added.confirm());
    settle();
    EXPECT_FALSE(cart.hasGoodsInfo());
    ASSERT_EQ(cart.goodsList.size(), 2);
    // New lines go to the front. The second round tapped the other item of the second group, so
    // finding "d-tea" at index 0 proves that this is the added line and not the one replaced
    // before.
    EXPECT_EQ(cart.goodsList[0].optionalSkuList->at(1).skuId, QStringLiteral("d-tea"));
}

// Dine-in's wiring registers the panel's factory; the ordering page's route binding makes it, and
// it is the line builder's way to the option dialog while the page is open.
TEST_F(PanelTest, theRouteBindingMakesThePanelThatTheLineBuilderReaches)
{
    // Drops the panel made in SetUp. Its deletion is deferred, so the posted delete events are
    // sent by hand; otherwise the old panel could still be registered when the route makes its
    // own.
    ControllerRegistry::instance().releaseOwner(routeOwner);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FeatureStage::install("after_payment_home");
    ASSERT_TRUE(ControllerRegistry::hasFactory(QStringLiteral("OrderMealOperationPanelLogic")));
    AppNavigator &navigator = AppNavigator::instance();
    navigator.start(QStringLiteral("/debugPage"));
    const int entry = navigator.push(QStringLiteral("/afterOrderMeal"), {});
    settle();
    QObject *made = ControllerRegistry::instance().find(QStringLiteral("OrderMealOperationPanelLogic"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(SellingCartPorts::dineInOptions(),
              static_cast<DineInOptionsPort *>(qobject_cast<OrderMealOperationPanelLogic *>(made)));
    // Leaving the page must take the panel with it. Once the deferred deletion has run, the port
    // is null again and not a pointer to a dead panel.
    navigator.remove(entry);
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(SellingCartPorts::dineInOptions(), nullptr);
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(PanelTest);
