// The ordering page, its cart rows and the operation panel controls drawn offscreen at the design
// width of a 1920 x 1080 screen; any QML warning fails a test.

#include "module/after_payment_home/order_meal/after_order_meal_state.h"
#include "module/after_payment_home/order_meal/after_shopping_trolley_logic.h"
#include "module/config/order_meal_hooks.h"
#include "module/after_payment_home/table/after_payment_reverse_order_flag_notifier.h"
#include "module/config/coupon_verify_util.h"
#include "module/config/init_goods_detail.h"
#include "module/operation_panel_widget/operation_panel_goods_count_state.h"
#include "module/product_search/search_state_notifier.h"
#include "module/staff_permission/manager/staff_permission_helper.h"

#include "fake_clock.h"
#include "intl/messages.h"
#include "intl/messages_controller.h"
#include "net/local/sp_manager.h"
#include "pub/res/screen_scale.h"
#include "pub/ext/money_unit.h"
#include "pub/service/cache_service.h"
#include "pub/widget/dialog/overlay_manager.h"
#include "pub/widget/text_editing_controller.h"
#include "pub/widget/virtual_keyboard/keyboard_providers.h"
#include "qml/qml_harness.h"
#include "recording_toast_presenter.h"
#include "screenshot.h"
#include "temp_home.h"

#include <QCoro/QCoroTask>
#include <QQuickItem>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

const QUrl orderPageUrl(QStringLiteral("qrc:/Cashier/DineIn/module/after_payment_home/order_meal/AfterOrderMeal.qml"));

// Builds a cart line whose sku id derives from the spu id, so "fish" gives "sku-fish" and
// different spus never share a sku. The count is optional because a weighed line carries a weight
// instead; the name is read as UTF-8 for its Chinese text.
GoodsInfo viewLine(const char *spu, const char *name, qint64 price, std::optional<qint64> num, const char *type = "0")
{
    GoodsInfo line;
    line.spuId = QString::fromLatin1(spu);
    line.skuId = QStringLiteral("sku-") + QString::fromLatin1(spu);
    line.skuName = QString::fromUtf8(name);
    line.price = price;
    line.num = num;
    line.spuType = QString::fromLatin1(type);
    return line;
}

// An item of a set meal. Without a count it is treated as one per set.
SubGoodsInfo viewItem(const char *name, std::optional<qint64> num)
{
    SubGoodsInfo item;
    item.skuName = QString::fromUtf8(name);
    item.num = num;
    return item;
}

// A counter cart for the pay-first stepper.
class FakeCounterCart final : public CounterCartPort {
public:
    QList<GoodsInfo> cartLines;
    int selected = 0;
    bool payments = false;
    QList<qint64> modified;
    QList<GoodsInfo> lines() const override { return cartLines; }
    int selectedIndex() const override { return selected; }
    bool hasSelectedItem() const override { return false; }
    bool hasPayments() const override { return payments; }
    void decreasedNum() override {}
    void increasedNum() override {}
    void modifyGoodsNum(qint64 count, const GoodsInfo &) override { modified << count; }
};

// Owns the cart and the page that draws it. A test first calls openCart() or fillShowcaseCart()
// and then loadPage(), because the page gets the cart as an initial property.
class OrderMealViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppClock::setSource(&clock);
        // A fatal failure here ends SetUp, and the test body is then not run on missing settings.
        ASSERT_NE(QCoro::waitFor(SpManager::getInstance()), nullptr);
        // A shop that shows amounts with two decimals.
        MoneyUnit::setAutoMoneyUnitProvider([] { return false; });
        // The customer screen and the price display are replaced by two lists. Of the screen calls
        // just the method name is kept. The lambdas capture this fixture, so the hooks must be
        // reset before it goes.
        OrderMealHooks &hooks = OrderMealHooks::instance();
        hooks.sendToCustomerScreen = [this](const QString &method, const QVariantMap &) { screen << method; };
        hooks.writePriceDisplay = [this](const QString &amount) { display << amount; };
        hooks.resetPriceDisplay = [this] { display << QStringLiteral("0.00"); };
        // The expected texts and tag widths depend on the language, and a case before this one may
        // have left it in English.
        MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    }
    void TearDown() override
    {
        OverlayManager::instance().closeAll();
        // The page goes before the cart, since it holds a plain pointer to it and its bindings
        // could otherwise read a deleted object.
        harness.reset();
        cart.reset();
        // Assigning a fresh object drops all hooks at once, including those a single test
        // installed with references to its own locals.
        OrderMealHooks::instance() = OrderMealHooks();
        // These flags live in singletons that outlast the fixture, so each is put back by hand for
        // the next case in the process.
        AfterPaymentReverseOrderFlagNotifier::instance().changeReverseOrderFlag(std::nullopt);
        CouponVerifyUtil::instance().isVerificationCouponGoods = false;
        MoneyUnit::setAutoMoneyUnitProvider({});
        KeyboardProviders::instance().visibility()->hide();
        AppClock::setSource(nullptr);
    }

    void openCart(const QVariantMap &args = {})
    {
        cart = std::make_unique<AfterShoppingTrolleyLogic>();
        // Works on a copy of the arguments and adds an empty service fee list when the caller gave
        // none; a list that was passed in is kept. The wait ensures that the cart is fully
        // initialised on return.
        QVariantMap a = args;
        if (!a.contains(QStringLiteral("serviceFeeVoListKey")))
            a.insert(QStringLiteral("serviceFeeVoListKey"), QVariant::fromValue(QList<ServiceFeeVoList>()));
        QCoro::waitFor(cart->onInit(a));
    }
    QmlHarness &loadPage(QSize size = {1920, 1080})
    {
        harness = std::make_unique<QmlHarness>();
        // The texts, the window size and the scale are set up before the page is loaded, so its
        // first bindings already see the final values.
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize(size);
        ScreenScale::instance().setWindowWidth(size.width());
        // Handed over as a plain QObject pointer: the fixture keeps the ownership and must keep
        // the cart alive for as long as the page exists.
        harness->setInitialProperties({{QStringLiteral("cart"), QVariant::fromValue(static_cast<QObject *>(cart.get()))}});
        // A failed load is reported together with the QML errors, which name the offending
        // component or binding.
        EXPECT_TRUE(harness->load(orderPageUrl)) << harness->lastErrors().join('\n').toStdString();
        harness->processEvents();
        return *harness;
    }
    AfterOrderMealState *pageState() const
    {
        return qobject_cast<AfterOrderMealState *>(harness->rootObject()->property("pageState").value<QObject *>());
    }
    // The texts of the items named `name`, in tree order.
    QStringList textsOf(const char *name) const
    {
        // Hidden items are found as well, because the rows keep tags and texts that do not apply
        // to them, so these are left out. The order of the result lets a test compare the whole
        // list, which also catches an extra or a missing entry.
        QStringList out;
        for (QQuickItem *item : harness->findAll(QString::fromLatin1(name)))
            if (item->isVisible())
                out << item->property("text").toString();
        return out;
    }
    // Fills a cart that shows most kinds of row at once: fees per guest and fixed, a weighed and
    // held line, a set meal with practices, a gift with an add-on and a remark for the order.
    // Lines are shown newest first, so the tea is row 0 and the fish row 2.
    void fillShowcaseCart()
    {
        TableInfo table;
        table.tableId = QStringLiteral("A01");
        table.peopleNowNum = 3;
        ServiceFeeVoList perGuest;
        perGuest.serviceFeeType = QStringLiteral("1");
        perGuest.fee = 250;
        perGuest.serviceFeeName = QStringLiteral("茶位费 Tea");
        ServiceFeeVoList fixed;
        fixed.serviceFeeType = QStringLiteral("2");
        fixed.fee = 500;
        fixed.serviceFeeName = QStringLiteral("包间费 Room");
        // Ordered earlier: 2 x 800 gives the 1600 passed as goodsAmountKey. It goes into the old
        // list and so adds neither a row nor an amount to the current cart.
        GoodsInfo earlier = viewLine("old", "酸梅汤 Plum drink", 800, 2);
        openCart({{QStringLiteral("tableKey"), QVariant::fromValue(table)},
                  {QStringLiteral("serviceFeeVoListKey"), QVariant::fromValue(QList<ServiceFeeVoList>{perGuest, fixed})},
                  {QStringLiteral("goodsAmountKey"), 1600}});
        cart->setOldGoodList(QList<GoodsInfo>{earlier});

        GoodsInfo fish = viewLine("fish", "清蒸鲈鱼 Steamed bass", 6800, std::nullopt, "2");
        // The weight takes the place of the count: 6800 x 1.25 = 8500.
        fish.goodsWeight = 1.25;
        fish.waitStatus = QStringLiteral("0");
        fish.isPackage = QStringLiteral("1");
        fish.remark = QStringLiteral("少盐 less salt");
        cart->addGoodsList(fish);
        GoodsInfo meal = viewLine("meal", "双人套餐 Set for two", 9900, 2, "3");
        meal.fixedSkuList = QList<SubGoodsInfo>{viewItem("米饭 Rice", 2), viewItem("例汤 Soup", std::nullopt)};
        meal.optionalSkuList = QList<SubGoodsInfo>{viewItem("可乐 Cola", 1)};
        MethodInfo spicy;
        spicy.name = QStringLiteral("微辣 Mild");
        (*meal.fixedSkuList)[0].methodList = QList<MethodInfo>{spicy};
        cart->addGoodsList(meal);
        GoodsInfo tea = viewLine("tea", "龙井茶 Longjing tea", 1800, 1);
        // Marks the tea as a gift, which brings up the gift tag. The cart amount still counts it
        // in full, with its add-on: 1800 + 200 = 2000.
        CashierGoodsDiscount given;
        given.discountType = QStringLiteral("11");
        tea.cashierGoodsDiscount = given;
        AttachInfo honey(QStringLiteral("蜂蜜 Honey"), 200, QStringLiteral("h1"), QStringLiteral("h"));
        tea.attachList = QList<AttachInfo>{honey};
        cart->addGoodsList(tea);
        cart->upDataWholeRemark(QStringLiteral("尽快上菜 Serve soon"));
        cart->setSelectPos(1);
    }

    TempHome home;
    FakeClock clock;
    RecordingToastPresenter toasts;
    // Members are destroyed in reverse order, so the page, declared after the cart, goes first
    // here too.
    std::unique_ptr<AfterShoppingTrolleyLogic> cart;
    std::unique_ptr<QmlHarness> harness;
    QStringList screen;
    QStringList display;
};

} // namespace

TEST_F(OrderMealViewTest, rowsShowWeightsSetMealCountsTagsAndFees)
{
    fillShowcaseCart();
    loadPage();
    // An item's count is multiplied by that of its meal: 2 rice in 2 meals give *4, while the soup
    // without a count and the single cola give *2 each. The fish shows its weight.
    const QStringList quantities = textsOf("quantityText");
    // Tea, the set meal (*2) with its items (*4, *2, *2), the weighed fish.
    EXPECT_EQ(quantities, (QStringList{"*1", "*2", "*4", "*2", "*2", "*1.25"}));
    // The per-guest fee is multiplied by the 3 guests, 3 x 2.50 = 7.50; the fixed fee counts once
    // whatever the number of guests.
    EXPECT_EQ(textsOf("feeCount"), (QStringList{"*3", "*1"}));
    EXPECT_EQ(textsOf("feeAmount"), (QStringList{"￥7.50", "￥5.00"}));
    EXPECT_EQ(textsOf("wholeRemark"), QStringList{Messages::text("orderRemark") + ":尽快上菜 Serve soon"});
    EXPECT_EQ(textsOf("cartAmount"), QStringList{"￥303.00"}); // 2000 + 2 x 9900 + 6800 x 1.25

    // The held fish shows the wait tag before the pack tag.
    QList<QQuickItem *> rows = harness->findAll("shoppingCartItem");
    ASSERT_EQ(rows.size(), 3);
    QQuickItem *fishRow = rows[2];
    QQuickItem *wait = nullptr;
    QQuickItem *pack = nullptr;
    // Each row may hold a hidden copy of the tag, so the search takes the visible one inside the
    // fish's row. The positions compared below are relative to the parent item, so the comparison
    // relies on both tags sitting in the same parent.
    for (QQuickItem *item : harness->findAll("waitTag"))
        if (item->isVisible() && fishRow->isAncestorOf(item))
            wait = item;
    for (QQuickItem *item : harness->findAll("packTag"))
        if (item->isVisible() && fishRow->isAncestorOf(item))
            pack = item;
    ASSERT_NE(wait, nullptr);
    ASSERT_NE(pack, nullptr);
    EXPECT_LT(wait->x(), pack->x());

    // The gift tag is narrower in Chinese than in English.
    auto giftWidth = [&] {
        for (QQuickItem *item : harness->findAll("giftTag"))
            if (item->isVisible())
                return item->width();
        return -1.0;
    };
    const qreal zhWidth = giftWidth();
    MessagesController::instance().applyLocale(QStringLiteral("en"), QStringLiteral("US"));
    harness->processEvents();
    EXPECT_GT(giftWidth(), zhWidth);
    EXPECT_GT(zhWidth, 0);

    // A tap on a row selects its line (the rows were made again in the new language).
    rows = harness->findAll("shoppingCartItem");
    ASSERT_FALSE(rows.isEmpty());
    ASSERT_TRUE(harness->click(rows[0]));
    EXPECT_EQ(cart->selectPosValue, 0);
}

TEST_F(OrderMealViewTest, aBlankQueryLeavesTheBrowserUncoveredAndAnUnmatchedOneSaysSo)
{
    openCart();
    loadPage();
    AfterOrderMealState *state = pageState();
    ASSERT_NE(state, nullptr);
    QQuickItem *results = harness->find("searchResults");
    ASSERT_NE(results, nullptr);
    EXPECT_FALSE(results->isVisible());
    // Blanks alone do not count as a query, so the result list must stay hidden.
    state->search()->setSearchQuery(QStringLiteral("   "));
    harness->processEvents();
    EXPECT_FALSE(results->isVisible());
    // The blanks around the letter do not matter. No goods match, yet the list opens, because it
    // has to say that nothing was found.
    state->search()->setSearchQuery(QStringLiteral(" x "));
    harness->processEvents();
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(textsOf("notFoundProduct"), QStringList{Messages::text("notFoundProduct")});
    // Had the text been missing in the language files, both sides of the check above could show
    // the bare key and still agree.
    EXPECT_NE(Messages::text("notFoundProduct"), "notFoundProduct");
}

// Keeps the type of each query in order, whether granted or refused, so a test can check how often
// it was asked and for what.
class ToldGate final : public StaffPermissionGate {
public:
    bool answer = true;
    QList<StaffPermissionType> asked;
    QCoro::Task<bool> staffPermissionQuery(QString, StaffPermissionType type) override
    {
        asked << type;
        co_return answer;
    }
};

TEST_F(OrderMealViewTest, theTitleBarSearchCoversTheBrowserAndATapAddsThroughTheGate)
{
    // The selling goods of the cache, as the data sync leaves them: one sold out.
    auto goods = [](const char *id, const char *name, std::optional<int> stock) {
        SpuList spu;
        spu.spuId = QString::fromLatin1(id);
        spu.spuName = QString::fromUtf8(name);
        spu.spuDefSalePrice = 1800;
        // Tests whether a stock was given, not its value: 0 is stored and makes the goods sold
        // out, while an empty stock leaves the field unset and the goods available.
        if (stock)
            spu.latestStockNum = entity::Number(qint64(*stock));
        return spu;
    };
    GoodsSpuTotal group;
    group.groupId = QStringLiteral("G1");
    group.groupType = QStringLiteral("1");
    // The rice does not contain the searched character, so the search below must return two cards
    // out of these three goods.
    group.spuList = QList<SpuList>{goods("t1", "龙井茶", std::nullopt), goods("t2", "红茶", 0), goods("m1", "米饭", std::nullopt)};
    CacheService::instance().setCacheTabInfo(QList<GoodsSpuTotal>{group});
    QList<QString> handed;
    // Takes the place of adding the goods to the cart and just notes which one was handed on.
    InitGoodsDetail::setHandOffForTest([&](SpuList spu, InitGoodsDetailOptions) -> QCoro::Task<bool> {
        handed << spu.spuId.value_or(QString());
        co_return true;
    });
    ToldGate gate;
    StaffPermissionHelper::setGate(&gate);
    openCart();
    loadPage();
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    QQuickItem *results = harness->find("searchResults");
    ASSERT_NE(results, nullptr);
    search.updateSpuList(QStringLiteral("茶"));
    harness->processEvents();
    EXPECT_TRUE(results->isVisible());
    EXPECT_EQ(textsOf("goodsName"), (QStringList{"龙井茶", "红茶"}));
    QList<QQuickItem *> cards = harness->findAll("optionsQueryCardArea");
    ASSERT_EQ(cards.size(), 2);
    for (QQuickItem *badge : harness->findAll("goodsBadge"))
        EXPECT_FALSE(badge->isVisible()) << "no cart count on the results";

    // The expected lists and counts add up over the rows, because neither the gate nor the list of
    // handed goods is emptied in between.
    struct Case {
        const char *what;
        int card;
        bool allowed;
        QStringList handed;
        int asked;
    };
    // The order matters: the allowed tap empties the search and so removes the cards that the
    // other rows need. The sold-out card is turned away before the gate is asked, hence 0 queries.
    const Case cases[] = {
        {"a sold-out card ignores the tap", 1, true, {}, 0},
        {"a refused permission adds nothing", 0, false, {}, 1},
        {"an allowed tap hands the goods on and empties the search", 0, true, {"t1"}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        gate.answer = c.allowed;
        pageState()->search()->addSearchResult(c.card);
        harness->processEvents();
        EXPECT_EQ(handed, c.handed);
        EXPECT_EQ(gate.asked.size(), c.asked);
    }
    EXPECT_EQ(gate.asked.last(), StaffPermissionType::orderAddGoods);
    EXPECT_TRUE(search.queryName().isEmpty());
    EXPECT_FALSE(results->isVisible());
    // The gate and the hand-off refer to locals of this case and the goods are in a shared cache,
    // so all three are cleared before the next one.
    StaffPermissionHelper::setGate(nullptr);
    InitGoodsDetail::setHandOffForTest({});
    CacheService::instance().clear();
}

TEST_F(OrderMealViewTest, aResizeClosesAnOpenPanel)
{
    openCart();
    loadPage({1920, 1080});
    // The panel is opened as attached, the kind of overlay the page closes when its size changes.
    // Its content plays no part; just its entry in the manager is looked at.
    OverlayOptions attached;
    attached.attached = true;
    attached.tag = QStringLiteral("OptionsRemark");
    const int panel = OverlayManager::instance().show(QUrl(QStringLiteral("qrc:/Cashier/ProductSearch/module/product_search/ProductSearch.qml")), {}, attached);
    ASSERT_TRUE(OverlayManager::instance().contains(panel));
    harness->window()->resize(1600, 900);
    // The width of the root item is changed along with the window, so the page sees the new size
    // by itself.
    harness->rootObject()->setProperty("width", 1600);
    harness->processEvents();
    EXPECT_FALSE(OverlayManager::instance().contains(panel));
}

TEST_F(OrderMealViewTest, anUnknownBarcodeToastsAndBecomesTheQuery)
{
    openCart();
    loadPage();
    // The barcode handler of the program's goods cache: an unknown code is reported and handed back.
    OrderMealHooks::instance().handleProductBarcode = [](const QString &code, std::function<void(const QString &)> fallback) {
        if (!CacheService::instance().getSkuByBarcode(code)) {
            AppToast::showToastCenter(Messages::text(QStringLiteral("goods_not_found_by_barcode")));
            fallback(code);
        }
    };
    QStringList queries;
    OrderMealHooks::instance().setSearchQuery = [&](const QString &q) { queries << q; };
    AfterOrderMealState *state = pageState();
    state->handleBlindScanResult(QStringLiteral("6901234567890"), QStringLiteral("productBarcode"), QString());
    harness->processEvents();
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text("goods_not_found_by_barcode")});
    // The code must arrive in both places, in the query hook and in the page's own search, which
    // then uncovers the result list.
    EXPECT_EQ(queries, QStringList{"6901234567890"});
    EXPECT_EQ(state->search()->searchQuery(), QStringLiteral("6901234567890"));
    EXPECT_TRUE(harness->find("searchResults")->isVisible());

    // Member and payment codes do nothing on this page; a voucher goes to the voucher-first flow.
    QStringList vouchers;
    OrderMealHooks::instance().handleGroupFirstVerify = [&](const QString &code, const QString &platform) {
        vouchers << code + "@" + platform;
    };
    // The first two kinds must leave no trace, so the single voucher entry and the unchanged toast
    // count of 1 cover them. The platform is passed on as it came.
    state->handleBlindScanResult(QStringLiteral("M1"), QStringLiteral("memberLogin"), QString());
    state->handleBlindScanResult(QStringLiteral("P1"), QStringLiteral("paymentCode"), QString());
    state->handleBlindScanResult(QStringLiteral("C1"), QStringLiteral("groupDouyin"), QStringLiteral("douyin"));
    EXPECT_EQ(vouchers, QStringList{"C1@douyin"});
    EXPECT_EQ(toasts.messages().size(), 1);
}

TEST_F(OrderMealViewTest, backFromAReopenedOrderClearsTheFlagZeroesTheDisplayAndShowsTheBanner)
{
    TableInfo table;
    table.tableId = QStringLiteral("B2");
    openCart({{QStringLiteral("tableKey"), QVariant::fromValue(table)}});
    cart->addGoodsList(viewLine("a", "A", 100, 1));
    loadPage();
    AfterPaymentReverseOrderFlagNotifier &reopened = AfterPaymentReverseOrderFlagNotifier::instance();
    reopened.changeReverseOrderFlag(true);
    // Opening the cart and loading the page may already have written to both lists, so they are
    // emptied to make sure that the entries checked below stem from going back.
    screen.clear();
    display.clear();
    // Emits the title bar's signal by name, which tests the page's handling without depending on
    // where the button is drawn.
    QMetaObject::invokeMethod(harness->find("orderTitleBar"), "backClicked");
    EXPECT_FALSE(reopened.isReverseOrder());
    EXPECT_EQ(display.first(), QStringLiteral("0.00"));
    EXPECT_EQ(screen.last(), QStringLiteral("subDisplayPage"));
    // Going back stores the unsent lines under the table id, so they are there when the table is
    // opened again.
    ASSERT_NE(CacheService::instance().getTableOrder(QStringLiteral("B2")), nullptr);
    EXPECT_EQ(CacheService::instance().getTableOrder(QStringLiteral("B2"))->goodsList.size(), 1);

    // While a voucher-first flow runs, back only closes the attached panels.
    CouponVerifyUtil::instance().isVerificationCouponGoods = true;
    // Removes the order stored by the first way back. If the second one saved anything, the lookup
    // below would find it.
    CacheService::instance().updateTableOrder(QStringLiteral("B2"));
    OverlayOptions attached;
    attached.attached = true;
    const int panel = OverlayManager::instance().show(QUrl(QStringLiteral("qrc:/Cashier/ProductSearch/module/product_search/ProductSearch.qml")), {}, attached);
    QMetaObject::invokeMethod(harness->find("orderTitleBar"), "backClicked");
    EXPECT_FALSE(OverlayManager::instance().contains(panel));
    EXPECT_EQ(CacheService::instance().getTableOrder(QStringLiteral("B2")), nullptr);
    // The page must also refuse to be popped while the flow runs, so the answer is checked before
    // the flag is taken back.
    EXPECT_FALSE(pageState()->popRequested(cart.get()));
    CouponVerifyUtil::instance().isVerificationCouponGoods = false;
}

TEST_F(OrderMealViewTest, theCounterStepperOnAPaidBillRefusesTheCountDialog)
{
    FakeCounterCart counter;
    counter.cartLines = {viewLine("a", "A", 100, 2)};
    counter.selected = 5; // past the end: the last line
    CounterCartPort::install(&counter);
    int asked = 0;
    // Counts how often the dialog is asked for and answers 4, a value that differs from the 2
    // already on the line.
    OperationPanelGoodsCountState::setAskCountForTest([&](GoodsInfo) -> QCoro::Task<std::optional<qint64>> {
        ++asked;
        co_return 4;
    });
    // The stepper is loaded alone: it takes its lines from the installed counter cart, so neither
    // the page nor a dine-in cart is needed.
    harness = std::make_unique<QmlHarness>();
    MessagesController::instance().addEngine(&harness->engine());
    harness->setWindowSize({200, 300});
    ASSERT_TRUE(harness->loadData("import QtQuick\nimport Cashier\nimport Cashier.Kit\nimport Cashier.Intl\nimport Cashier.OperationPanel\nimport Cashier.Options\nimport Cashier.ProductSearch\nimport Cashier.DineIn\nItem { width: 200; height: 300\n"
                                  " OperationPanelGoodsCount { width: 130 } }"));
    EXPECT_EQ(textsOf("goodsCountText"), QStringList{"2"});
    // No refresh follows, so whether the bill has payments must be looked up at the moment of the
    // tap.
    counter.payments = true;
    ASSERT_TRUE(harness->click("goodsCountBox"));
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text("cannotOperateQuantityToast")});
    EXPECT_EQ(asked, 0);
    counter.payments = false;
    ASSERT_TRUE(harness->click("goodsCountBox"));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(counter.modified, QList<qint64>{4});

    // A weighed line locks the keys and the box.
    counter.cartLines = {viewLine("w", "W", 100, std::nullopt, "2")};
    // The cart does not announce its new lines, so the stepper is told to read them again.
    // Afterwards the tap still lands on the box, but the dialog count stays at 1.
    harness->find("operationPanelGoodsCount")->findChild<OperationPanelGoodsCountState *>()->refresh();
    harness->processEvents();
    ASSERT_TRUE(harness->click("goodsCountBox"));
    EXPECT_EQ(asked, 1);
    // The port points at a local of this case and has to be withdrawn before it goes out of scope.
    CounterCartPort::uninstall(&counter);
    OperationPanelGoodsCountState::setAskCountForTest(nullptr);
}

TEST_F(OrderMealViewTest, panelButtonsFollowTheirActionAndDimmedFlags)
{
    harness = std::make_unique<QmlHarness>();
    harness->setWindowSize({300, 200});
    // The buttons that must stay silent add 100 and the others add 1, so a total of 1 proves at
    // once that the right one fired and the wrong one did not; 101 would mean both. A dimmed
    // button still reacts, while a disabled count button does not.
    ASSERT_TRUE(harness->loadData(
        "import QtQuick\nimport Cashier\nimport Cashier.Kit\nimport Cashier.Intl\nimport Cashier.OperationPanel\nimport Cashier.Options\nimport Cashier.ProductSearch\nimport Cashier.DineIn\nColumn { width: 130; property int presses: 0; property int taps: 0\n"
        " OperationPanelButton { objectName: 'none'; caption: 'A'; hasAction: false; onPressed: parent.presses += 100 }\n"
        " OperationPanelButton { objectName: 'dim'; caption: 'B'; dimmed: true; onPressed: parent.presses += 1 }\n"
        " CountButton { objectName: 'off'; disabled: true; onTapped: parent.taps += 100 }\n"
        " CountButton { objectName: 'on'; plus: false; onTapped: parent.taps += 1 } }"));
    for (const char *name : {"none", "dim", "off", "on"}) {
        QQuickItem *item = harness->find(QString::fromLatin1(name));
        ASSERT_NE(item, nullptr) << name;
        ASSERT_TRUE(harness->click(item)) << name;
    }
    EXPECT_EQ(harness->rootObject()->property("presses").toInt(), 1);
    EXPECT_EQ(harness->rootObject()->property("taps").toInt(), 1);
    // Reads the colour through the border object of the button's face. Both buttons look equally
    // grey, although just the dimmed one can be pressed.
    auto border = [&](const char *name) {
        return harness->find(QString::fromLatin1(name))->findChild<QQuickItem *>("operationPanelButtonFace")->property("border").value<QObject *>()->property("color").value<QColor>();
    };
    EXPECT_EQ(border("none"), QColor("#D9D9D9"));
    EXPECT_EQ(border("dim"), QColor("#D9D9D9"));
}

TEST_F(OrderMealViewTest, screenshotsOfTheCartBatchModeAndTheSearchKeyboard)
{
    // Both languages run in one case with their own reference pictures. The language is set before
    // the page is made, and each round builds a new cart.
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        MessagesController::instance().applyLocale(language, country);
        fillShowcaseCart();
        loadPage();
        // The scene must have come to rest before it is grabbed, or the picture would depend on
        // timing.
        ASSERT_TRUE(harness->settleScene());
        const QString suffix = QStringLiteral("%1_%2.png").arg(language, country);
        EXPECT_TRUE(Screenshot::compare(harness->grab(), "module/order_meal/cart_" + suffix, 0.01));

        cart->batchOperation();
        cart->setSelectPos(0);
        cart->setSelectPos(1);
        ASSERT_TRUE(harness->settleScene());
        EXPECT_TRUE(Screenshot::compare(harness->grab(), "module/order_meal/batch_" + suffix, 0.01));
        // Switches the mode off again, so that the search picture shows the ordinary cart.
        cart->batchOperation();

        TextEditingController field;
        // The keyboard gets the address of a local text field. It is unbound at the end of the
        // round, before the field is destroyed.
        KeyboardProviders::instance().searchBinding()->bind(nullptr, std::function<void()>(), &field);
        KeyboardProviders::instance().visibility()->show();
        pageState()->search()->setSearchQuery(QStringLiteral("xyz"));
        ASSERT_TRUE(harness->settleScene());
        QQuickItem *keyboard = harness->find("searchVirtualKeyboard");
        ASSERT_NE(keyboard, nullptr);
        // The left edge is 357 design units, and scaled by 1920 / 1080 that is about 634.7 pixels.
        // It is mapped to the scene because the item's own x is relative to its parent; one pixel
        // is allowed for rounding.
        EXPECT_NEAR(keyboard->mapToScene(QPointF(0, 0)).x(), 357.0 * 1920 / 1080, 1.0);
        EXPECT_TRUE(Screenshot::compare(harness->grab(), "module/order_meal/search_" + suffix, 0.01));
        KeyboardProviders::instance().visibility()->hide();
        KeyboardProviders::instance().searchBinding()->bind(nullptr, std::function<void()>(), nullptr);
        // The page must go before the next round's fillShowcaseCart() replaces the cart it points
        // to.
        harness.reset();
    }
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(OrderMealViewTest);
