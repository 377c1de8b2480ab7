// The pay-first operation panel against the pay-first cart, the goods details of
// tests/data/module/options and a stand-in bill: which buttons act in which state of the cart,
// the refusals of a locked bill, the permission gate, the attached panels and their results.

#include "advance_fixture.h"
#include "dialog_probe.h"

#include <QQuickItem>
#include "shared_process.h"

namespace {

// Runs on the base fixture's manual binding, so the cart, the held orders, the panel and the
// recording bill exist without any page. The tests call the panel's tap methods directly, then
// look at the open overlays, the toasts, the cart and the questions put to the permission gate.
class AdvancePanelTest : public AdvanceTest {
protected:
    // The base comes first because it puts the panel in the registry; before that panel() would
    // have nothing to return.
    void SetUp() override
    {
        AdvanceTest::SetUp();
        panel().setPanelContext(&context);
    }
    // The reverse order of SetUp(): the base releases the panel, so the pointer to `context` has
    // to be taken back while the panel is still there.
    void TearDown() override
    {
        panel().setPanelContext(nullptr);
        AdvanceTest::TearDown();
    }
    // A set meal, spuType "3", with one fixed and one optional item, the latter belonging to the
    // group "g-sides". The lists are filled by hand, so no set-meal dialog is needed.
    GoodsInfo setMealLine() const
    {
        GoodsInfo meal = advanceLine("combo", "combo-1", 1, "3");
        SubGoodsInfo rice;
        rice.skuId = QStringLiteral("f-rice");
        SubGoodsInfo fries;
        fries.skuId = QStringLiteral("s-fries");
        fries.packageSetId = QStringLiteral("g-sides");
        meal.fixedSkuList = QList<SubGoodsInfo>{rice};
        meal.optionalSkuList = QList<SubGoodsInfo>{fries};
        return meal;
    }
    // The tags of the overlays open right now; an empty list means that no panel is attached.
    static QStringList attachedTags() { return OverlayManager::instance().tags(); }
    // A bare item that stands in for the panel's place on the page; it belongs to the fixture and
    // outlives TearDown().
    QQuickItem context;
};

// The tests use three types: "6" for a rate discount, "7" for a reduction and "11" for a gift.
// They decide whether the discount or the gift button turns into its "cancel" form.
CashierGoodsDiscount advPanelDiscount(const char *type)
{
    CashierGoodsDiscount d;
    d.discountType = QString::fromLatin1(type);
    return d;
}

} // namespace

// Each row builds a cart and states the eight buttons and two captions expected for it. The rows
// differ from the plain line in one respect at a time where possible, so a failing row points at
// the rule that changed.
TEST_F(AdvancePanelTest, theButtonsFollowTheSelectedLineAndTheLineUnderEdit)
{
    // The flags are given by position, in the order spec, attach, discount, gift, pack, delete,
    // save, price, so a new flag has to be added to every row in the same place.
    struct Case {
        const char *name;
        std::function<void(AdvanceShoppingTrolleyLogic &)> given;
        bool spec, attach, discount, gift, pack, del, save, price;
        QString discountCaption, giftCaption;
    } cases[] = {
        {"empty cart", [](AdvanceShoppingTrolleyLogic &) {}, false, false, false, false, false, false, false, false,
         tr("discountReduction"), tr("giftDishes")},
        {"plain line",
         [](AdvanceShoppingTrolleyLogic &c) {
             // The one row with all eight buttons on; it needs isVariablePrice "1" for the price
             // button. No line is selected by hand, so adding it is enough to make the buttons act
             // on it.
             GoodsInfo line = advanceLine("noodle", "n-s");
             line.isVariablePrice = QStringLiteral("1");
             c.addGoodsList(line);
         },
         true, true, true, true, true, true, true, true, tr("discountReduction"), tr("giftDishes")},
        {"line under edit",
         [](AdvanceShoppingTrolleyLogic &c) {
             GoodsInfo line = advanceLine("noodle", "n-s");
             line.isVariablePrice = QStringLiteral("1");
             c.addGoodsList(line);
             // The same line as in the row above, but with goodsInfo set, which marks a line as
             // being edited. That alone turns all the buttons off, holding the order included.
             c.goodsInfo = line;
         },
         false, false, false, false, false, false, false, false, tr("discountReduction"), tr("giftDishes")},
        {"set-meal item selected",
         [this](AdvanceShoppingTrolleyLogic &c) {
             // With an item of the meal selected, specification and add-ons act on that item,
             // while discount, gift, pack and delete, which concern the whole line, are off.
             // Holding the order stays possible.
             c.addGoodsList(setMealLine());
             c.setSubSelectPos(0, 1);
         },
         true, true, false, false, false, false, true, false, tr("discountReduction"), tr("giftDishes")},
        {"set meal without a selected item", [this](AdvanceShoppingTrolleyLogic &c) { c.addGoodsList(setMealLine()); },
         true, false, true, true, true, true, true, false, tr("discountReduction"), tr("giftDishes")},
        {"rate discount",
         [](AdvanceShoppingTrolleyLogic &c) {
             // The discount button stays on, since it now cancels the discount. isVariablePrice is
             // left unset here and in the rows for the reduction, the gift and the fixed price, so
             // their false price flag is not an effect of the discount.
             GoodsInfo line = advanceLine("noodle", "n-s");
             line.cashierGoodsDiscount = advPanelDiscount("6");
             c.addGoodsList(line);
         },
         true, true, true, true, true, true, true, false, tr("cancelDiscount"), tr("giftDishes")},
        {"reduction",
         [](AdvanceShoppingTrolleyLogic &c) {
             // Type "7" differs from "6" in the caption alone: it reads as cancelling a reduction.
             GoodsInfo line = advanceLine("noodle", "n-s");
             line.cashierGoodsDiscount = advPanelDiscount("7");
             c.addGoodsList(line);
         },
         true, true, true, true, true, true, true, false, tr("cancelReduction"), tr("giftDishes")},
        {"gift line",
         [](AdvanceShoppingTrolleyLogic &c) {
             // A gift line cannot be discounted on top; the gift button stays on to take the gift
             // back.
             GoodsInfo line = advanceLine("noodle", "n-s");
             line.cashierGoodsDiscount = advPanelDiscount("11");
             c.addGoodsList(line);
         },
         true, true, false, true, true, true, true, false, tr("discountReduction"), tr("cancelGift")},
        {"fixed price",
         [](AdvanceShoppingTrolleyLogic &c) {
             // A fixed price rules out a discount but not a gift.
             GoodsInfo line = advanceLine("noodle", "n-s");
             line.isFixedPrice = QStringLiteral("1");
             c.addGoodsList(line);
         },
         true, true, false, true, true, true, true, false, tr("discountReduction"), tr("giftDishes")},
        {"voucher line",
         [](AdvanceShoppingTrolleyLogic &c) {
             // A line paid by a voucher takes neither discount nor gift. It is also marked as
             // variable in price, so the false price flag must come from the voucher.
             GoodsInfo line = advanceLine("noodle", "n-s");
             line.isPackageCouponDeduction = QStringLiteral("1");
             line.isVariablePrice = QStringLiteral("1");
             c.addGoodsList(line);
         },
         true, true, false, false, true, true, true, false, tr("discountReduction"), tr("giftDishes")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing also has to end the edit begun by the "line under edit" row, or all the rows
        // after it would find their buttons off.
        cart().clear(true);
        c.given(cart());
        AdvanceOperationPanelMainLogic &p = panel();
        EXPECT_EQ(p.specEnabled(), c.spec);
        EXPECT_EQ(p.attachEnabled(), c.attach);
        EXPECT_EQ(p.discountEnabled(), c.discount);
        EXPECT_EQ(p.giftEnabled(), c.gift);
        EXPECT_EQ(p.packEnabled(), c.pack);
        EXPECT_EQ(p.deleteEnabled(), c.del);
        EXPECT_EQ(p.saveOrderEnabled(), c.save);
        EXPECT_EQ(p.editPriceEnabled(), c.price);
        EXPECT_EQ(p.discountCaption(), c.discountCaption);
        EXPECT_EQ(p.giftCaption(), c.giftCaption);
    }
}

TEST_F(AdvancePanelTest, aLockedBillRefusesEveryLineChangeWithItsOwnToast)
{
    // The cart is prepared so that the taps would have something to act on: a quantity of 2, a
    // variable price and, below, a held order. Without that a tap could do nothing for some reason
    // other than the lock.
    GoodsInfo line = advanceLine("noodle", "n-s", 2);
    line.isVariablePrice = QStringLiteral("1");
    cart().addGoodsList(line);
    held().addTakeOrderList(TakeOrderList());
    bill->paid = true;
    AdvanceOperationPanelMainLogic &p = panel();
    OperationPanelGoodsCountState counter; // the shared count control above the buttons
    // Each row taps one control and names the toast key it must give. Methods that return a task
    // are run to their end with waitFor(), so their toast has been shown by the time it is
    // compared. Discount, gift and price share one message.
    const struct {
        const char *name;
        std::function<void()> tap;
        const char *toast;
    } cases[] = {
        {"spec", [&] { p.specTapped(); }, "cannotChangeFeaturesToast"},
        {"add-ons", [&] { p.attachTapped(); }, "cannotChangeFlavouringToast"},
        {"discount", [&] { QCoro::waitFor(p._discountTapped()); }, "cannotChangeDiscountToast"},
        {"gift", [&] { QCoro::waitFor(p._giftTapped()); }, "cannotChangeDiscountToast"},
        {"pack", [&] { p.packTapped(); }, "cannotPackageToast"},
        {"remark", [&] { p.remarkTapped(); }, "cannotChangeRemarkToast"},
        {"delete", [&] { p.deleteTapped(); }, "cannotDeleteToast"},
        {"hold", [&] { QCoro::waitFor(p._saveOrderTapped()); }, "cannotSaveOrdersToast"},
        {"retrieve", [&] { QCoro::waitFor(p._retrieveTapped()); }, "cannotRetrieveOrders"},
        {"price", [&] { QCoro::waitFor(p._editPriceTapped()); }, "cannotChangeDiscountToast"},
        {"number", [&] { counter.countTapped(); }, "cannotOperateQuantityToast"},
        {"plus", [&] { counter.plus(); }, "cannotOperateQuantityToast"},
        {"minus", [&] { counter.minus(); }, "cannotOperateQuantityToast"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied per row, so that the comparison below demands exactly one toast, the row's own.
        toasts.toasts.clear();
        c.tap();
        EXPECT_EQ(toasts.messages(), QStringList{tr(c.toast)});
        EXPECT_TRUE(attachedTags().isEmpty());
    }
    // After all the taps the cart still has its one line, with its quantity and no pack mark.
    ASSERT_EQ(cart().goodsList.size(), 1);
    EXPECT_EQ(cart().goodsList.at(0).num, 2);
    EXPECT_EQ(cart().goodsList.at(0).isPackage, std::nullopt);
    // Still the one order put there at the start: neither the hold nor the retrieve tap went
    // through.
    EXPECT_EQ(held().count(), 1);
    // A used deposit locks the bill as a payment does.
    bill->paid = false;
    // With `paid` false again the pay list is empty, so the deposit is the single reason for the
    // refusal.
    bill->deposits = true;
    toasts.toasts.clear();
    p.deleteTapped();
    EXPECT_EQ(toasts.messages(), QStringList{tr("cannotDeleteToast")});
}

// A line that already carries a discount or a gift is changed back by its button at once, provided
// the gate agrees, with no panel in between.
TEST_F(AdvancePanelTest, cancellingADiscountOrAGiftGoesThroughTheGateAndOpensNoPanel)
{
    GoodsInfo line = advanceLine("noodle", "n-s");
    line.cashierGoodsDiscount = advPanelDiscount("6");
    cart().addGoodsList(line);
    // The gate records the question before it answers, so this refused attempt is also in the list
    // compared at the end.
    gate.answer = false;
    QCoro::waitFor(panel()._discountTapped());
    EXPECT_TRUE(cart().goodsList.at(0).cashierGoodsDiscount.has_value()) << "a refusing gate changes nothing";
    gate.answer = true;
    QCoro::waitFor(panel()._discountTapped());
    EXPECT_FALSE(cart().goodsList.at(0).cashierGoodsDiscount.has_value());
    EXPECT_TRUE(attachedTags().isEmpty());

    // The gift is written straight onto the line, so the gate is asked about the cancelling alone.
    cart().goodsList[0].cashierGoodsDiscount = advPanelDiscount("11");
    QCoro::waitFor(panel()._giftTapped());
    EXPECT_FALSE(cart().goodsList.at(0).cashierGoodsDiscount.has_value());
    // Three questions for three taps: the refused and the granted discount cancel ask for the
    // manual discount right, the gift cancel for the right to give goods free.
    EXPECT_EQ(gate.asked, (QList<StaffPermissionType>{StaffPermissionType::orderGoodsManualDiscount,
                                                      StaffPermissionType::orderGoodsManualDiscount,
                                                      StaffPermissionType::orderGoodsFree}));
}

// The two panels are not treated alike: an open gift panel keeps the discount panel from opening,
// while an open discount panel gives way to the gift panel. At no point are both attached.
TEST_F(AdvancePanelTest, theDiscountAndGiftPanelsShareOneFlag)
{
    // Three pieces, so that giving two of them away leaves a paid rest and the line has to be
    // split.
    cart().addGoodsList(advanceLine("noodle", "n-s", 3));
    AdvanceOperationPanelMainLogic &p = panel();
    p.openGiveGoodInfo(cart().goodsList.at(0));
    EXPECT_EQ(attachedTags(), QStringList{QStringLiteral("OptionsDiscountsGive")});
    p.openOptionsDiscounts(cart().goodsList.at(0));
    EXPECT_EQ(attachedTags(), QStringList{QStringLiteral("OptionsDiscountsGive")}) << "the gift panel stays";

    // A panel closed from outside has to reset the flag too, otherwise the next panel would be
    // refused; settle() gives the panel the events it needs to notice the closing.
    OverlayManager::instance().closeAll();
    settle();
    EXPECT_FALSE(p.discountsOpen);
    p.openOptionsDiscounts(cart().goodsList.at(0));
    EXPECT_EQ(attachedTags(), QStringList{QStringLiteral("OptionsDiscounts")});
    p.openGiveGoodInfo(cart().goodsList.at(0));
    EXPECT_EQ(attachedTags(), QStringList{QStringLiteral("OptionsDiscountsGive")}) << "the gift panel replaces it";

    // The gift panel answers the number to give free.
    OverlayManager::instance().closeByTag(QStringLiteral("OptionsDiscountsGive"), 2);
    settle();
    // Of the three pieces, two are now on a second line of their own that carries the gift type
    // "11".
    ASSERT_EQ(cart().goodsList.size(), 2);
    EXPECT_EQ(cart().goodsList.at(1).num, 2);
    EXPECT_EQ(cart().goodsList.at(1).cashierGoodsDiscount->discountType, QStringLiteral("11"));

    // No settle() follows: the overlays must be gone and the flags false as soon as the call
    // returns.
    p.closeAllOptions();
    EXPECT_TRUE(attachedTags().isEmpty());
    EXPECT_FALSE(p.discountsOpen || p.remarkOpen || p.receiptOpen || p.specificationOpen || p.reinforcedOpen);
}

// The result of the remark panel arrives as a loose QVariant, so parseRemarkResult() has to turn
// down anything without a usable index.
TEST_F(AdvancePanelTest, aRemarkResultIsReadOnlyFromAMapWithAReadableIndex)
{
    // An empty `index` means that no result is expected at all. The text "1" is read as 1, whereas
    // "x", a missing index and a plain string give nothing; a missing remark is accepted and read
    // as empty.
    const struct {
        const char *name;
        QVariant result;
        std::optional<int> index;
        QString remark;
    } cases[] = {
        {"int index", QVariantMap{{"index", 0}, {"remark", "less salt"}}, 0, QStringLiteral("less salt")},
        {"text index", QVariantMap{{"index", "1"}, {"remark", "to go"}}, 1, QStringLiteral("to go")},
        {"no remark", QVariantMap{{"index", 2}}, 2, QString()},
        {"unreadable index", QVariantMap{{"index", "x"}, {"remark", "r"}}, std::nullopt, QString()},
        {"no index", QVariantMap{{"remark", "r"}}, std::nullopt, QString()},
        {"not a map", QVariant(QStringLiteral("r")), std::nullopt, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<RemarkResult> parsed = AdvanceOperationPanelMainLogic::parseRemarkResult(c.result);
        // Fatal on purpose: it makes sure that *c.index below is read only when the row has an
        // index.
        ASSERT_EQ(parsed.has_value(), c.index.has_value());
        if (parsed) {
            EXPECT_EQ(parsed->index, *c.index);
            EXPECT_EQ(parsed->remark, c.remark);
        }
    }
}

// The index of the result says where the remark goes: 0 writes it to the selected line, 1 to the
// whole order.
TEST_F(AdvancePanelTest, theRemarkPanelWritesTheLineOrTheOrderRemark)
{
    cart().addGoodsList(advanceLine("noodle", "n-s"));
    panel().remarkTapped();
    ASSERT_EQ(attachedTags(), QStringList{QStringLiteral("OptionsRemark")});
    // Closing by tag with a value is how the panel hands back its answer, so no remark has to be
    // typed.
    OverlayManager::instance().closeByTag(QStringLiteral("OptionsRemark"), QVariantMap{{"index", 0}, {"remark", "less salt"}});
    // The answer is taken up after the panel has closed, so events have to run before the line is
    // read.
    settle();
    EXPECT_EQ(cart().goodsList.at(0).remark, QStringLiteral("less salt"));
    panel().remarkTapped();
    OverlayManager::instance().closeByTag(QStringLiteral("OptionsRemark"), QVariantMap{{"index", 1}, {"remark", "all to go"}});
    settle();
    // The second result goes to the cart's own remark.
    EXPECT_EQ(cart().remark, QStringLiteral("all to go"));
    EXPECT_FALSE(panel().remarkOpen);
}

TEST_F(AdvancePanelTest, holdingAndRetrievingGoThroughTheGateAndTheHeldOrders)
{
    cart().addGoodsList(advanceLine("noodle", "n-s"));
    // Set to false beforehand, so that the true found after holding must have been written by it.
    isDishesProvider().setState(false);
    // Holding moves the order from the cart to the held orders: one gains an entry, the other is
    // left empty.
    QCoro::waitFor(panel()._saveOrderTapped());
    EXPECT_EQ(held().count(), 1);
    EXPECT_TRUE(cart().goodsList.isEmpty());
    EXPECT_TRUE(isDishesProvider().state());
    EXPECT_TRUE(panel().retrieveEnabled());
    EXPECT_EQ(panel().heldCount(), 1);
    // The tap waits for the held-order panel it opens: it ends when the panel closes.
    QCoro::Task<> retrieve = panel()._retrieveTapped();
    settle();
    EXPECT_EQ(attachedTags(), QStringList{QStringLiteral("OptionsReceipt")});
    EXPECT_TRUE(panel().receiptOpen);
    // Closing the panel lets the waiting tap finish; calling waitFor() before this would block,
    // since nothing else closes it.
    panel().closeOptions();
    settle();
    QCoro::waitFor(std::move(retrieve));
    EXPECT_TRUE(attachedTags().isEmpty());
    EXPECT_FALSE(panel().receiptOpen);
    // One question per tap, each with its own right: holding first, retrieving second.
    EXPECT_EQ(gate.asked, (QList<StaffPermissionType>{StaffPermissionType::orderSaveOrder,
                                                      StaffPermissionType::orderTakeOutOrder}));
}

// The cart gets noodle, rice, noodle. Equal noodle lines stay apart at positions 0 and 2, with
// another SKU between them, so the test can tell "every line of the SKU" from "the selected line"
// and from "every line".
TEST_F(AdvancePanelTest, anEditedPriceReachesEveryLineOfTheSkuWithTheCachedMemberPrice)
{
    GoodsInfo line = advanceLine("noodle", "n-s");
    line.isVariablePrice = QStringLiteral("1");
    cart().addGoodsList(line);
    cart().addGoodsList(advanceLine("rice", "r-1"));
    cart().addGoodsList(line);
    QStringList asked;
    AdvancePanelDialogs dialogs;
    // Takes the place of the price dialog: it notes its four arguments and answers 1500 at once.
    // `asked` is captured by reference, which holds because the tap is run to its end within this
    // test; TearDown() puts the dialogs back.
    dialogs.editPrice = [&asked](QString name, QString price, QString skuId, QString spuId) -> QCoro::Task<std::optional<QString>> {
        asked << name << price << skuId << spuId;
        co_return QStringLiteral("1500");
    };
    AdvanceOperationPanelMainLogic::setDialogsForTest(std::move(dialogs));
    QCoro::waitFor(panel()._editPriceTapped());
    // The dialog gets the name, the current price as text, the SKU id and the SPU id, in that
    // order.
    EXPECT_EQ(asked, (QStringList{QStringLiteral("noodle"), QStringLiteral("1200"), QStringLiteral("n-s"), QStringLiteral("noodle")}));
    for (int i : {0, 2}) {
        EXPECT_EQ(cart().goodsList.at(i).price, 1500);
        // The line was added without a member price; 1100 comes from the goods details the fixture
        // put in the cache.
        EXPECT_EQ(cart().goodsList.at(i).vipPrice, 1100);
    }
    // The rice has another SKU and keeps its 1200.
    EXPECT_EQ(cart().goodsList.at(1).price, 1200);
    EXPECT_EQ(gate.asked, QList<StaffPermissionType>{StaffPermissionType::orderModifyGoodsPrice});
}

// The price dialog is titled with the line's name: the view shows its "name" as the title.
TEST_F(AdvancePanelTest, thePriceDialogIsTitledWithTheLinesName)
{
    // advanceLine() sets skuName to "noodle"; the different languageSkuName given below shows
    // which of the two names the title takes.
    GoodsInfo line = advanceLine("noodle", "n-s");
    line.isVariablePrice = QStringLiteral("1");
    line.languageSkuName = QStringLiteral("牛肉面 小份");
    cart().addGoodsList(line);
    // No substitute dialog is set here, so the tap opens the real one, and its properties are read
    // from it.
    const QVariantMap shown = propertiesOfTheDialogOpenedBy(panel()._editPriceTapped());
    EXPECT_EQ(shown.value(QStringLiteral("name")).toString(), QStringLiteral("牛肉面 小份"));
    EXPECT_EQ(shown.value(QStringLiteral("price")).toString(), QStringLiteral("1200"));
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(AdvancePanelTest);
