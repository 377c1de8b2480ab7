// Held orders of the pay-first counter: snapshots on the program's clock, recall swapping with a
// full cart, and the delete confirmation reaching the controller through the program's wiring.

#include "module/take_order/take_order_logic.h"

#include "fake_clock.h"
#include "global/app_service_hooks.h"
#include "pub/widget/navigation/controller_registry.h"
#include "global/get_controller_util.h"
#include "pub/log/unset_seam_log.h"
#include "pub/widget/dialog/dialog_test_support.h"
#include "pub/widget/dialog/dialog_utils.h"

#include <gtest/gtest.h>

namespace {

// Runs the held-order controller against a fake counter that holds a cart and a guest count and
// counts the panel closings. Holding copies the fake's cart into an order and empties the cart;
// recalling hands an order back through the same port. The fixture sets the clock, installs the
// hooks and binding, then registers the counter, and teardown unregisters the counter and clock
// while both still exist. Tests fetch the controller through its registry lookup, as the delete
// dialog's confirmation must reach that same object.
GoodsInfo heldLine(const char *name, qint64 num)
{
    GoodsInfo line;
    line.skuName = QString::fromUtf8(name);
    line.num = num;
    return line;
}

// The pay-first counter's cart and panels, as far as the held orders reach them.
class FakeHeldCounter final : public PayFirstHeldOrderPort {
public:
    QList<GoodsInfo> cart;
    std::optional<qint64> guests;
    // Starts at -1 so that a recall restoring 0 guests can be told from no recall at all.
    qint64 restoredGuests = -1;
    int panelCloses = 0;
    int optionCloses = 0;

    // Only takes a copy. Emptying the cart is a separate call to clear, and the hold time is left
    // unset for the controller to stamp.
    TakeOrderList depositReceipt() const override
    {
        TakeOrderList order;
        order.goodsList = cart;
        order.peopleNum = guests;
        return order;
    }
    bool hasGoods() const override { return !cart.isEmpty(); }
    void clear() override
    {
        // The guest count goes with the cart, so the next held order does not inherit it.
        cart.clear();
        guests.reset();
    }
    void receiptInfo(const TakeOrderList &order) override
    {
        cart = order.goodsList;
        // The restored count is recorded apart from guests, so an order held again after a recall
        // carries no guest count unless the test sets one.
        restoredGuests = order.guestCount();
    }
    void closeHeldOrderPanel() override { ++panelCloses; }
    void closeOptions() override { ++optionCloses; }
};

QStringList heldNames(const TakeOrderLogic &logic)
{
    QStringList out;
    for (const TakeOrderList &order : logic.takeOrderList())
        out << (order.goodsList.isEmpty() ? QStringLiteral("-") : order.goodsList.first().skuName.value_or(QString()));
    return out;
}

class TakeOrderTest : public DialogFixture {
protected:
    void SetUp() override
    {
        DialogFixture::SetUp();
        AppClock::setSource(&clock);
        // As at program start: the factories, the held-order seam and the app's initial binding.
        AppServiceHooks::install();
        GetControllerUtil::initGetController();
        TakeOrderLogic::setCounter(&counter);
    }
    void TearDown() override
    {
        // The counter and clock are members of this fixture, so the global pointers to them are
        // dropped before they are destroyed.
        TakeOrderLogic::clearCounter(&counter);
        AppClock::setSource(nullptr);
        DialogFixture::TearDown();
    }
    FakeClock clock;
    FakeHeldCounter counter;
};

} // namespace

TEST_F(TakeOrderTest, aHeldOrderKeepsTheCartAndTheTimeItWasHeldAndEmptiesTheCart)
{
    TakeOrderLogic *logic = TakeOrderLogic::to();
    ASSERT_NE(logic, nullptr);
    clock.setNow(QDateTime(QDate(2026, 12, 16), QTime(9, 41, 7)));
    counter.cart = {heldLine("Noodles", 2)};
    counter.guests = 3;
    int changes = 0;
    QObject::connect(logic, &TakeOrderLogic::changed, [&changes] { ++changes; });
    logic->depositReceipt();
    ASSERT_EQ(logic->count(), 1);
    // The single-digit hour is padded, so 9:41:07 reads "09:41:07".
    EXPECT_EQ(logic->takeOrderList().first().holdTime, QStringLiteral("09:41:07"));
    EXPECT_EQ(logic->takeOrderList().first().peopleNum, 3);
    EXPECT_TRUE(counter.cart.isEmpty());
    EXPECT_GE(changes, 1);

    clock.setNow(QDateTime(QDate(2026, 12, 16), QTime(14, 5, 9)));
    counter.cart = {heldLine("Rice", 1)};
    logic->depositReceipt();
    EXPECT_EQ(logic->takeOrderList().last().holdTime, QStringLiteral("14:05:09"));
    // New orders are appended, so the oldest stays first.
    EXPECT_EQ(heldNames(*logic), (QStringList{"Noodles", "Rice"}));
}

TEST_F(TakeOrderTest, recallingOverAFullCartSwapsThemAndAnOrderWithoutGuestsRestoresNone)
{
    TakeOrderLogic *logic = TakeOrderLogic::to();
    counter.cart = {heldLine("Noodles", 2)};
    logic->depositReceipt(); // no guests
    counter.cart = {heldLine("Rice", 1)};
    counter.guests = 2;
    logic->depositReceipt();
    counter.cart = {heldLine("Soup", 4)};

    // Held are Noodles and Rice, with Soup in the cart. Recalling position 0 removes Noodles and
    // appends Soup, leaving Rice and Soup.
    logic->setSelectPos(0);
    logic->retrieveOrder();
    // The cart in hand went last; the chosen one came back; the count stays at two.
    EXPECT_EQ(counter.cart.first().skuName, QStringLiteral("Noodles"));
    // The order was held without a guest count, which comes back as 0, not as the initial -1.
    EXPECT_EQ(counter.restoredGuests, 0);
    EXPECT_EQ(heldNames(*logic), (QStringList{"Rice", "Soup"}));
    EXPECT_EQ(logic->selectPos(), 0);
    EXPECT_EQ(counter.panelCloses, 1);
    EXPECT_EQ(counter.optionCloses, 0);

    // Over an empty cart nothing is held; the last order recalled closes every option panel.
    counter.cart.clear();
    logic->retrieveOrder();
    EXPECT_EQ(counter.restoredGuests, 2);
    // The recall has just put Rice in the cart. Left there, it would be held again and the list
    // would not run empty.
    counter.cart.clear();
    logic->retrieveOrder();
    EXPECT_EQ(logic->count(), 0);
    EXPECT_EQ(counter.cart.first().skuName, QStringLiteral("Soup"));
    EXPECT_EQ(counter.optionCloses, 1);
    // Nothing to recall: nothing changes.
    logic->retrieveOrder();
    // Three recalls closed the panel once each; the fourth, on an empty list, adds nothing.
    EXPECT_EQ(counter.panelCloses, 3);
}

TEST_F(TakeOrderTest, theDeleteConfirmationRemovesTheHeldOrderOfTheRegisteredController)
{
    TakeOrderLogic *logic = TakeOrderLogic::to();
    for (const char *name : {"Noodles", "Rice", "Soup"}) {
        counter.cart = {heldLine(name, 1)};
        logic->depositReceipt();
    }
    logic->setSelectPos(1);
    DialogUtils::showDeleteOrderDialog(1);
    overlayActions()->trigger("confirm");
    flush();
    EXPECT_EQ(heldNames(*logic), (QStringList{"Noodles", "Soup"}));
    // Soup has moved up into position 1, but the selection goes to 0 instead of landing on it.
    EXPECT_EQ(logic->selectPos(), 0);
    EXPECT_EQ(counter.optionCloses, 0);

    DialogUtils::showDeleteOrderDialog(0);
    overlayActions()->trigger("confirm");
    // Position 0 again, because deleting Noodles moves Soup to the front. This second deletion
    // empties the list and closes the options once.
    DialogUtils::showDeleteOrderDialog(0);
    overlayActions()->trigger("confirm");
    flush();
    EXPECT_EQ(logic->count(), 0);
    EXPECT_EQ(counter.optionCloses, 1);
}

TEST_F(TakeOrderTest, withoutTheCounterNothingIsHeldAndTheMissingSeamIsLoggedOnce)
{
    // Teardown clears the same counter again, so clearing one that is no longer registered has to
    // be harmless.
    TakeOrderLogic::clearCounter(&counter);
    TakeOrderLogic *logic = TakeOrderLogic::to();
    logic->depositReceipt();
    logic->retrieveOrder();
    EXPECT_EQ(logic->count(), 0);
    EXPECT_TRUE(UnsetSeamLog::reported(QStringLiteral("TakeOrderLogic: pay-first counter")));
    // The app's controller is not permanent: the counter's route may replace it.
    ControllerRegistry::instance().releaseOwner(ControllerRegistry::appOwner);
    // Once the app's binding is released the lookup returns null, so callers cannot count on a
    // controller being there.
    EXPECT_EQ(TakeOrderLogic::to(), nullptr);
}
