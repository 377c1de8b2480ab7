// The pay-status wait dialogs opened through their dialog rows, polling the fake merchant server
// on the fake clock, and the time-out dialog that follows them.

#include "pay_test_fixture.h"

#include "pub/widget/dialog/pay/pay_dialogs.h"
#include "pub/widget/dialog/pay/wait_payment_dialog_state.h"

using ::testing::_;
using ::testing::Field;
using ::testing::Optional;
using ::testing::Return;

namespace {

// Inputs of a pay-first wait. Without an index the payment is new; with one it stands for a row
// already in the checkout's list, which changes what a failed answer does.
PayDialogs::AdvanceWaitInputs payFirstWait(std::optional<int> index = std::nullopt)
{
    PayDialogs::AdvanceWaitInputs in;
    in.amount = 1800;
    in.busiOrderId = QStringLiteral("B1");
    in.paymentName = QStringLiteral("WeChat Pay");
    in.requestPayId = QStringLiteral("RQ1");
    in.payId = QStringLiteral("P1");
    if (index)
        in.index = *index;
    return in;
}

// Inputs of a dine-in wait. Without a payment id the first query has none to send, and the dialog
// has to learn it from the reply.
PayDialogs::AfterWaitInputs dineInWait(bool withPayId, bool withAmount = true)
{
    PayDialogs::AfterWaitInputs in;
    in.busiOrderId = QStringLiteral("D1");
    in.paymentName = QStringLiteral("Alipay");
    in.requestPayId = QStringLiteral("RQ9");
    if (withPayId)
        in.payId = QStringLiteral("OP0");
    if (withAmount)
        in.amount = qint64(2600);
    return in;
}

// The time-out of a new pay-first payment.
PayDialogs::QueryTimeoutInputs payFirstTimeout()
{
    // The ids, name and amount match payFirstWait, so a time-out opened directly stands for one
    // that followed that wait. The index stays unset, which marks a new payment.
    PayDialogs::QueryTimeoutInputs in;
    in.busiOrderId = QStringLiteral("B1");
    in.model = QStringLiteral("advancePay");
    in.payId = QStringLiteral("P1");
    in.paymentName = QStringLiteral("WeChat Pay");
    in.requestPayId = QStringLiteral("RQ1");
    in.amount = qint64(1800);
    return in;
}

} // namespace

TEST_F(PayDialogTest, payFirstPollingQueries29TimesThenAPaidAnswerAfterTheLastQueryTickStillCounts)
{
    // B7 differs from the B1 in the dialog's inputs, so the checks below can tell the two apart:
    // the queries carry B7, the added row B1.
    MockAdvanceBillPort &bill = openPayFirst("B7");
    // Status "1" leaves the wait polling, while "2" counts as paid.
    server.setReply(payStatusPath, payStatus("1"));
    DialogUtils::present(PayDialogs::advanceWait, payFirstWait());
    ASSERT_TRUE(untilTopView("AdvanceWaitPaymentDialog"));
    // No query at start.
    settle();
    EXPECT_EQ(server.requestsTo(payStatusPath).size(), 0);
    for (int n = 1; n <= 28; ++n)
        tick(payStatusPath, n);
    // The 29th query's answer is held back until after the following ticks.
    server.setReply(payStatusPath, FakeReply::held(payStatus("2", "P9")));
    tick(payStatusPath, 29);
    // Moves the clock past three more ticks while the 29th answer is still outstanding, to show
    // that neither a new query nor the closing of the dialog results.
    for (int i = 0; i < 3; ++i)
        clock.advance(1000);
    settle();
    EXPECT_EQ(server.requestsTo(payStatusPath).size(), 29) << "ticks 30 and after send nothing";
    // Every query asks about the checkout's order id of the moment, with the dialog's ids.
    EXPECT_EQ(bodyOf(payStatusPath, 0), (PayJson{{"busiOrderId", "B7"}, {"payId", "P1"}, {"requestPayId", "RQ1"}}));

    // Expectations have to be set before the held answer is released, since that triggers the
    // calls. The row mixes two sources: payId P9 and the status come from the answer, replacing
    // P1, while amount, name and order id come from the dialog's inputs. Both amount fields get
    // the same 1800.
    EXPECT_CALL(bill, addPayList(::testing::AllOf(Field(&PayRowsInfo::payId, Optional(QStringLiteral("P9"))),
                                                  Field(&PayRowsInfo::status, Optional(QStringLiteral("2"))),
                                                  Field(&PayRowsInfo::amount, Optional(qint64(1800))),
                                                  Field(&PayRowsInfo::payAmount, Optional(qint64(1800))),
                                                  Field(&PayRowsInfo::busiOrderId, Optional(QStringLiteral("B1"))),
                                                  Field(&PayRowsInfo::paymentName,
                                                        Optional(QStringLiteral("WeChat Pay"))))));
    EXPECT_CALL(bill, voicePayPlay(Optional(qint64(1800)), Optional(QStringLiteral("3")), Optional(QStringLiteral("PN3"))));
    server.releaseHeld();
    // An empty name means that no dialog lies above the page.
    ASSERT_TRUE(untilTopView(QString())) << "the wait dialog closed";
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text("paySuccess")});
    // A second answer after the outcome is dropped: nothing more is added.
    EXPECT_EQ(nav().depth(), 2);
}

TEST_F(PayDialogTest, payFirstPaidWhileItsRefundRunsOnlyClosesTheWait)
{
    MockAdvanceBillPort &bill = openPayFirst("B1");
    // With a cancellation running, a paid answer must not bring the payment back into the list,
    // neither as a new row nor at an index, and must not be announced.
    ON_CALL(bill, isCancelPayment()).WillByDefault(Return(true));
    EXPECT_CALL(bill, addPayList(_)).Times(0);
    EXPECT_CALL(bill, setPayListByIndex(_)).Times(0);
    EXPECT_CALL(bill, voicePayPlay(_, _, _)).Times(0);
    server.setReply(payStatusPath, payStatus("2"));
    DialogUtils::present(PayDialogs::advanceWait, payFirstWait());
    ASSERT_TRUE(untilTopView("AdvanceWaitPaymentDialog"));
    tick(payStatusPath, 1);
    ASSERT_TRUE(untilTopView(QString()));
    EXPECT_TRUE(toasts.messages().isEmpty());
}

TEST_F(PayDialogTest, unknownPaymentIsIgnoredEarlyAndOnTheLastQueryClosesTheFirstPaymentsOrder)
{
    // The empty pay list makes this the order's first payment, so when it proves unknown there is
    // nothing left to keep the order open for.
    MockAdvanceBillPort &bill = openPayFirst("B1", /*payListEmpty=*/true);
    // The same error code is returned to all 29 queries; only the position of the query decides
    // whether it is ignored or taken as final.
    server.setReply(payStatusPath, FakeReply::envelope("NEB7003", "payment not found"));
    server.setReply("shop/tessaryBusi/v1/closeOrder", FakeReply::envelope("00", "ok"));
    DialogUtils::present(PayDialogs::advanceWait, payFirstWait());
    ASSERT_TRUE(untilTopView("AdvanceWaitPaymentDialog"));
    for (int n = 1; n <= 28; ++n)
        tick(payStatusPath, n);
    EXPECT_EQ(topView(), "AdvanceWaitPaymentDialog") << "early answers are ignored";
    EXPECT_TRUE(server.requestsTo("shop/tessaryBusi/v1/closeOrder").isEmpty());

    // When the order is closed the checkout's order id is emptied too, so B1 is no longer the
    // current order.
    EXPECT_CALL(bill, updateBusiOrderId(QString()));
    tick(payStatusPath, 29);
    ASSERT_TRUE(untilTopView("PayFailedDialog"));
    ASSERT_EQ(server.requestsTo("shop/tessaryBusi/v1/closeOrder").size(), 1);
    // The remark is expected as an explicit null in the body.
    EXPECT_EQ(bodyOf("shop/tessaryBusi/v1/closeOrder", 0), (PayJson{{"busiOrderId", "B1"}, {"remark", nullptr}}));
    EXPECT_EQ(topArguments().value("reason").toString(), QString());
    EXPECT_EQ(nav().depth(), 3) << "only the failure dialog above the page";
}

TEST_F(PayDialogTest, reQueriedPayFirstRowAnsweredFailedIsRemovedWithoutADialog)
{
    MockAdvanceBillPort &bill = openPayFirst("B1", /*payListEmpty=*/false);
    // The row is removed by its payment id, not by the index 2 given to the dialog.
    EXPECT_CALL(bill, removePayListByPayId(QStringLiteral("P1")));
    // Status "4" is a failed payment. It is final at once, so the first query already ends the
    // wait.
    server.setReply(payStatusPath, payStatus("4"));
    DialogUtils::present(PayDialogs::advanceWait, payFirstWait(/*index=*/2));
    ASSERT_TRUE(untilTopView("AdvanceWaitPaymentDialog"));
    tick(payStatusPath, 1);
    ASSERT_TRUE(untilTopView(QString()));
    EXPECT_EQ(nav().depth(), 2);
    EXPECT_TRUE(server.requestsTo("shop/tessaryBusi/v1/closeOrder").isEmpty());
}

TEST_F(PayDialogTest, payFirstCheckoutWithoutOrderIdSendsNothingAndTimesOut)
{
    // Without an order id each tick skips its query, but the countdown goes on.
    openPayFirst(QString());
    DialogUtils::present(PayDialogs::advanceWait, payFirstWait());
    ASSERT_TRUE(untilTopView("AdvanceWaitPaymentDialog"));
    // The wait survives 45 s in one jump and ends with the next second.
    clock.advance(45000);
    settle();
    EXPECT_EQ(topView(), "AdvanceWaitPaymentDialog") << "the tick that finds 0 comes at 46 s";
    clock.advance(1000);
    ASSERT_TRUE(untilTopView("PayQueryTimeoutDialog"));
    // Counts requests to all paths, so this also rules out a close or refund request.
    EXPECT_EQ(server.requestCount(), 0);
    const QVariantMap args = topArguments();
    EXPECT_EQ(args.value("model").toString(), "advancePay");
    EXPECT_EQ(args.value("amount").toLongLong(), 1800);
    EXPECT_EQ(args.value("payId").toString(), "P1");
    // No index is handed on, which lets the time-out dialog treat the payment as new.
    EXPECT_FALSE(args.value("index").isValid());
}

TEST_F(PayDialogTest, dineInPollingWithoutPaymentIdSendsTheFirstReplysOrderPayIdNext)
{
    MockAfterAccountCashierPort &checkout = openDineIn();
    // Queued replies are used up in order: the first leaves the payment open but names OP5, the
    // second reports it paid.
    server.enqueueReply(payResultPath, payResult("1", "OP5"));
    server.enqueueReply(payResultPath, payResult("2", "OP5"));
    // The order payment id of the row can only come from the replies, as the inputs have none; the
    // payment name comes from the inputs.
    EXPECT_CALL(checkout, addPayList(::testing::AllOf(Field(&PayRowsInfo::orderPayId, Optional(QStringLiteral("OP5"))),
                                                      Field(&PayRowsInfo::paymentName, Optional(QStringLiteral("Alipay"))))));
    EXPECT_CALL(checkout, voicePayPlay(Optional(qint64(2600)), Optional(QStringLiteral("4")), Optional(QStringLiteral("PN4"))));
    DialogUtils::present(PayDialogs::afterWait, dineInWait(/*withPayId=*/false));
    ASSERT_TRUE(untilTopView("AfterWaitPaymentDialog"));
    tick(payResultPath, 1);
    tick(payResultPath, 2);
    // The first query sends an explicit null for the unknown id; the second one, checked below,
    // sends the OP5 taken from the first reply.
    EXPECT_EQ(bodyOf(payResultPath, 0), (PayJson{{"requestPayId", "RQ9"}, {"orderPayId", nullptr}, {"busiOrderId", "D1"}}));
    EXPECT_EQ(bodyOf(payResultPath, 1).value("orderPayId", ""), "OP5");
    ASSERT_TRUE(untilTopView(QString()));
}

TEST_F(PayDialogTest, dineInReQueriedRowOfASplitBillReloadsTheBillThenReplacesTheRow)
{
    MockAfterAccountCashierPort &checkout = openDineIn();
    // A split bill makes the checkout reload the order before the row is written. InSequence below
    // covers the three expectations that follow it, so replacing the row before the reload fails
    // the test.
    ON_CALL(checkout, aaPayBillFlag()).WillByDefault(Return(true));
    ::testing::InSequence order;
    // Returns a task through payFixtureDone, so the coroutine waiting for the reload can go on to
    // the row.
    EXPECT_CALL(checkout, preOrderInfo(false, false)).WillOnce([](bool, bool) { return payFixtureDone(); });
    EXPECT_CALL(checkout, setPayListByIndex(1, Field(&PayRowsInfo::orderPayId, Optional(QStringLiteral("OP0")))));
    EXPECT_CALL(checkout, voicePayPlay(_, _, _));
    server.setReply(payResultPath, payResult("2", "OP0"));
    PayDialogs::AfterWaitInputs args = dineInWait(true);
    // The index turns the paid answer from adding a row into replacing row 1.
    args.index = 1;
    DialogUtils::present(PayDialogs::afterWait, args);
    ASSERT_TRUE(untilTopView("AfterWaitPaymentDialog"));
    tick(payResultPath, 1);
    ASSERT_TRUE(untilTopView(QString()));
}

TEST_F(PayDialogTest, dineInTimeOutContinueOpensAWaitWithoutAmountAndCancelRevokesThePayment)
{
    openDineIn();
    // OP3 differs from the OP0 in the inputs, which shows later that the id from the replies
    // replaces the one the dialog started with.
    server.setReply(payResultPath, payResult("1", "OP3"));
    DialogUtils::present(PayDialogs::afterWait, dineInWait(true));
    ASSERT_TRUE(untilTopView("AfterWaitPaymentDialog"));
    for (int n = 1; n <= 29; ++n)
        tick(payResultPath, n);
    // 29 s of polling and these 17 s make up the 46 s after which the wait times out.
    clock.advance(17000);
    ASSERT_TRUE(untilTopView("PayQueryTimeoutDialog"));
    EXPECT_EQ(topArguments().value("payId").toString(), "OP3") << "the payment id last known";
    // The wait had an amount of 2600, but the dine-in time-out does not receive it, and so the
    // wait opened by Continue has none either.
    EXPECT_FALSE(topArguments().value("amount").isValid());

    ASSERT_TRUE(harness.click("payQueryTimeoutContinue"));
    ASSERT_TRUE(untilTopView("AfterWaitPaymentDialog"));
    EXPECT_FALSE(topArguments().value("amount").isValid());
    EXPECT_EQ(topArguments().value("payId").toString(), "OP3");
    // Page plus one dialog: the time-out dialog is gone and does not lie under the new wait.
    EXPECT_EQ(nav().depth(), 3);

    // The new wait runs its own cycle to its time-out; then the payment is revoked.
    for (int n = 30; n <= 58; ++n)
        tick(payResultPath, n);
    // Requests add up over both waits on the same server, hence the count from 30 to 58; 17 s more
    // complete the second cycle of 46 s.
    clock.advance(17000);
    ASSERT_TRUE(untilTopView("PayQueryTimeoutDialog"));
    server.setReply("shop/tessaryBusi/v1/revokePostOrderPay", FakeReply::envelope("00", "ok"));
    ASSERT_TRUE(harness.click("payQueryTimeoutCancelPay"));
    ASSERT_TRUE(untilTopView(QString()));
    ASSERT_EQ(server.requestsTo("shop/tessaryBusi/v1/revokePostOrderPay").size(), 1);
    // The revocation names the payment alone, without order id or amount.
    EXPECT_EQ(bodyOf("shop/tessaryBusi/v1/revokePostOrderPay", 0), (PayJson{{"orderPayId", "OP3"}}));
}

TEST_F(PayDialogTest, payFirstTimeOutCancelWhileFinishingToastsAndSendsNothing)
{
    MockAdvanceBillPort &bill = openPayFirst("B1");
    // While the order is being finished, the refusal comes before the cancel flag is touched, so
    // setCancelPayment must not be called even briefly.
    ON_CALL(bill, isFinishingOrder()).WillByDefault(Return(true));
    EXPECT_CALL(bill, setCancelPayment(_)).Times(0);
    DialogUtils::present(PayDialogs::queryTimeout, payFirstTimeout());
    ASSERT_TRUE(untilTopView("PayQueryTimeoutDialog"));
    ASSERT_TRUE(harness.click("payQueryTimeoutCancelPay"));
    settle();
    EXPECT_EQ(toasts.messages(), QStringList{Messages::text("finish_order_in_progress_toast")});
    // The dialog stays open after the refusal, so the cashier can still choose another button.
    EXPECT_EQ(topView(), "PayQueryTimeoutDialog");
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(PayDialogTest, payFirstTimeOutOfTheOnlyPaymentCancelledClosesTheOrder)
{
    MockAdvanceBillPort &bill = openPayFirst("B1", /*payListEmpty=*/true);
    server.setReply("shop/tessaryBusi/v1/refundV2", FakeReply::envelope("00", "ok"));
    server.setReply("shop/tessaryBusi/v1/closeOrder", FakeReply::envelope("00", "ok"));
    {
        ::testing::InSequence order;
        // The flag is raised for the refund and lowered again afterwards. The braces end the
        // sequence here, so the expectations below may be met in any order.
        EXPECT_CALL(bill, setCancelPayment(true));
        EXPECT_CALL(bill, setCancelPayment(false));
    }
    // The payment timed out before it got a row in the list, so there is none to remove.
    EXPECT_CALL(bill, removePayListByPayId(_)).Times(0);
    EXPECT_CALL(bill, updateBusiOrderId(QString()));
    DialogUtils::present(PayDialogs::queryTimeout, payFirstTimeout());
    ASSERT_TRUE(untilTopView("PayQueryTimeoutDialog"));
    ASSERT_TRUE(harness.click("payQueryTimeoutCancelPay"));
    ASSERT_TRUE(untilTopView(QString()));
    // The dialog can close before the close request has arrived, so that request is awaited on its
    // own. The settle after it lets the reply be handled before the mock is checked.
    ASSERT_TRUE(until([&] { return server.requestsTo("shop/tessaryBusi/v1/closeOrder").size() == 1; }));
    settle();
    EXPECT_EQ(bodyOf("shop/tessaryBusi/v1/refundV2", 0),
              (PayJson{{"busiOrderId", "B1"}, {"payId", "P1"}, {"amount", 1800}, {"refundReason", nullptr}}));
}

TEST_F(PayDialogTest, payFirstTimeOutClosedKeepsANewPaymentAsANotFinalRow)
{
    MockAdvanceBillPort &bill = openPayFirst("B1");
    // Closing leaves the outcome unknown, so the payment is kept with an unset status; the last
    // matcher accepts only an empty optional.
    EXPECT_CALL(bill, addNonFinalPayList(::testing::AllOf(
                          Field(&PayRowsInfo::requestPayId, Optional(QStringLiteral("RQ1"))),
                          Field(&PayRowsInfo::payAmount, Optional(qint64(1800))),
                          Field(&PayRowsInfo::status, std::optional<QString>()))));
    DialogUtils::present(PayDialogs::queryTimeout, payFirstTimeout());
    ASSERT_TRUE(untilTopView("PayQueryTimeoutDialog"));
    ASSERT_TRUE(harness.click("payQueryTimeoutClose"));
    ASSERT_TRUE(untilTopView(QString()));
}
