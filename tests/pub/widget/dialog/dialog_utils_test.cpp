/*
 * Drives the dialogs without drawing them: a case opens one, presses its buttons by name through
 * the `actions` object, and checks the navigator stack or overlay rows and the value the waiting
 * coroutine got. Route dialogs are entries above the fixture's page, while overlay dialogs are
 * rows of the overlay manager and leave the stack alone. A captured coroutine runs at once up to
 * its first wait, so the dialog is open on the next line; its result is read after flush() has let
 * the close reach it. The variables handed to capture are written through pointers and must
 * outlive the coroutine.
 */
#include "dialog_test_support.h"

#include "pub/service/cache_service.h"
#include "pub/widget/dialog/dialog_controller.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/request_loading.h"
#include "pub/widget/dialog/ui_net_hooks.h"

#include <QStringList>

// ---- The pop-once guard and results of the cancel confirmation ----

TEST_F(DialogFixture, doubleTapOnTheCancelDialogConfirmClosesOneRouteAndGivesTrue)
{
    Captured<bool> result;
    capture(DialogUtils::showCancelDialog("sure?", "yes", "title"), &result);
    // Three entries: the root, the debug page and the dialog.
    ASSERT_EQ(nav().depth(), 3);
    EXPECT_EQ(top().name, QStringLiteral("showCancelDialog"));
    EXPECT_EQ(top().presentation.value("barrierDismissible").toBool(), false);
    DialogActions *actions = topActions();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->texts().value("negative").toString(), QStringLiteral("取消"));

    // All three presses come before the event loop turns, as fast taps do. Only the first counts;
    // the others report false, so they can neither pop the page underneath nor turn the true
    // result into false.
    EXPECT_TRUE(actions->trigger("confirm"));
    EXPECT_FALSE(actions->trigger("confirm"));
    EXPECT_FALSE(actions->trigger("cancel"));
    flush();
    ASSERT_TRUE(result.done);
    EXPECT_EQ(*result.value, true);
    // Only the dialog went: the page under it stays.
    EXPECT_EQ(nav().depth(), 2);
    EXPECT_EQ(nav().currentRoute(), QStringLiteral("/debugPage"));
}

TEST_F(DialogFixture, theCancelDialogGivesFalseForTheCloseMarkAndForAnyOtherClose)
{
    Captured<bool> byIcon;
    // The fourth argument replaces the default text of the cancel button.
    capture(DialogUtils::showCancelDialog("m", "ok", "t", QStringLiteral("no")), &byIcon);
    EXPECT_EQ(topActions()->texts().value("negative").toString(), QStringLiteral("no"));
    topActions()->trigger("close");
    flush();
    ASSERT_TRUE(byIcon.done);
    EXPECT_EQ(*byIcon.value, false);

    Captured<bool> byPop;
    capture(DialogUtils::showCancelDialog("m", "ok", "t"), &byPop);
    // A plain pop carries no value, yet the caller still gets false, so only a pressed confirm
    // button counts as consent.
    EXPECT_TRUE(nav().pop());
    flush();
    ASSERT_TRUE(byPop.done);
    EXPECT_EQ(*byPop.value, false);
}

TEST_F(DialogFixture, theOverlayCancelDialogGivesNoValueWhenClosedByAnotherCloseCall)
{
    // Two levels of optional: the outer one is filled when the coroutine ends, the inner one says
    // whether the close handed over a value.
    Captured<std::optional<bool>> cancelled;
    capture(DialogUtils::showCancelOverlayDialog("m", "ok", "t"), &cancelled);
    ASSERT_EQ(overlays().count(), 1);
    // The mask does not close it.
    EXPECT_FALSE(overlays().maskTapped(latestOverlayId()));
    overlayActions()->trigger("cancel");
    flush();
    ASSERT_TRUE(cancelled.done);
    EXPECT_EQ(*cancelled.value, std::optional<bool>(false));

    Captured<std::optional<bool>> closedAll;
    capture(DialogUtils::showCancelOverlayDialog("m", "ok", "t"), &closedAll);
    // The argument becomes the result of the closed overlay, and the return value is how many were
    // closed.
    EXPECT_EQ(overlays().closeAll(true), 1);
    flush();
    ASSERT_TRUE(closedAll.done);
    // A close call without a value gives none; closeAll above handed true, so try the plain one too.
    EXPECT_EQ(*closedAll.value, std::optional<bool>(true));

    Captured<std::optional<bool>> plain;
    capture(DialogUtils::showCancelOverlayDialog("m", "ok", "t"), &plain);
    overlays().closeAll();
    flush();
    ASSERT_TRUE(plain.done);
    // No value is not the same as false: the caller can tell the cancel button from a close made
    // elsewhere.
    EXPECT_EQ(*plain.value, std::nullopt);
}

// ---- Alerts ----

TEST_F(DialogFixture, alertConfirmLeavesItOpenUntilItsCallbackClosesItAndCancelRunsNegativeFirst)
{
    QStringList events;
    Captured<std::optional<QVariant>> result;
    DialogUtils::AlertOptions options;
    // The callback records whether the dialog is still open while it runs, so the text in `events`
    // proves the order of callback and close.
    options.negative = [&](const DialogHandle &h) { events << (h.isOpen() ? "negative-open" : "negative-closed"); };
    capture(DialogUtils::showAlertDialog("content", [&] { events << "confirm"; }, options), &result);
    DialogActions *actions = topActions();
    EXPECT_EQ(actions->texts().value("positive").toString(), QStringLiteral("确定"));
    EXPECT_EQ(actions->texts().value("hasTitle").toBool(), false);
    actions->trigger("confirm");
    flush();
    // The confirm callback above only records its run and closes nothing, so the caller must still
    // be waiting here.
    EXPECT_FALSE(result.done);
    actions->trigger("cancel");
    flush();
    ASSERT_TRUE(result.done);
    EXPECT_EQ(*result.value, std::nullopt);
    EXPECT_EQ(events, (QStringList{"confirm", "negative-open"}));

    // Single: one button, whose callback pops with true.
    Captured<std::optional<QVariant>> yes;
    DialogUtils::AlertOptions single;
    single.single = true;
    single.title = QString();
    bool negativeRan = false;
    // This callback takes no handle, while the one above does; both forms are accepted.
    single.negative = [&] { negativeRan = true; };
    // The confirm callback closes the dialog itself through the handle it is given, and the value
    // it passes, true, becomes the caller's result.
    capture(DialogUtils::showAlertDialog("c", [](const DialogHandle &h) { h.close(true); }, single), &yes);
    // With `single` set there is no cancel button to press, so the negative callback given above
    // must stay unused, which `negativeRan` checks at the end.
    EXPECT_FALSE(topActions()->has("cancel"));
    EXPECT_TRUE(topActions()->texts().value("hasTitle").toBool());
    topActions()->trigger("confirm");
    flush();
    ASSERT_TRUE(yes.done);
    EXPECT_EQ(yes.value->value_or(QVariant()).toBool(), true);
    EXPECT_FALSE(negativeRan);
}

// The order is the reverse of showAlertDialog, whose cancel callback still finds its dialog open.
// Here a callback may open another dialog without the old one being in the way.
TEST_F(DialogFixture, newAlertButtonsCloseTheDialogBeforeTheirActionRuns)
{
    QStringList events;
    DialogUtils::NewAlertOptions options;
    options.negative = [&](const DialogHandle &h) { events << (h.isOpen() ? "negative-open" : "negative-closed"); };
    // Returns the handle at once instead of a task to wait for, so there is no result to capture.
    DialogHandle handle = DialogUtils::showNewAlertControllerDialog(
        [&](const DialogHandle &h) { events << (h.isOpen() ? "confirm-open" : "confirm-closed"); }, "m", options);
    ASSERT_TRUE(handle.isOpen());
    EXPECT_TRUE(top().presentation.value("barrierDismissible").toBool());
    EXPECT_EQ(topActions()->texts().value("single").toBool(), false);
    EXPECT_EQ(topActions()->texts().value("detail").toString(), QString());
    topActions()->trigger("confirm");
    // Checked without a flush: the close happens within the press, not on a later turn of the
    // event loop.
    EXPECT_FALSE(handle.isOpen());

    // The same options and event list serve the second dialog, so the single check below also
    // proves that each button ran its own callback and not the other's.
    DialogUtils::showNewAlertControllerDialog([] {}, "m", options);
    topActions()->trigger("cancel");
    EXPECT_EQ(events, (QStringList{"confirm-closed", "negative-closed"}));
}

TEST_F(DialogFixture, iKnowAndCustomAlertsCloseOnlyThroughTheirCloseMarkOrTheCallersAction)
{
    bool done = false;
    int actionRuns = 0;
    captureVoid(DialogUtils::showIKnowAlertDialog("m", [&] { ++actionRuns; }, "ok"), &done);
    topActions()->trigger("confirm");
    flush();
    // The action neither closes the dialog nor is given a handle, so the confirm button can be
    // pressed again until the close mark ends the wait.
    EXPECT_FALSE(done);
    EXPECT_EQ(actionRuns, 1);
    topActions()->trigger("close");
    flush();
    EXPECT_TRUE(done);
    // Still one run: the close mark ends the dialog without running the action a second time.
    EXPECT_EQ(actionRuns, 1);

    QStringList events;
    bool customDone = false;
    DialogUtils::CustomAlertOptions custom;
    custom.negative = [&](const DialogHandle &h) { events << (h.isOpen() ? "negative-open" : "negative-closed"); };
    captureVoid(DialogUtils::showCustomAlertDialog("m", "assets/images/chaxun_empty_icon.png",
                                                   [&] { events << "confirm"; }, "ok", "t", custom),
                &customDone);
    EXPECT_EQ(topActions()->texts().value("negative").toString(), QStringLiteral("取消"));
    topActions()->trigger("confirm");
    flush();
    // Confirm has run its callback but the dialog waits on; the cancel press below is what ends
    // it, after the negative callback has seen it open.
    EXPECT_FALSE(customDone);
    topActions()->trigger("cancel");
    flush();
    EXPECT_TRUE(customDone);
    EXPECT_EQ(events, (QStringList{"confirm", "negative-open"}));

    // The close mark runs no callback.
    events.clear();
    bool closed = false;
    captureVoid(DialogUtils::showCustomAlertDialog("m", "", [&] { events << "confirm"; }, "ok", "t", custom), &closed);
    topActions()->trigger("close");
    flush();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(DialogFixture, tipsReturnAtOnceAndTheButtonClosesBeforeItReportsTrue)
{
    std::optional<bool> reported;
    // Starts as true so that the false expected at the end can only have been written by the
    // callback.
    bool openWhenReported = true;
    DialogHandle handle;
    // The callback reads `handle` by reference, so the variable is declared first and filled by
    // this assignment; by the time the button is pressed it names the open dialog.
    handle = DialogUtils::showTipsDialog(nullptr, [&](bool value) {
        reported = value;
        openWhenReported = handle.isOpen();
    }, "content", "ok");
    ASSERT_TRUE(handle.isOpen());
    EXPECT_FALSE(top().presentation.value("barrierDismissible").toBool());
    topActions()->trigger("confirm");
    EXPECT_EQ(reported, std::optional<bool>(true));
    EXPECT_FALSE(openWhenReported);
}

TEST_F(DialogFixture, overlayAlertStandsAtTheSamePointAndItsMaskClosesWithoutConfirming)
{
    // The size is set before the overlay opens, so that its target is worked out for a known
    // screen: an empty rectangle at (300, 300) for 1000 by 600.
    DialogUtils::setScreenSize(QSizeF(1000, 600));
    bool confirmed = false;
    bool done = false;
    captureVoid(DialogUtils::showOverlayAlertDialog("m", [&] { confirmed = true; }, nullptr), &done);
    ASSERT_EQ(overlays().tags(), QStringList{"SimpleAlertDialog"});
    const QModelIndex row = overlays().index(0);
    EXPECT_EQ(overlays().data(row, OverlayManager::TargetRole).toRectF(), QRectF(300, 300, 0, 0));
    EXPECT_TRUE(overlays().data(row, OverlayManager::AttachedRole).toBool());
    // Aligned to the top of that point, the card stands above it and centred on it: a 200 by 100
    // card would get its corner at (200, 200), as the placement case below shows.
    EXPECT_EQ(overlays().data(row, OverlayManager::AlignmentRole).toInt(), int(Qt::AlignTop | Qt::AlignHCenter));
    EXPECT_TRUE(overlays().maskTapped(latestOverlayId()));
    flush();
    EXPECT_TRUE(done);
    EXPECT_FALSE(confirmed);

    // Confirm runs the callback, then closes the tagged overlay.
    bool second = false;
    captureVoid(DialogUtils::showOverlayAlertDialog("m", [&] { confirmed = true; }, nullptr), &second);
    // `confirmed` is still false after the mask tap, so the true below comes from this press
    // alone.
    overlayActions()->trigger("confirm");
    flush();
    EXPECT_TRUE(confirmed);
    EXPECT_TRUE(second);
    EXPECT_EQ(overlays().count(), 0);
}

TEST_F(DialogFixture, sampleAlertIgnoresItsMaskAndCancelRunsNegativeBeforeClosing)
{
    QStringList events;
    bool done = false;
    captureVoid(DialogUtils::showSampleAlertDialog(
                    "m", std::nullopt, [&] { events << "confirm"; }, QStringLiteral("go"), std::nullopt,
                    [&](const DialogHandle &h) { events << (h.isOpen() ? "negative-open" : "negative-closed"); }),
                &done);
    // Only the confirm text is given; the cancel button falls back to its default.
    EXPECT_EQ(overlayActions()->texts().value("positive").toString(), QStringLiteral("go"));
    EXPECT_EQ(overlayActions()->texts().value("negative").toString(), QStringLiteral("取消"));
    // False means the tap closed nothing. The cancel press after it relies on the overlay still
    // being there.
    EXPECT_FALSE(overlays().maskTapped(latestOverlayId()));
    overlayActions()->trigger("cancel");
    flush();
    EXPECT_TRUE(done);
    EXPECT_EQ(events, QStringList{"negative-open"});
}

TEST_F(DialogFixture, loadingDialogIsClosedByATapOutsideUnlessAskedNotTo)
{
    DialogHandle handle;
    Captured<std::optional<QVariant>> result;
    // The handle is filled through the pointer while the coroutine is still waiting, which lets
    // the caller close the dialog from outside when its work is done.
    capture(DialogUtils::showLoadingDialog("wait", true, &handle), &result);
    EXPECT_TRUE(top().presentation.value("barrierDismissible").toBool());
    EXPECT_TRUE(handle.close());
    flush();
    EXPECT_TRUE(result.done);

    // The task is not kept: a QCoro task starts running at the call, so the dialog is open on the
    // next line, and `handle` now names this one.
    DialogUtils::showLoadingDialog("wait", false, &handle);
    EXPECT_FALSE(top().presentation.value("barrierDismissible").toBool());
}

// ---- Handles: exactly once, never whatever is on top ----

TEST_F(DialogFixture, closingADialogByItsHandleLeavesTheDialogAboveItOpen)
{
    Captured<bool> below;
    capture(DialogUtils::showCancelDialog("m", "ok", "t"), &below);
    // topHandle() and topActions() name whatever is on top at the call, so both are kept here,
    // before the second dialog covers this one.
    const DialogHandle lower = topHandle();
    DialogActions *lowerActions = topActions();
    Captured<bool> above;
    capture(DialogUtils::showCancelDialog("m2", "ok", "t"), &above);
    const DialogHandle upper = topHandle();

    // Presses a button of the covered dialog. If confirm simply popped the top entry, the upper
    // dialog would go and its caller would get an answer meant for the lower one.
    lowerActions->trigger("confirm");
    flush();
    EXPECT_TRUE(below.done);
    EXPECT_EQ(*below.value, true);
    EXPECT_FALSE(lower.isOpen());
    EXPECT_TRUE(upper.isOpen());
    EXPECT_FALSE(above.done);
    // A closed handle closes nothing more.
    EXPECT_FALSE(lower.close(true));
    EXPECT_TRUE(upper.isOpen());
}

TEST_F(DialogFixture, overlayClosingOperationsCompleteEachResultOnce)
{
    // Sized once and never grown: the coroutines keep pointers to the elements, which a
    // reallocation would leave dangling.
    std::vector<Captured<std::optional<QVariant>>> results(4);
    OverlayOptions tagged;
    tagged.tag = "A";
    tagged.attached = true;
    const int a = overlays().show(QUrl(), {}, tagged);
    OverlayOptions plain;
    const int b = overlays().show(QUrl(), {}, plain);
    OverlayOptions attached;
    attached.attached = true;
    const int c = overlays().show(QUrl(), {}, attached);
    const int d = overlays().show(QUrl(), {}, plain);
    capture(overlays().waitForResult(a), &results[0]);
    capture(overlays().waitForResult(b), &results[1]);
    capture(overlays().waitForResult(c), &results[2]);
    capture(overlays().waitForResult(d), &results[3]);

    // Four overlays are open, `a` and `c` of them attached. closeLatest takes `d`, the last shown,
    // and closeByTag takes `a`. That leaves `c` as the only attached one, so closeAllAttached
    // reports 1, and `b` as the only one for closeAll, which reports 1 as well.
    EXPECT_TRUE(overlays().closeLatest(7));
    flush();
    ASSERT_TRUE(results[3].done);
    EXPECT_EQ(results[3].value->value_or(QVariant()).toInt(), 7);
    EXPECT_TRUE(overlays().closeByTag("A", "tagged"));
    flush();
    EXPECT_EQ(results[0].value->value_or(QVariant()).toString(), QStringLiteral("tagged"));
    EXPECT_EQ(overlays().closeAllAttached(), 1);
    flush();
    ASSERT_TRUE(results[2].done);
    EXPECT_EQ(*results[2].value, std::nullopt);
    // `c` has already gone, so the late close reports false and its value 1 reaches nobody.
    EXPECT_FALSE(overlays().close(c, 1));
    EXPECT_EQ(overlays().closeAll(), 1);
    flush();
    ASSERT_TRUE(results[1].done);
    EXPECT_EQ(*results[1].value, std::nullopt);
}

TEST_F(DialogFixture, onlyOneOverlayOfATagAtATime)
{
    OverlayOptions options;
    options.tag = "ReturnDishesDialog";
    options.onlyOne = true;
    const int first = overlays().show(QUrl(), {}, options);
    Captured<std::optional<QVariant>> firstResult;
    capture(overlays().waitForResult(first), &firstResult);
    // The second show is not refused: it closes the first overlay of the tag, whose caller gets no
    // value, and takes its place under a new id.
    const int second = overlays().show(QUrl(), {}, options);
    flush();
    EXPECT_TRUE(firstResult.done);
    EXPECT_EQ(*firstResult.value, std::nullopt);
    EXPECT_FALSE(overlays().contains(first));
    EXPECT_TRUE(overlays().contains(second));
}

// Needs no fixture: the positions are worked out from the arguments alone.
TEST(OverlayPlacement, attachedCardsStandBeyondTheSideTheyAreAlignedToAndStayOnTheScreen)
{
    const QSizeF screen(1000, 600);
    const QRectF point(300, 300, 0, 0);
    const QSizeF card(200, 100);
    // The card is centred on x 300, so its left edge is 300 - 200 / 2 = 200; it ends at y 300, so
    // its top is 300 - 100 = 200.
    EXPECT_EQ(OverlayManager::attachedPosition(point, card, Qt::AlignTop | Qt::AlignHCenter, screen), QPointF(200, 200));
    // The card starts at the target's right edge, 100 + 50 = 150, and is centred on its middle, y
    // 120, so its top is 120 - 100 / 2 = 70.
    EXPECT_EQ(OverlayManager::attachedPosition(QRectF(100, 100, 50, 40), card, Qt::AlignVCenter | Qt::AlignRight, screen),
              QPointF(150, 70));
    // Below the target the card would start at (855, 590) and leave the screen on both sides. It
    // is pushed back to the last corner that fits, 1000 - 200 = 800 and 600 - 100 = 500.
    EXPECT_EQ(OverlayManager::attachedPosition(QRectF(950, 580, 10, 10), card, Qt::AlignBottom | Qt::AlignHCenter, screen),
              QPointF(800, 500));
    // Without a target the spare room is shared: (1000 - 200) / 2 = 400 and (600 - 100) / 2 = 250.
    // Aligned to the top, as in the next check, y is 0.
    EXPECT_EQ(OverlayManager::screenPosition(card, Qt::AlignCenter, screen), QPointF(400, 250));
    EXPECT_EQ(OverlayManager::screenPosition(card, Qt::AlignTop | Qt::AlignHCenter, screen), QPointF(400, 0));
}

// ---- Dialogs that must not pile up ----

TEST_F(DialogFixture, threeDialogControllerShowsLeaveOnlyTheThird)
{
    // Has its full size before the loop, because each coroutine writes to its element through a
    // pointer.
    std::vector<Captured<std::optional<QVariant>>> results(3);
    const QUrl view("qrc:/Cashier/Kit/pub/widget/dialog/PendingDialog.qml");
    // The three are shown without a flush between them, so each new one must close the one before
    // it without waiting for the event loop.
    for (auto &r : results)
        capture(DialogController::instance().show(view, {{"dialogTitle", "VouchesVerifyConfirmView"}}), &r);
    flush();
    EXPECT_TRUE(results[0].done);
    EXPECT_TRUE(results[1].done);
    EXPECT_EQ(*results[0].value, std::nullopt);
    EXPECT_EQ(*results[1].value, std::nullopt);
    EXPECT_FALSE(results[2].done);
    // The root, the page and one dialog: the two closed ones have left the stack, and the
    // controller's list agrees with it below.
    EXPECT_EQ(nav().depth(), 3);
    EXPECT_EQ(DialogController::instance().keys().size(), 1);
    EXPECT_FALSE(top().presentation.value("barrierDismissible").toBool());

    // Closed by its own button: dropped from the list; the next one closes nothing.
    topHandle().close("used");
    flush();
    EXPECT_EQ(results[2].value->value_or(QVariant()).toString(), QStringLiteral("used"));
    EXPECT_TRUE(DialogController::instance().keys().isEmpty());
}

TEST_F(DialogFixture, aNewWrappedDialogRemovesTheOlderOneFromBeneathAnotherDialog)
{
    const QUrl view("qrc:/Cashier/Kit/pub/widget/dialog/PendingDialog.qml");
    // open() gives the handle at once, where show() gives a task to wait for.
    const DialogHandle wrapped = DialogController::instance().open(view);
    Captured<bool> other;
    capture(DialogUtils::showCancelDialog("m", "ok", "t"), &other);
    const DialogHandle otherHandle = topHandle();
    // The older wrapped dialog now lies beneath the cancel dialog, so closing the top entry would
    // take the wrong one. The cancel dialog was not opened by the controller and must stay, with
    // its caller still waiting.
    const DialogHandle newer = DialogController::instance().open(view);
    EXPECT_FALSE(wrapped.isOpen());
    EXPECT_TRUE(otherHandle.isOpen());
    EXPECT_TRUE(newer.isOpen());
    EXPECT_FALSE(other.done);
}

// ---- The request spinner ----

TEST_F(DialogFixture, atMostOneLoadingSpinnerAndHidingClosesItByItsHandle)
{
    const DialogHandle first = RequestLoading::showLoading();
    const DialogHandle second = RequestLoading::showLoading(false);
    // The second call opens nothing and gives back the first spinner's handle, so the depth stays
    // at the root, the page and one spinner.
    EXPECT_EQ(first, second);
    EXPECT_EQ(nav().depth(), 3);
    EXPECT_EQ(top().presentation.value("barrierColor").toString(), QStringLiteral("transparent"));

    // A dialog opened above the spinner stays when the spinner is hidden.
    Captured<bool> user;
    capture(DialogUtils::showCancelDialog("m", "ok", "t"), &user);
    const DialogHandle userDialog = topHandle();
    // Both handles name the same spinner, so hiding it by the second one closes the first as well.
    EXPECT_TRUE(RequestLoading::hideLoading(second));
    EXPECT_FALSE(RequestLoading::isShown());
    EXPECT_FALSE(first.isOpen());
    EXPECT_TRUE(userDialog.isOpen());
    // The later hide of the other request closes nothing.
    EXPECT_FALSE(RequestLoading::hideLoading(first));
    EXPECT_TRUE(userDialog.isOpen());

    // A newer spinner is not closed by a stale handle.
    const DialogHandle third = RequestLoading::showLoading();
    EXPECT_FALSE(RequestLoading::hideLoading(first));
    EXPECT_TRUE(third.isOpen());
    // Closed by a tap outside: the flag clears with it.
    EXPECT_TRUE(third.close());
    EXPECT_FALSE(RequestLoading::isShown());
}

// The requests of a burst share one spinner, which stays until the last of them has ended: the
// first answer must not uncover a screen whose other call still waits.
TEST_F(DialogFixture, thePipelineHooksShowOneSpinnerPerBurstAndCloseItWhenItsLastRequestEnds)
{
    // Puts the screens behind the hooks that the requests call; the calls below go through
    // NetUiHooks as a request would.
    UiNetHooks::install();
    NetUiHooks &hooks = NetUiHooks::instance();
    EXPECT_TRUE(hooks.hasNavigationContext());
    EXPECT_EQ(hooks.currentRoute(), QStringLiteral("/debugPage"));
    const int a = hooks.showLoading(true);
    const int b = hooks.showLoading(true);
    EXPECT_GT(a, 0);
    // Both requests hold the same id, so the hooks cannot tell them apart by it and must count:
    // two shows need two hides. Hiding `b` leaves one request waiting, and hiding `a` ends the
    // burst.
    EXPECT_EQ(a, b);
    const int depth = nav().depth();
    hooks.hideLoading(b);
    EXPECT_EQ(nav().depth(), depth) << "the other request still waits under it";
    EXPECT_TRUE(RequestLoading::isShown());
    hooks.hideLoading(a);
    EXPECT_EQ(nav().depth(), depth - 1);
    // Nothing is left to close here. A hide that popped the top entry regardless would remove the
    // page itself, which the route check below would also notice.
    hooks.hideLoading(a);
    EXPECT_EQ(nav().depth(), depth - 1) << "a repeated hide closes nothing";
    EXPECT_EQ(nav().currentRoute(), QStringLiteral("/debugPage"));

    // A spinner tapped away while its request runs: the end of that request leaves a newer one.
    const int tapped = hooks.showLoading(true);
    ASSERT_GT(tapped, 0);
    // The hooks' number is the spinner's entry id in the navigator, so a route handle made from it
    // closes that spinner.
    EXPECT_TRUE(DialogHandle::route(tapped).close());
    EXPECT_FALSE(RequestLoading::isShown());
    const int newer = hooks.showLoading(true);
    ASSERT_GT(newer, 0);
    EXPECT_NE(newer, tapped);
    // The old request ends late with the id of the closed spinner. It must not count against the
    // newer spinner, whose own request still runs.
    hooks.hideLoading(tapped);
    EXPECT_TRUE(RequestLoading::isShown());
    hooks.hideLoading(newer);
    EXPECT_FALSE(RequestLoading::isShown());
    EXPECT_EQ(nav().currentRoute(), QStringLiteral("/debugPage"));
    UiNetHooks::uninstall();
}

// The server ending the login reaches the logged-in user's own clean-up through the screens'
// hooks: the goods cache forgets what the session kept.
TEST_F(DialogFixture, theServersEndOfTheLoginRunsTheLoggedInUsersCleanUp)
{
    UiNetHooks::install();
    CouponInfoWithTable voucher;
    voucher.tableId = QStringLiteral("T1");
    voucher.verificationRecordId = QStringLiteral("VR1");
    CacheService::instance().setCouponListWithTable({voucher});
    // Makes sure the list held something, so that finding it empty afterwards proves the clean-up
    // ran.
    ASSERT_EQ(CacheService::instance().couponListWithTable().size(), 1);
    NetUiHooks::instance().loginOutClear();
    EXPECT_TRUE(CacheService::instance().couponListWithTable().isEmpty());
    UiNetHooks::uninstall();
}

TEST(RequestLoadingSize, aWindowOf1024GetsTheSmallSpinnerAnd1025TheLargeOne)
{
    EXPECT_EQ(RequestLoading::widthFor(1024), 50);
    EXPECT_EQ(RequestLoading::widthFor(1025), 120);
}

// A plain test, not a DialogFixture one, because the fixture's SetUp would start the navigator and
// push a page.
TEST(RequestLoadingContext, withoutANavigationContextNothingShows)
{
    // The navigator is a singleton, so it is empty here only if nothing in this process has
    // started it; the assertion stops the case if that does not hold.
    ASSERT_EQ(AppNavigator::instance().depth(), 0);
    // The caller gets an invalid handle back instead of a failure, and hiding without a handle
    // then reports that there was nothing to close.
    EXPECT_FALSE(RequestLoading::showLoading().isValid());
    EXPECT_FALSE(RequestLoading::isShown());
    EXPECT_FALSE(RequestLoading::hideLoading());
}
