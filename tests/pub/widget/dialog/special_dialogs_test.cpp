/*
 * Checks dialogs whose buttons do more than close: they answer a scan payment question, delete
 * held orders, recalculate a cart or report an hour; toasts are covered at the end. Some dialogs
 * are routes, reached through top() and topActions(), others are overlays, reached through
 * overlayActions() or the overlay's properties. Awaited results are read after flush(), which lets
 * the waiting coroutines finish. Several tests register local objects or hooks globally and take
 * them back before they end, since those would otherwise outlive the test's variables.
 */
#include "dialog_test_support.h"

#include "fake_clock.h"
#include "pub/widget/dialog/alert_picker_logic.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/submit_order_abnormal_tip_logic.h"
#include "pub/widget/dialog/toast_overlay.h"

#include <QCoro/QCoroSignal>

namespace {
// Held orders in memory. Deleting does not move the selection, so a changed selected index proves
// that the dialog code set it; panelCloses counts calls, so a doubled close would show.
struct FakeHeldOrders : HeldOrderList {
    QStringList orders;
    int selected = 0;
    int panelCloses = 0;
    int count() const override { return int(orders.size()); }
    int selectedIndex() const override { return selected; }
    // QList::removeAt needs an index inside the list, so the range check has to happen before this
    // call.
    void deleteAt(int index) override { orders.removeAt(index); }
    void setSelectedIndex(int index) override { selected = index; }
    void closePanel() override { ++panelCloses; }
};
} // namespace

TEST_F(DialogFixture, twoQuickTapsOnScanPayCancelCloseOneRouteAndGiveTrue)
{
    Captured<std::optional<bool>> result;
    capture(DialogUtils::showCancelScanPayAlertDialog("scan_pay_tips1"), &result);
    EXPECT_FALSE(top().presentation.value("barrierDismissible").toBool());
    DialogActions *actions = topActions();
    EXPECT_TRUE(actions->trigger("cancel"));
    // The first trigger uses up the actions: a second tap, on the same or another button, returns
    // false. Otherwise it could close the page beneath the dialog as well.
    EXPECT_FALSE(actions->trigger("cancel"));
    EXPECT_FALSE(actions->trigger("wait"));
    flush();
    EXPECT_EQ(*result.value, std::optional<bool>(true));
    EXPECT_EQ(nav().currentRoute(), QStringLiteral("/debugPage"));
    EXPECT_EQ(nav().depth(), 2);

    Captured<std::optional<bool>> waiting;
    capture(DialogUtils::showCancelScanPayAlertDialog("m"), &waiting);
    topActions()->trigger("wait");
    flush();
    // Waiting answers with an explicit false, distinct from an empty optional.
    EXPECT_EQ(*waiting.value, std::optional<bool>(false));
}

TEST_F(DialogFixture, deletingTheOnlyPayFirstHeldOrderClosesThePanelAndOneOfSeveralKeepsIt)
{
    FakeHeldOrders orders;
    orders.orders = {"a", "b"};
    orders.selected = 1;
    // Registers a pointer to a local object, which is why it is reset to null at the end of the
    // test.
    DialogUtils::setPayFirstHeldOrders(&orders);
    bool done = false;
    captureVoid(DialogUtils::showDeleteOrderDialog(1), &done);
    const QModelIndex row = overlays().index(0);
    EXPECT_EQ(overlays().data(row, OverlayManager::TagRole).toString(), QString());
    overlayActions()->trigger("confirm");
    flush();
    EXPECT_TRUE(done);
    EXPECT_EQ(orders.orders, QStringList{"a"});
    // The deleted order was the selected one at index 1; the selection goes back to 0, which is
    // valid for the one order left.
    EXPECT_EQ(orders.selected, 0);
    EXPECT_EQ(orders.panelCloses, 0);

    DialogUtils::showDeleteOrderDialog(0);
    overlayActions()->trigger("confirm");
    EXPECT_TRUE(orders.orders.isEmpty());
    EXPECT_EQ(orders.panelCloses, 1);

    // An empty list only closes the panel; an index outside deletes nothing.
    DialogUtils::showDeleteOrderDialog(3);
    overlayActions()->trigger("confirm");
    // The count runs on through the test: one close for the last order deleted, one for the list
    // that was already empty.
    EXPECT_EQ(orders.panelCloses, 2);
    orders.orders = {"x"};
    DialogUtils::showDeleteOrderDialog(5);
    overlayActions()->trigger("confirm");
    EXPECT_EQ(orders.orders, QStringList{"x"});
    EXPECT_EQ(orders.panelCloses, 2);

    // A tap on the mask deletes nothing.
    DialogUtils::showDeleteOrderDialog(0);
    EXPECT_TRUE(overlays().maskTapped(latestOverlayId()));
    EXPECT_EQ(orders.orders, QStringList{"x"});
    DialogUtils::setPayFirstHeldOrders(nullptr);
}

TEST_F(DialogFixture, deletingTheLastFastFoodHeldOrderClosesItsPanel)
{
    FakeHeldOrders orders;
    orders.orders = {"a", "b"};
    orders.selected = 1;
    // The index argument is not used on this path: the selected order goes.
    DialogUtils::showDeleteOrderDialog(0, &orders);
    // With selected at 1, "b" goes although 0 was passed; had the argument been used, "b" would be
    // the one left.
    overlayActions()->trigger("confirm");
    EXPECT_EQ(orders.orders, QStringList{"a"});
    EXPECT_EQ(orders.selected, 0);
    EXPECT_EQ(orders.panelCloses, 0);
    DialogUtils::showDeleteOrderDialog(0, &orders);
    overlayActions()->trigger("confirm");
    EXPECT_TRUE(orders.orders.isEmpty());
    EXPECT_EQ(orders.panelCloses, 1);
    EXPECT_EQ(overlays().count(), 0);
}

TEST_F(DialogFixture, theSynchronisationNoticeClosesOnATapOutsideAndOnItsButtonsWithoutAValue)
{
    bool done = false;
    captureVoid(DialogUtils::showSynchronousElemAlertDialog("tips_synchronized_data", "t"), &done);
    EXPECT_TRUE(top().presentation.value("barrierDismissible").toBool());
    topActions()->trigger("close");
    flush();
    EXPECT_TRUE(done);
}

TEST_F(DialogFixture, theOrderNoticeRecalculatesTheRightCartBeforeItCloses)
{
    QStringList events;
    // Serves as a gate: the recalculation below stays suspended until this object's name changes.
    auto *release = new QObject;
    bool calculating = false;
    // The first hook returns a task that can be awaited, the second is a plain call. Both capture
    // locals by reference, and the suspended coroutine reads them through its lambda, so the hooks
    // must stay set until it has finished.
    SubmitOrderAbnormalTipLogic::setHooks(
        {[&]() -> QCoro::Task<> {
             events << "quick-start";
             calculating = true;
             co_await qCoro(release, &QObject::objectNameChanged);
             calculating = false;
             events << "quick-end";
         },
         [&] { events << "advance"; }});

    // No refresh: closes without touching the cart.
    DialogHandle plain = DialogUtils::showSubmitOrderAbnormalTipDialog("NEB0006", false);
    auto *logic = qobject_cast<SubmitOrderAbnormalTipLogic *>(
        latestOverlayProperties().value("logic").value<QObject *>());
    ASSERT_NE(logic, nullptr);
    // Unlike the delete dialog, this notice ignores a tap on the mask.
    EXPECT_FALSE(overlays().maskTapped(plain.id()));
    logic->acknowledge();
    EXPECT_FALSE(plain.isOpen());
    EXPECT_TRUE(events.isEmpty());

    // Fast food: closes only after the recalculation has finished.
    DialogHandle quick = DialogUtils::showSubmitOrderAbnormalTipDialog("NEB0001", true, true);
    logic = qobject_cast<SubmitOrderAbnormalTipLogic *>(latestOverlayProperties().value("logic").value<QObject *>());
    logic->acknowledge();
    // The hook has run up to its co_await: the calculation is under way, and the notice stays open
    // and busy meanwhile.
    EXPECT_TRUE(calculating);
    EXPECT_TRUE(quick.isOpen());
    EXPECT_TRUE(logic->busy());
    // Going from an empty name to "go" emits the signal; setting an unchanged name would not, and
    // the coroutine would stay suspended.
    release->setObjectName("go");
    flush();
    EXPECT_FALSE(quick.isOpen());

    // Pay-first: the recalculation is not awaited.
    DialogHandle advance = DialogUtils::showSubmitOrderAbnormalTipDialog("NEB0002", true);
    logic = qobject_cast<SubmitOrderAbnormalTipLogic *>(latestOverlayProperties().value("logic").value<QObject *>());
    logic->acknowledge();
    EXPECT_FALSE(advance.isOpen());
    EXPECT_EQ(events, (QStringList{"quick-start", "quick-end", "advance"}));
    // Cleared before the test's locals go out of scope and before the gate object is deleted.
    SubmitOrderAbnormalTipLogic::setHooks({});
    delete release;
}

// ---- Hour picker ----

TEST(AlertPicker, opensAtTheGivenHourOrAtMidnight)
{
    EXPECT_EQ(AlertPickerLogic::hourList().size(), 24);
    EXPECT_EQ(AlertPickerLogic::hourList().first(), QStringLiteral("00:00:00"));
    EXPECT_EQ(AlertPickerLogic::hourList().last(), QStringLiteral("23:00:00"));
    EXPECT_EQ(AlertPickerLogic::indexOf("13:00:00"), 13);
    EXPECT_EQ(AlertPickerLogic::indexOf(""), 0);
    // Only exact entries match, so a half hour is not rounded but falls back to midnight like an
    // empty text.
    EXPECT_EQ(AlertPickerLogic::indexOf("13:30:00"), 0);
}

TEST_F(DialogFixture, thePickerReportsTheHourBeforeItClosesAndCancelReportsNothing)
{
    QStringList picked;
    bool openWhenPicked = false;
    bool done = false;
    // Declared ahead of the callback, which captures it by reference, and filled only once the
    // sheet is open. The callback first reads it on confirm, so it sees the real handle.
    DialogHandle sheet;
    captureVoid(DialogUtils::showAlertPickerView("13:00:00", [&](QString hour) {
                    picked << hour;
                    openWhenPicked = sheet.isOpen();
                }),
                &done);
    sheet = topHandle();
    EXPECT_EQ(top().presentation.value("kind").toString(), QStringLiteral("sheet"));
    EXPECT_FALSE(top().presentation.value("barrierDismissible").toBool());
    auto *logic = qobject_cast<AlertPickerLogic *>(top().arguments.value("logic").value<QObject *>());
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(logic->selectIndex(), 13);
    // Confirming without moving the selection reports the hour the picker opened at.
    logic->confirm();
    flush();
    EXPECT_TRUE(done);
    EXPECT_EQ(picked, QStringList{"13:00:00"});
    EXPECT_TRUE(openWhenPicked);

    bool cancelled = false;
    captureVoid(DialogUtils::showAlertPickerView("bad", [&](QString hour) { picked << hour; }), &cancelled);
    logic = qobject_cast<AlertPickerLogic *>(top().arguments.value("logic").value<QObject *>());
    EXPECT_EQ(logic->selectIndex(), 0);
    // Moves the selection first, to show that cancelling drops a changed hour as well; picked
    // keeps its single entry.
    logic->setSelectIndex(5);
    logic->cancel();
    flush();
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(picked, QStringList{"13:00:00"});
}

// ---- Toasts ----

TEST(ToastOverlayTest, aToastIsCentredByDefaultAndGoesAfterItsDuration)
{
    // Created before the first toast, so that the toast's duration runs on the fake clock.
    FakeClock clock;
    ToastOverlay &toasts = ToastOverlay::instance();
    toasts.install();
    int dismissed = 0;
    AppToast::showToastCenter("saved", 1000, [&] { ++dismissed; });
    EXPECT_TRUE(toasts.visible());
    EXPECT_EQ(toasts.text(), QStringLiteral("saved"));
    EXPECT_EQ(toasts.align(), 0);
    // One millisecond short of the duration the toast still shows; the next one removes it and
    // runs its dismiss action.
    clock.advance(999);
    EXPECT_TRUE(toasts.visible());
    clock.advance(1);
    EXPECT_FALSE(toasts.visible());
    EXPECT_EQ(dismissed, 1);

    // A new toast replaces the one shown, whose dismiss action runs then.
    AppToast::showToastCenter("first", std::nullopt, [&] { ++dismissed; });
    // Replacing "first" raises the count from 1 to 2 at once, without the clock moving.
    AppToast::showToast("second", ToastPosition{ToastPosition::Align::top, 12});
    EXPECT_EQ(dismissed, 2);
    EXPECT_EQ(toasts.text(), QStringLiteral("second"));
    EXPECT_EQ(toasts.align(), 1);
    EXPECT_EQ(toasts.offset(), 12);
    clock.advance(ToastOverlay::defaultDurationMs);
    EXPECT_FALSE(toasts.visible());
    // The second toast has no dismiss action, and that of the replaced one does not run again.
    EXPECT_EQ(dismissed, 2);
    // The overlay is a singleton, so it is taken out as presenter here and does not stay in place
    // for later tests.
    toasts.uninstall();
    EXPECT_EQ(AppToast::presenter(), nullptr);
}
