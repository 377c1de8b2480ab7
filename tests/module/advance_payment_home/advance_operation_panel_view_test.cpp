// The pay-first operation panel drawn offscreen beside a stand-in of the cart list on a 1920 x 1080
// screen, with the real cart and panel controllers; any QML warning fails a test.

#include "advance_fixture.h"

#include "intl/messages_controller.h"
#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"
#include "screenshot.h"

#include <QQuickItem>
#include "shared_process.h"

namespace {

// The panel where the counter puts it: right of the cart, the whole height of the screen. The cart
// list itself belongs to the counter screen; the names of its lines stand in for it here.
const QByteArray advanceScene = R"(
import QtQuick
import Cashier
import Cashier.Kit
import Cashier.Intl
import Cashier.PayFirst
Rectangle {
    width: 1920; height: 1080
    color: "#F5F6F7"
    property var lines: []
    property int selected: 0
    property int item: -1
    Rectangle {
        id: cartArea
        width: ScreenScale.w(330); height: parent.height
        color: "#FFFFFF"
        Column {
            y: ScreenScale.w(12)
            width: parent.width
            Repeater {
                model: lines
                delegate: Rectangle {
                    required property var modelData
                    required property int index
                    width: cartArea.width; height: ScreenScale.w(36)
                    color: index === selected && item < 0 ? "#E8F1FE" : "#FFFFFF"
                    Text {
                        x: ScreenScale.w(12)
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData
                        font.family: "Noto Sans CJK SC"
                        font.pixelSize: ScreenScale.w(12)
                        color: "#222222"
                    }
                }
            }
        }
    }
    AdvanceOperationPanelMain {
        objectName: "panelUnderTest"
        x: cartArea.width
        width: ScreenScale.w(74)
        height: parent.height
    }
}
)";

// Holds one offscreen scene at a time. A test calls load() before any look-up, because shown(),
// tap(), acts() and captionOf() all go through `harness`, which is null until then.
class AdvancePanelViewTest : public AdvanceTest {
protected:
    void TearDown() override
    {
        // The scene goes before the base class tears down, so no item or binding of it is still
        // alive while the state under it is taken apart.
        harness.reset();
        AdvanceTest::TearDown();
    }
    // `overlays`: with the overlay layer, so that the panels the column opens are drawn.
    QmlHarness &load(const QStringList &lineNames = {}, int item = -1, bool overlays = false)
    {
        // A second load replaces the first scene, so items and references taken from the earlier
        // one are dangling from here on.
        harness = std::make_unique<QmlHarness>();
        // Every load brings a new engine, and it has to be known to the messages before the scene
        // is built on it.
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        // The scene takes its widths and font sizes from ScreenScale, so the scale is set before
        // loading and to the same width as the window.
        ScreenScale::instance().setWindowWidth(1920);
        // These replace the defaults declared in the scene. An `item` of 0 or more takes the
        // highlight off the selected line, as when a part of a set meal is selected instead.
        harness->setInitialProperties({{QStringLiteral("lines"), lineNames}, {QStringLiteral("item"), item}});
        QByteArray scene = advanceScene;
        // The last brace of the text closes the root rectangle, so the layer becomes the root's
        // last child, and its z puts it above the panel.
        if (overlays)
            scene.insert(scene.lastIndexOf('}'), "    OverlayLayer { anchors.fill: parent; z: 50000 }\n");
        // An ASSERT cannot be used in a function that returns a value, so a scene that fails to
        // load is reported here and the test runs on.
        EXPECT_TRUE(harness->loadData(scene)) << harness->lastErrors().join('\n').toStdString();
        harness->processEvents();
        return *harness;
    }
    // The visible item of that name (panels keep hidden twins of some, such as the other tab's).
    QQuickItem *shown(const char *name) const
    {
        // isVisible() is also false when a parent is hidden, which rules out the items of a tab
        // that is not showing. The first match wins, and null means there is none.
        for (QQuickItem *item : harness->findAll(QString::fromLatin1(name)))
            if (item->isVisible() && item->width() > 0)
                return item;
        return nullptr;
    }
    ::testing::AssertionResult tap(const char *name)
    {
        // The item is looked up anew at each tap, since panels come and go between taps. Events
        // are processed afterwards, so the caller sees the effect of the click.
        QQuickItem *item = shown(name);
        if (!item || !harness->click(item))
            return ::testing::AssertionFailure() << "no visible " << name;
        harness->processEvents();
        return ::testing::AssertionSuccess();
    }
    // A button that is not in the scene counts as one without an action.
    bool acts(const char *button) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(button));
        return item && item->property("hasAction").toBool();
    }
    QString captionOf(const char *button) const
    {
        QQuickItem *item = harness->find(QString::fromLatin1(button));
        return item ? item->property("caption").toString() : QString();
    }
    std::unique_ptr<QmlHarness> harness;
};

} // namespace

// The scene is loaded once and the cart changes under it, so each check after processEvents()
// shows that the bindings follow the cart without a reload.
TEST_F(AdvancePanelViewTest, theColumnFollowsTheCartAndItsButtonsAct)
{
    QmlHarness &h = load();
    EXPECT_EQ(panel().panelContext(), h.find(QStringLiteral("panelUnderTest")));
    EXPECT_FALSE(acts("advanceDeleteButton"));
    EXPECT_FALSE(acts("advanceSaveOrderButton"));
    // The remark belongs to the order and not to a line, so its button acts on an empty cart too.
    EXPECT_TRUE(acts("advanceRemarkButton"));

    cart().addGoodsList(advanceLine("noodle", "n-s", 2));
    h.processEvents();
    EXPECT_TRUE(acts("advanceSpecButton"));
    EXPECT_TRUE(acts("advanceDeleteButton"));
    // The badge counts portions and not lines: one line of 2 shows 2, and one more portion below
    // makes it 3.
    EXPECT_EQ(h.find(QStringLiteral("goodsCountText"))->property("text").toString(), QStringLiteral("2"));
    EXPECT_EQ(captionOf("advancePackButton"), tr("pack"));

    ASSERT_TRUE(h.click(QStringLiteral("advancePackButton")));
    h.processEvents();
    EXPECT_EQ(cart().goodsList.at(0).isPackage, QStringLiteral("1"));
    EXPECT_EQ(captionOf("advancePackButton"), tr("cancelPack"));

    cart().updateGoodsNum(1, true);
    h.processEvents();
    EXPECT_EQ(h.find(QStringLiteral("goodsCountText"))->property("text").toString(), QStringLiteral("3"));

    // This was the only line, so the cart is empty again and the button loses its action as at the
    // start.
    ASSERT_TRUE(h.click(QStringLiteral("advanceDeleteButton")));
    h.processEvents();
    EXPECT_TRUE(cart().goodsList.isEmpty());
    EXPECT_FALSE(acts("advanceDeleteButton"));
}

// Five states are shot in each of two languages, against pictures named like
// panel_plain_line_zh_CN.png. The states build on one another, so their order matters.
TEST_F(AdvancePanelViewTest, screenshotsOfThePanelStates)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(language);
        MessagesController::instance().applyLocale(language, country);
        const QString suffix = QStringLiteral("%1_%2.png").arg(language, country);
        // The lambda returns nothing, which is what allows the ASSERT inside it. A failed ASSERT
        // leaves only the lambda, and the next state is still shot.
        const auto shoot = [&](const char *name, const QStringList &lines, int item = -1) {
            load(lines, item);
            ASSERT_TRUE(harness->settleScene());
            EXPECT_TRUE(Screenshot::compare(harness->grab(),
                                            QStringLiteral("module/advance_payment_home/panel_%1_").arg(QLatin1String(name)) + suffix,
                                            0.01));
            // The scene is dropped before the cart is changed for the next state, so each picture
            // comes from a freshly loaded panel.
            harness.reset();
        };

        // The first language leaves its noodle and combo lines behind, so the second has to start
        // from an empty cart.
        cart().clear(true);
        GoodsInfo plain = advanceLine("noodle", "n-s", 2);
        plain.isVariablePrice = QStringLiteral("1");
        cart().addGoodsList(plain);
        shoot("plain_line", {QStringLiteral("noodle x2")});

        cart().goodsInfo = cart().goodsList.at(0);
        shoot("line_under_edit", {QStringLiteral("noodle x2")});
        // The line under edit is put back to none, or the following states would be drawn as edits
        // too.
        cart().goodsInfo.reset();

        GoodsInfo meal = advanceLine("combo", "combo-1", 1, "3");
        SubGoodsInfo fries;
        fries.skuId = QStringLiteral("s-fries");
        fries.packageSetId = QStringLiteral("g-sides");
        meal.optionalSkuList = QList<SubGoodsInfo>{fries};
        cart().addGoodsList(meal);
        cart().setSubSelectPos(0, 0);
        shoot("set_meal_item", {QStringLiteral("combo x1"), QStringLiteral("  fries"), QStringLiteral("noodle x2")}, 1);

        // A locked bill keeps the buttons: each tap is refused with its toast.
        cart().setSelectPos(1);
        bill->paid = true;
        shoot("locked_bill", {QStringLiteral("combo x1"), QStringLiteral("noodle x2")});
        bill->paid = false;

        // Empty orders are enough here, as the picture is about two orders being held.
        held().addTakeOrderList(TakeOrderList());
        held().addTakeOrderList(TakeOrderList());
        shoot("two_held_orders", {QStringLiteral("combo x1"), QStringLiteral("noodle x2")});
        // The list shrinks with each deletion, so its first entry is taken until none is left. The
        // next language then starts with no held orders.
        while (held().count() > 0)
            held().deleteTakeOrderList(held().takeOrderList().at(0));
    }
}

// Both panels open in the overlay layer, so the scene is loaded with it. The test follows each
// answer from the tap through the cart line to the request sent to the server.
TEST_F(AdvancePanelViewTest, theDiscountAndGiftPanelsOpenFromTheColumnAndTheirAnswersReachTheLine)
{
    MessagesController::instance().applyLocale(QStringLiteral("zh"), QStringLiteral("CN"));
    cart().addGoodsList(advanceLine("noodle", "n-s", 3));
    QmlHarness &h = load({QStringLiteral("noodle x3")}, -1, true);

    // A rate of 80 with the second reason: the line comes back with its manual discount.
    ASSERT_TRUE(h.click(QStringLiteral("advanceDiscountButton")));
    ASSERT_TRUE(h.waitFor([this] { return shown("optionsDiscounts") != nullptr; }));
    EXPECT_TRUE(panel().discountsOpen);
    // The keys are typed digit by digit: 8 and then 0 make the rate 80.
    ASSERT_TRUE(tap("discountKey_8"));
    ASSERT_TRUE(tap("discountKey_0"));
    // Chips and reason texts both count from 0, so chip 1 is the second reason,
    // order_cancel_reason1.
    ASSERT_TRUE(tap("discountsReasonChip1"));
    // Adding the goods may already have sent a calculation. Forgetting it here makes the wait
    // below end on the one that the confirmation causes.
    server.clearRequests();
    ASSERT_TRUE(tap("discountsConfirm"));
    ASSERT_TRUE(h.waitFor([this] { return !calculations().isEmpty(); }));
    ASSERT_EQ(cart().goodsList.size(), 1);
    const std::optional<CashierGoodsDiscount> rate = cart().goodsList.at(0).cashierGoodsDiscount;
    ASSERT_TRUE(rate.has_value());
    EXPECT_EQ(rate->discountType, QStringLiteral("6"));
    EXPECT_EQ(rate->goodsRate, 80);
    EXPECT_EQ(rate->remark, tr("order_cancel_reason1"));
    const nlohmann::ordered_json sent = calculations().last()["goodsInfo"][0]["cashierGoodsDiscount"];
    EXPECT_EQ(sent["discountType"], "6");
    EXPECT_EQ(sent["goodsRate"], 80);
    EXPECT_FALSE(panel().discountsOpen);
    // The flag of the panel controller and the overlay itself are checked separately, since both
    // have to be gone.
    EXPECT_FALSE(OverlayManager::instance().containsTag(QStringLiteral("OptionsDiscounts")));
    h.processEvents();
    EXPECT_EQ(captionOf("advanceDiscountButton"), tr("cancelDiscount"));

    // One portion given free with the third reason: the free copy carries the reason.
    ASSERT_TRUE(h.click(QStringLiteral("advanceGiftButton")));
    ASSERT_TRUE(h.waitFor([this] { return shown("optionsDiscountsGive") != nullptr; }));
    // The number starts at the 3 portions of the line, so two taps leave 1 to give away and 2 on
    // the line.
    ASSERT_TRUE(tap("give_minus"));
    ASSERT_TRUE(tap("give_minus"));
    ASSERT_TRUE(tap("discountsReasonChip2"));
    server.clearRequests();
    ASSERT_TRUE(tap("giveConfirm"));
    ASSERT_TRUE(h.waitFor([this] { return !calculations().isEmpty(); }));
    ASSERT_EQ(cart().goodsList.size(), 2);
    EXPECT_EQ(cart().goodsList.at(0).num, 2);
    // Splitting keeps the rate discount on the portions that are still paid for, while the free
    // copy carries type 11 in its place.
    EXPECT_EQ(cart().goodsList.at(0).cashierGoodsDiscount->discountType, QStringLiteral("6"));
    const GoodsInfo &given = cart().goodsList.at(1);
    EXPECT_EQ(given.num, 1);
    EXPECT_EQ(given.cashierGoodsDiscount->discountType, QStringLiteral("11"));
    EXPECT_EQ(given.cashierGoodsDiscount->remark, tr("order_cancel_reason2"));
    EXPECT_EQ(calculations().last()["goodsInfo"][1]["cashierGoodsDiscount"]["remark"],
              tr("order_cancel_reason2").toStdString());
    EXPECT_FALSE(panel().discountsOpen);
    // Each panel asks for its own permission once, in the order they were opened; the taps inside
    // the panels ask for none.
    EXPECT_EQ(gate.asked, (QList<StaffPermissionType>{StaffPermissionType::orderGoodsManualDiscount,
                                                      StaffPermissionType::orderGoodsFree}));
    h.processEvents();
    // ADD_FAILURE does not stop the test, so every warning is listed with its text.
    for (const QString &w : h.warnings())
        ADD_FAILURE() << w.toStdString();
    h.takeWarnings();
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(AdvancePanelViewTest);
