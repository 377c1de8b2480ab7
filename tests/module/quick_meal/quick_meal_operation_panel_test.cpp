// The operation column of the fast-food screen: which buttons are enabled and what they read for a
// table of carts and payments, what each refusal toasts, and the taps that change lines (discount
// removal, quantity box, delete in pay mode) on the fast-food stage.

#include "quick_meal_fixture.h"
#include "dialog_probe.h"

#include "module/quick_meal/quick_meal_operation_panel.h"

namespace {

// One row of the table: given builds the cart and payments on a cleared stage, and the rest is
// what the panel must then show. The captions are stored as message keys and translated only when
// compared, so the table does not depend on the language.
struct PanelCase {
    const char *name;
    // Runs after the loop has cleared the stage, so it sets only what differs from an empty cart
    // with no payments and no held orders.
    std::function<void()> given;
    // Expected: spec, attach, discount, gift, pack, delete, hold, retrieve, price, count keys, count box.
    std::array<bool, 11> enabled;
    const char *discountKey;
    const char *giftKey;
    const char *packKey;
};

// The coupon type and the verification record id set this row apart from cashRow. In the refusal
// test it locks only delete and the quantity, and there in pay mode.
PayRowsInfo voucherRow()
{
    PayRowsInfo row;
    row.couponType = QStringLiteral("0");
    row.verificationRecordId = QStringLiteral("v-1");
    row.amount = 800;
    row.payId = QStringLiteral("p-v");
    return row;
}

// Leaves the coupon type and the verification record id unset, so it counts as money received and
// every edit in the refusal test is turned down.
PayRowsInfo cashRow()
{
    PayRowsInfo row;
    row.paymentName = QStringLiteral("cash");
    row.amount = 500;
    row.payId = QStringLiteral("p-c");
    return row;
}

// Takes the line by value and returns the changed copy. The types used below show in the captions:
// "6" reads cancelDiscount, "7" cancelReduction and "11" cancelGift.
GoodsInfo discounted(GoodsInfo line, const char *type)
{
    CashierGoodsDiscount d;
    d.discountType = QString::fromLatin1(type);
    line.cashierGoodsDiscount = d;
    return line;
}

// A set meal of type "3" whose items are numbered with the fixed ones first: 0 is the rice, 1 the
// soup, 2 the chosen fries. The table relies on this order. Of the fixed items only the rice has a
// spuId, and it is the one whose spec button is enabled; the soup enables neither spec nor attach.
GoodsInfo comboLine()
{
    GoodsInfo line = quickMealLine("combo", "combo-1", 1, "3");
    SubGoodsInfo rice;
    rice.skuId = QStringLiteral("f-rice");
    rice.spuId = QStringLiteral("rice");
    SubGoodsInfo soup;
    soup.skuId = QStringLiteral("f-soup");
    SubGoodsInfo fries;
    fries.skuId = QStringLiteral("s-fries");
    fries.packageSetId = QStringLiteral("g-sides");
    line.fixedSkuList = QList<SubGoodsInfo>{rice, soup};
    line.optionalSkuList = QList<SubGoodsInfo>{fries};
    return line;
}

// Tests the panel's logic object directly, without a page. The panel reads the shared cart,
// checkout and mode, so a test changes those and then asks the same panel again.
class QuickMealOperationPanelTest : public QuickMealStageTest {
protected:
    // The stage is set up first, so the panel is created over a prepared cart and checkout.
    void SetUp() override
    {
        QuickMealStageTest::SetUp();
        panel = std::make_unique<QuickMealOperationPanelMainLogic>();
    }
    // The reverse of SetUp: the panel goes before the stage it reads. The dialogs are set through
    // a static function and would otherwise stay replaced for later tests.
    void TearDown() override
    {
        panel.reset();
        QuickMealOperationPanelMainLogic::setDialogsForTest({});
        QuickMealStageTest::TearDown();
    }
    // The selection is changed after the list is replaced, so the index refers to the new lines.
    // It is passed on unchecked, which lets one case select beyond the end. Being static, it can
    // be called from the table's lambdas that capture nothing.
    static void lines(QList<GoodsInfo> list, int select = 0)
    {
        cart().resetShoppingTrolleyGoodsInfoList(std::move(list));
        cart().changeSelectIndex(select);
    }
    // Lists the answers in the order given in PanelCase::enabled. The arrays are compared by
    // position only, so a button added or moved here must be added or moved in every row of the
    // table.
    std::array<bool, 11> enabled() const
    {
        return {panel->specEnabled(),    panel->attachEnabled(),    panel->discountEnabled(), panel->giftEnabled(),
                panel->packEnabled(),    panel->deleteEnabled(),    panel->saveOrderEnabled(), panel->retrieveEnabled(),
                panel->editPriceEnabled(), panel->countKeysEnabled(), panel->countBoxEnabled()};
    }
    std::unique_ptr<QuickMealOperationPanelMainLogic> panel;
};

} // namespace

TEST_F(QuickMealOperationPanelTest, enablesAndLabelsTheButtonsForEachCartAndPayment)
{
    // Leaves the cart empty on purpose: this is the one row in which retrieve is enabled.
    auto held = [] {
        TakeOrderList order;
        order.goodsList = {quickMealLine("rice", "f-rice")};
        QuickMealReceiptTakeOrderListNotifier::instance().addReceiptTakeOrderList(order);
    };
    // The variable price flag is what enables the price button; the plain noodle lines further
    // down have it off.
    GoodsInfo variable = quickMealLine("noodle", "n-s", 2);
    variable.isVariablePrice = QStringLiteral("1");
    // A set meal paid for by a voucher: discount, gift and both count controls are off, while pack
    // and delete stay on.
    GoodsInfo voucherMeal = comboLine();
    voucherMeal.isPackageCouponDeduction = QStringLiteral("1");
    voucherMeal.verificationRecordId = QStringLiteral("v-1");
    // The fixed price switches the discount button off but leaves the gift button on.
    GoodsInfo fixedPrice = quickMealLine("noodle", "n-s");
    fixedPrice.isFixedPrice = QStringLiteral("1");
    // Type "2" is sold by weight, so the count keys and the count box are both off.
    GoodsInfo weighed = quickMealLine("rice", "f-rice", 1, "2");

    // The cash row expects the same buttons as the unpaid line: a payment does not disable them,
    // it makes the tap toast, as the next test checks. When a set meal's item is selected, only
    // spec and attach depend on the item; the buttons that act on the whole line go off, while
    // hold and the count box stay on.
    const std::vector<PanelCase> cases = {
        {"empty cart, one held order", held,
         {false, false, false, false, false, false, false, true, false, false, false}, "discountReduction", "giftDishes", "pack"},
        {"noodle line, nothing paid", [=] { lines({variable}); },
         {true, true, true, true, true, true, true, false, true, true, true}, "discountReduction", "giftDishes", "pack"},
        {"voucher rows only", [=] { lines({variable}); checkout().changePayList({voucherRow()}); },
         {true, true, true, true, true, true, true, false, true, true, true}, "discountReduction", "giftDishes", "pack"},
        {"a cash row", [=] { lines({variable}); checkout().changePayList({cashRow()}); },
         {true, true, true, true, true, true, true, false, true, true, true}, "discountReduction", "giftDishes", "pack"},
        {"set meal, no item", [] { lines({comboLine()}); },
         {true, false, true, true, true, true, true, false, false, true, true}, "discountReduction", "giftDishes", "pack"},
        {"set meal, fixed item with practices", [] { lines({comboLine()}); cart().changeSubSelectIndex(0); },
         {true, false, false, false, false, false, true, false, false, false, true}, "discountReduction", "giftDishes", "pack"},
        {"set meal, fixed item without practices", [] { lines({comboLine()}); cart().changeSubSelectIndex(1); },
         {false, false, false, false, false, false, true, false, false, false, true}, "discountReduction", "giftDishes", "pack"},
        {"set meal, chosen item with add-ons", [] { lines({comboLine()}); cart().changeSubSelectIndex(2); },
         {true, true, false, false, false, false, true, false, false, false, true}, "discountReduction", "giftDishes", "pack"},
        {"fixed price", [=] { lines({fixedPrice}); },
         {true, true, false, true, true, true, true, false, false, true, true}, "discountReduction", "giftDishes", "pack"},
        {"gift", [] { lines({discounted(quickMealLine("noodle", "n-s"), "11")}); },
         {true, true, false, true, true, true, true, false, false, true, true}, "discountReduction", "cancelGift", "pack"},
        {"rate discount, packed", [] { GoodsInfo l = discounted(quickMealLine("noodle", "n-s"), "6"); l.isPackage = QStringLiteral("1"); lines({l}); },
         {true, true, true, true, true, true, true, false, false, true, true}, "cancelDiscount", "giftDishes", "cancelPack"},
        {"reduction", [] { lines({discounted(quickMealLine("noodle", "n-s"), "7")}); },
         {true, true, true, true, true, true, true, false, false, true, true}, "cancelReduction", "giftDishes", "pack"},
        {"voucher set meal", [=] { lines({voucherMeal}); },
         {true, false, false, false, true, true, true, false, false, false, false}, "discountReduction", "giftDishes", "pack"},
        {"weighed line", [=] { lines({weighed}); },
         {true, false, true, true, true, true, true, false, false, false, false}, "discountReduction", "giftDishes", "pack"},
        {"selection beyond the cart: the last line's labels", [] {
             // Index 5 lies beyond the two lines. The captions follow the last line, the gift,
             // hence cancelGift, but spec and attach are off, unlike in the "gift" row where the
             // line is really selected.
             lines({quickMealLine("rice", "f-rice"), discounted(quickMealLine("noodle", "n-s"), "11")}, 5);
         },
         {false, false, false, true, true, true, true, false, false, true, true}, "discountReduction", "cancelGift", "pack"},
        {"new goods waiting in the SKU panel", [=] { lines({variable}); cart().setSelectGoodsInfo(variable); },
         {false, false, false, false, false, false, false, false, true, true, true}, "discountReduction", "giftDishes", "pack"},
    };
    for (const PanelCase &c : cases) {
        SCOPED_TRACE(c.name);
        // From here to the payments, everything an earlier row may have left is cleared, so the
        // rows can be reordered or run alone.
        QCoro::waitFor(QuickMealOperationPanelUtils::clearShoppingTrolley(true));
        cart().resetShoppingTrolleyGoodsInfoList({});
        // Goods left waiting in the SKU panel would switch off the first eight buttons of the next
        // row.
        cart().setSelectGoodsInfo(std::nullopt);
        // A selected item left from a set meal row would make the next row answer for an item
        // instead of the line.
        cart().changeSubSelectIndex(std::nullopt);
        checkout().changePayList({});
        // The first entry is read again on each round because deleting changes the list; the loop
        // ends when the count reaches 0.
        while (QuickMealReceiptTakeOrderListNotifier::instance().count() > 0)
            QuickMealReceiptTakeOrderListNotifier::instance().deleteReceiptTakeOrderList(
                QuickMealReceiptTakeOrderListNotifier::instance().list().first());
        c.given();
        // EXPECT rather than ASSERT, so one wrong row does not hide the rows after it.
        EXPECT_EQ(enabled(), c.enabled);
        EXPECT_EQ(panel->discountCaption(), tr(c.discountKey));
        EXPECT_EQ(panel->giftCaption(), tr(c.giftKey));
        EXPECT_EQ(panel->packCaption(), tr(c.packKey));
    }
}

TEST_F(QuickMealOperationPanelTest, refusesEditsWithTheirToastsWhilePaymentsAreOnTheOrder)
{
    // One button with the toast it must show under each payment. A null key means the tap is
    // allowed and must show no toast at all.
    struct Refusal {
        const char *button;
        std::function<void(QuickMealOperationPanelMainLogic &)> tap;
        const char *withCash;
        const char *withVoucherInPayMode; // nullptr: allowed
    };
    // A cash row refuses every tap listed. A voucher row in pay mode refuses only delete, plus and
    // the count box, and delete then uses a different message than with cash. The price and count
    // box taps are coroutines and are waited for here; the others return at once and are finished
    // by settle() below.
    const std::vector<Refusal> refusals = {
        {"spec", [](auto &p) { p.specTapped(); }, "cannotChangeFeaturesToast", nullptr},
        {"attach", [](auto &p) { p.attachTapped(); }, "cannotChangeFlavouringToast", nullptr},
        {"discount", [](auto &p) { p.discountTapped(); }, "cannotChangeDiscountToast", nullptr},
        {"gift", [](auto &p) { p.giftTapped(); }, "cannotChangeDiscountToast", nullptr},
        {"pack", [](auto &p) { p.packTapped(); }, "cannotPackageToast", nullptr},
        {"remark", [](auto &p) { p.remarkTapped(); }, "cannotChangeRemarkToast", nullptr},
        {"hold", [](auto &p) { p.saveOrderTapped(); }, "cannotSaveOrdersToast", nullptr},
        {"price", [](auto &p) { QCoro::waitFor(p._editPriceTapped()); }, "cannotChangeDiscountToast", nullptr},
        {"delete", [](auto &p) { p.deleteTapped(); }, "cannotDeleteToast", "cannotDeleteDishesToast"},
        {"plus", [](auto &p) { p.plusTapped(); }, "cannotOperateQuantityToast", "cannotOperateQuantityToast"},
        {"count box", [](auto &p) { QCoro::waitFor(p._countBoxTapped()); }, "cannotOperateQuantityToast", "cannotOperateQuantityToast"},
    };
    // The variable price lets the price tap reach the payment check, and a quantity of 2 makes a
    // wrongly accepted plus visible as 3.
    GoodsInfo line = quickMealLine("noodle", "n-s", 2);
    line.isVariablePrice = QStringLiteral("1");
    // Every dialog that gets past its check answers nothing.
    QuickMealPanelDialogs dialogs;
    dialogs.editPrice = [](QString, QString, QString, QString) -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; };
    dialogs.updateDishes = [](GoodsInfo) -> QCoro::Task<std::optional<qint64>> { co_return std::nullopt; };
    QuickMealOperationPanelMainLogic::setDialogsForTest(dialogs);
    for (const Refusal &r : refusals) {
        SCOPED_TRACE(r.button);
        // The flag picks the mode as well as the payment: true is a cash row in order mode, false
        // a voucher row in pay mode.
        for (bool cash : {true, false}) {
            SCOPED_TRACE(cash ? "cash row" : "voucher row, pay mode");
            // An allowed tap may have opened a panel or dialog, which must not stay open for the
            // next tap. The line, selection, payments and mode are put back as well, since an
            // allowed tap may also change the line.
            OverlayManager::instance().closeAll();
            cart().resetShoppingTrolleyGoodsInfoList({line});
            cart().changeSelectIndex(0);
            checkout().changePayList({cash ? cashRow() : voucherRow()});
            InDishes::instance().setState(cash);
            // Cleared just before the tap, so the list compared below holds this tap's toasts
            // only.
            toasts.toasts.clear();
            r.tap(*panel);
            settle();
            const char *expected = cash ? r.withCash : r.withVoucherInPayMode;
            EXPECT_EQ(toasts.messages(), expected ? QStringList{tr(expected)} : QStringList());
            // Only a refused tap must leave the line alone; an allowed one, such as gift or pack,
            // may change it. The count is an ASSERT because first() needs a line to read.
            if (expected) {
                ASSERT_EQ(cart().goodsCount(), 1) << "nothing was removed";
                EXPECT_EQ(cart().goodsList().first().num, 2);
            }
        }
    }
}

TEST_F(QuickMealOperationPanelTest, discountAndGiftButtonsRemoveTheirOwnDiscountAndDeleteGoesBackToOrderMode)
{
    // The rate discount is at index 0, which lines() selects, and the gift at index 1.
    lines({discounted(quickMealLine("noodle", "n-s", 2), "6"), discounted(quickMealLine("rice", "f-rice"), "11")});
    // The argument tells the buttons apart: false is the discount button, true the gift button.
    QCoro::waitFor(panel->_lineDiscountTapped(false));
    EXPECT_FALSE(cart().goodsList().at(0).cashierGoodsDiscount.has_value()) << "a rate discount is removed";
    EXPECT_EQ(panel->discountCaption(), tr("discountReduction"));
    cart().changeSelectIndex(1);
    EXPECT_EQ(panel->giftCaption(), tr("cancelGift"));
    QCoro::waitFor(panel->_lineDiscountTapped(true));
    EXPECT_FALSE(cart().goodsList().at(1).cashierGoodsDiscount.has_value()) << "a gift is removed";
    // Each of the two removals asked for permission once.
    EXPECT_EQ(gate.asked, 2);

    // Refused permission: nothing happens.
    lines({discounted(quickMealLine("noodle", "n-s", 2), "6")});
    // The gate now says no, so the discount set again above must survive the same tap that removed
    // it before.
    gate.answer = false;
    QCoro::waitFor(panel->_lineDiscountTapped(false));
    EXPECT_TRUE(cart().goodsList().at(0).cashierGoodsDiscount.has_value());
    // Granted again, so the steps below do not run under the refusal.
    gate.answer = true;

    // The quantity box's answer sets the number.
    QuickMealPanelDialogs dialogs;
    // The line has quantity 2, so the 5 read back can only have come from this answer.
    dialogs.updateDishes = [](GoodsInfo) -> QCoro::Task<std::optional<qint64>> { co_return 5; };
    QuickMealOperationPanelMainLogic::setDialogsForTest(dialogs);
    QCoro::waitFor(panel->_countBoxTapped());
    EXPECT_EQ(cart().goodsList().at(0).num, 5);

    // Deleting the last line in pay mode (nothing paid) returns to order mode.
    InDishes::instance().setState(false);
    // The tap returns before its work is done, so settle() has to run before the cart and the mode
    // are read.
    panel->deleteTapped();
    settle();
    EXPECT_EQ(cart().goodsCount(), 0);
    EXPECT_TRUE(InDishes::instance().state());
    EXPECT_TRUE(panel->showGroupPurchase()) << "the voucher-first button is back in order mode";
    // The cart is still empty and only the mode has changed, which shows that the button follows
    // the mode.
    InDishes::instance().setState(false);
    EXPECT_FALSE(panel->showGroupPurchase());
}

// The price dialog is titled with the line's name: the view shows its "name" as the title.
TEST_F(QuickMealOperationPanelTest, thePriceDialogIsTitledWithTheLinesName)
{
    GoodsInfo line = quickMealLine("noodle", "n-s");
    // Needed for the price button to act on this line at all.
    line.isVariablePrice = QStringLiteral("1");
    // A text set nowhere else on the line, so finding it under "name" shows which field the title
    // is taken from.
    line.languageSkuName = QStringLiteral("牛肉面 小份");
    lines({line});
    // The tap's task is handed to the probe instead of being waited for here, because the dialog's
    // properties are wanted, not its answer.
    const QVariantMap shown = propertiesOfTheDialogOpenedBy(panel->_editPriceTapped());
    EXPECT_EQ(shown.value(QStringLiteral("name")).toString(), QStringLiteral("牛肉面 小份"));
    // Only checks that a price is passed; its format is left open.
    EXPECT_FALSE(shown.value(QStringLiteral("price")).toString().isEmpty());
}
