// The fast-food screen drawn offscreen at 1920 x 1080: the order-mode layout with the search
// overlay and the docked search keyboard, the pay-mode layout, the mode buttons and the end
// drawer. Any QML warning fails a test.

#include "quick_meal_fixture.h"
#include "module/app_bar/end_drawer_checks.h"

#include "intl/messages_controller.h"
#include "module/product_search/search_state_notifier.h"
#include "module/quick_meal/quick_meal_main_logic.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/text_editing_controller.h"
#include "pub/widget/virtual_keyboard/keyboard_providers.h"
#include "qml/qml_harness.h"
#include "screenshot.h"

#include <QQuickItem>

namespace {

// The page comes from the Qt resource system, so its module has to be linked into the test binary
// for the load to succeed.
const QUrl quickMealUrl(QStringLiteral("qrc:/Cashier/FastFood/module/quick_meal/view/QuickMealMain.qml"));

// Tests set the shared state first (cart, InDishes, keyboard providers) and then call loadPage,
// which draws that state. The state lives in singletons that outlast the harness, so each test or
// loop pass sets the mode and cart it needs instead of relying on what came before.
class QuickMealMainViewTest : public QuickMealStageTest {
protected:
    // Runs after the test body's locals are gone, including a TextEditingController bound as the
    // search field. The keyboard is hidden and the binding replaced by null before the page goes,
    // so neither reaches the next test, even when an ASSERT left the body early.
    void TearDown() override
    {
        KeyboardProviders::instance().visibility()->hide();
        KeyboardProviders::instance().searchBinding()->bind(nullptr, std::function<void()>(), nullptr);
        harness.reset();
        QuickMealStageTest::TearDown();
    }
    // The engine is registered for messages and the screen width is set before the load, so the
    // first bindings already see the chosen language and the 1920 scale. The load is checked with
    // EXPECT because ASSERT cannot be used in a function that returns a value; after a failed load
    // the caller therefore still runs on.
    QmlHarness &loadPage()
    {
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        EXPECT_TRUE(harness->load(quickMealUrl)) << harness->lastErrors().join('\n').toStdString();
        harness->processEvents();
        return *harness;
    }
    // Valid only after loadPage, since it reads the "logic" property of the root item. The cast
    // gives null if that property holds another type.
    QuickMealMainLogic *logic() const
    {
        return qobject_cast<QuickMealMainLogic *>(harness->rootObject()->property("logic").value<QObject *>());
    }
    // Builds an order whose sums agree with each other: noodles 2800 for 2 bowls plus rice 1200
    // for 1 makes 4000 for 3 pieces.
    void fillCart()
    {
        GoodsInfo noodle = quickMealLine("noodle", "n-s", 2);
        noodle.skuName = QStringLiteral("牛肉面 Beef noodles");
        // The required choices are made, so the goods check before paying lets the cart through.
        noodle.methodList = QList<MethodInfo>{MethodInfo(QStringLiteral("m-mild"), QStringLiteral("微辣 Mild"), 0)};
        noodle.attachList = QList<AttachInfo>{AttachInfo(QStringLiteral("煎蛋 Egg"), 200, QStringLiteral("a-egg"), QStringLiteral("egg"))};
        GoodsInfo rice = quickMealLine("rice", "r-1", 1);
        rice.skuName = QStringLiteral("米饭 Rice");
        rice.methodList = QList<MethodInfo>{MethodInfo(QStringLiteral("m-white"), QStringLiteral("白饭 White"), 0)};
        // The server's sums: the egg is charged on each of the two bowls.
        noodle.statisticGoods = StatisticGoods{2800, 0, 2800, 2, 2800};
        rice.statisticGoods = StatisticGoods{1200, 0, 1200, 1, 1200};
        // The list holds copies, so every change to noodle and rice has to come before this call.
        cart().resetShoppingTrolleyGoodsInfoList({noodle, rice});
        // The order totals are set by hand to match the two lines, 2800 + 1200 = 4000 and 2 + 1 =
        // 3.
        ReturnGoodsCalculateDetail detail;
        detail.orderAmt = 4000;
        detail.orderRealAmt = 4000;
        detail.allStatisticGoods = AllStatisticGoods{4000, 0, 4000, 3};
        cart().setGoodsCalculate(detail);
    }
    std::unique_ptr<QmlHarness> harness;
};

} // namespace

TEST_F(QuickMealMainViewTest, screenshotsOfOrderModeWithTheOverlayAndOfPayMode)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(language);
        MessagesController::instance().applyLocale(language, country);
        // The pass switches to pay mode further down, so order mode is set again before the page
        // is loaded.
        InDishes::instance().setState(true);
        fillCart();
        cart().setDishesCode(QStringLiteral("A12"));
        loadPage();
        const QString suffix = QStringLiteral("%1_%2.png").arg(language, country);

        // Declared after the page is loaded and destroyed at the end of the pass, after
        // harness.reset(), so the page never outlives the field its keyboard types into.
        TextEditingController field;
        KeyboardProviders::instance().searchBinding()->bind(nullptr, std::function<void()>(), &field);
        KeyboardProviders::instance().visibility()->show();
        SearchStateNotifier::searchStateProvider().updateSpuList(QStringLiteral("xyz"));
        // An ASSERT, because the screenshot and the lookups below mean nothing unless the overlay
        // covers the goods.
        ASSERT_TRUE(harness->waitFor([this] { return logic()->searchCovers(); }));
        ASSERT_TRUE(harness->settleScene());
        QQuickItem *overlay = harness->find("searchOverlay");
        ASSERT_NE(overlay, nullptr);
        EXPECT_TRUE(overlay->isVisible());
        QQuickItem *keyboard = harness->find("searchVirtualKeyboard");
        ASSERT_NE(keyboard, nullptr);
        // The left edge is measured in the scene, not in the parent item: 357 x 1920 / 1080 is
        // about 634.7, with one pixel allowed for rounding.
        EXPECT_NEAR(keyboard->mapToScene(QPointF(0, 0)).x(), 357.0 * 1920 / 1080, 1.0);
        EXPECT_TRUE(Screenshot::compare(harness->grab(), "module/quick_meal/order_overlay_" + suffix, 0.01));
        KeyboardProviders::instance().visibility()->hide();
        // Three spaces, not an empty string: the overlay has to go although the query still has
        // characters.
        SearchStateNotifier::searchStateProvider().updateSpuList(QStringLiteral("   "));
        harness->processEvents();
        EXPECT_FALSE(logic()->searchCovers()) << "a query of blanks shows no overlay";

        // Kept as a string, so it can be compared with the pay-mode cart's text after the order
        // layout has been replaced.
        const QString way = harness->find("quickMealTopText")->property("text").toString();
        EXPECT_EQ(way, QStringLiteral("A12")) << "the plate number";
        QObject *quickPay = harness->find("quickMealQuickPay")->property("quickPay").value<QObject *>();
        ASSERT_NE(quickPay, nullptr);
        // Called by name through the meta-object, and the result is not looked at; if no such
        // method ran, the wait for pay mode on the next line fails.
        QMetaObject::invokeMethod(quickPay, "tapLast");
        ASSERT_TRUE(harness->waitFor([] { return !InDishes::instance().state(); }));
        // The mode flag changes first and the pay layout is built from it, so each is waited for
        // separately.
        ASSERT_TRUE(harness->waitFor([this] { return harness->find("payTitleBar") != nullptr; }));
        ASSERT_TRUE(harness->settleScene());
        EXPECT_EQ(harness->find("searchVirtualKeyboard"), nullptr);
        // The pay-mode cart's top bar is the cart's own: the order's way at its left, as in order mode.
        QQuickItem *payTop = harness->find("checkoutCartTop");
        ASSERT_NE(payTop, nullptr);
        // Searched inside the pay cart's top only, because the order-mode cart uses the same
        // object name.
        QQuickItem *payWay = QmlHarness::findIn(payTop, QStringLiteral("quickMealTopText"));
        ASSERT_NE(payWay, nullptr) << "the pay-mode cart's top has no order way";
        EXPECT_TRUE(payWay->isVisible());
        EXPECT_EQ(payWay->property("text").toString(), way);
        EXPECT_TRUE(Screenshot::compare(harness->grab(), "module/quick_meal/pay_" + suffix, 0.01));

        // With nothing paid the button leads back to order mode; the next test shows the refusal
        // once a pay row exists.
        ASSERT_TRUE(harness->click("addDishButton"));
        EXPECT_TRUE(harness->waitFor([] { return InDishes::instance().state(); }));
        // The warnings belong to the harness and must be read before it is reset.
        EXPECT_TRUE(harness->takeWarnings().isEmpty());
        harness.reset();
    }
}

TEST_F(QuickMealMainViewTest, addDishIsRefusedOnceAVoucherIsAPayRow)
{
    fillCart();
    // The record names the sku "n-s", that of the noodle line fillCart put in the cart.
    advanceCouponProvider().setRecord(CouponRecord(QString(), QStringLiteral("n-s"), QStringLiteral("v-1"), 800, 1,
                                                   QStringLiteral("Meituan"), QStringLiteral("m"), QString()));
    InDishes::instance().setState(false);
    loadPage();
    // The first frame of a screen opened in pay mode turns the voucher into a pay row.
    ASSERT_TRUE(harness->waitFor([] { return QuickMealCheckoutState::instance().payCount() == 1; }));
    ASSERT_TRUE(harness->click("addDishButton"));
    // Exactly one toast, and the screen stays in pay mode.
    EXPECT_EQ(toasts.messages(), QStringList{tr("paymentOrderCannotAddDishesToast")});
    EXPECT_FALSE(InDishes::instance().state());
}

// The title bar's drawer buttons open their panels in the screen's own end drawer, in order mode
// and in pay mode; opening it puts the search keyboard away.
TEST_F(QuickMealMainViewTest, theTitleBarOpensItsPanelsInTheScreensEndDrawerInBothModes)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(language);
        MessagesController::instance().applyLocale(language, country);
        for (const bool order : {true, false}) {
            SCOPED_TRACE(order ? "order mode" : "pay mode");
            // Set before loadPage so the page opens in this mode rather than switching to it.
            InDishes::instance().setState(order);
            fillCart();
            loadPage();
            TextEditingController field;
            // Only order mode shows the search keyboard, so only there does the callback's
            // visibility check prove that opening the drawer hid it.
            if (order) {
                KeyboardProviders::instance().searchBinding()->bind(nullptr, std::function<void()>(), &field);
                KeyboardProviders::instance().visibility()->show();
                ASSERT_TRUE(harness->waitFor([this] { return harness->find("searchVirtualKeyboard") != nullptr; }));
            }
            expectTitleBarOpensThePagesEndDrawer(*harness, harness->find("quickMealMain"), [&](const QString &button) {
                EXPECT_FALSE(KeyboardProviders::instance().visibility()->isVisible()) << "the keyboard is put away";
                // The file name carries the language but not the mode, so one button in one mode
                // takes the picture, giving one image per language.
                if (order && button == QLatin1String("personalCenter")) {
                    EXPECT_TRUE(Screenshot::compare(harness->grab(),
                                                    QStringLiteral("module/quick_meal/end_drawer_%1_%2.png").arg(language, country),
                                                    0.01));
                }
            });
            EXPECT_TRUE(harness->takeWarnings().isEmpty());
            // The field is destroyed at the end of this pass, so the singleton's binding is
            // cleared first.
            KeyboardProviders::instance().searchBinding()->bind(nullptr, std::function<void()>(), nullptr);
            harness.reset();
        }
    }
}
