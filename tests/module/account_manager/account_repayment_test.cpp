// The repayment dialog against the fake merchant server: what an opening loads, the ticks and the
// amounts (exact decimals), the checks of "queRen" in order, ticks kept across reloads, the
// server's pay status deciding whether the dialog closes, one request a confirmation. Scan pay
// pauses the scanner's blind scan while its dialog is open: a flow through the program
// (tests/global/module/account_manager).
#include "account_repayment_fixture.h"

namespace account_repayment {

// The stale range and customer are set before the opening, so the request shows that the opening
// itself resets them: a kept November range would make startTime non-null, and a kept U9 would
// show up as creditUserId.
TEST_F(AccountRepaymentTest, anOpeningListsOnlyTheCustomersOpenBillsOverAllTimesWithNothingTicked)
{
    // A range and a repayment left from an earlier opening.
    repaymentManagerSelectProvider().changeSelectTime({QStringLiteral("2026-11-01 00:00:00"),
                                                       QStringLiteral("2026-11-30 23:59:59"), -1});
    pay.initData(QStringLiteral("U9"));
    load();
    open();
    // The whole body is compared, so an additional or absent field fails the test too. Offset 0
    // with limit 20 is the first page, and null times stand for no range.
    EXPECT_EQ(lastBody("order/orderSale/v1/creditListList"),
              Json::parse(R"({"limit":20,"offset":0,"userType":"1","startTime":null,"endTime":null,"type":"1","status":"2","creditUserId":"U0"})"));
    EXPECT_EQ(textOf("repayDebtor"), Messages::text("account_debtor") + QStringLiteral(":客户0"));
    // The customer's used limit is held in fen: "12345" is shown as 123.45.
    EXPECT_EQ(textOf("repayDebt"), Messages::text("has_debt_amount") + QStringLiteral(":￥123.45"));
    EXPECT_EQ(textOf("repayTimeText"), Messages::text("select_time"));
    EXPECT_EQ(textOf("repayPaymentName"), Messages::text("please_select"));
    EXPECT_EQ(textOf("repayTick_0"), QString()) << "a check box has no text of its own";
    EXPECT_EQ(pay.state().creditUserId, QStringLiteral("U0"));
    EXPECT_TRUE(pay.state().creditOrderIdList.isEmpty());
    EXPECT_EQ(pay.state().totalAmount, QStringLiteral("0"));
    EXPECT_EQ(pay.state().repayAmount, QStringLiteral("0"));
    // With nothing ticked there is no amount to reduce: the field is disabled, and a tap on its
    // box answers with the toast.
    EXPECT_FALSE(harness->find(QStringLiteral("repayReductionInput"))->isEnabled());
    tap("repayReductionBox");
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("please_select_repayment_order")});
}

TEST_F(AccountRepaymentTest, ticksAndTheReductionGiveExactAmountsAndConfirmChecksInOrder)
{
    load();
    open();
    // Nothing ticked, then no method, each stops with its toast.
    tap("repayConfirm");
    tap("repayBill_0");         // the row itself
    tap("repayTick_1");         // its check box
    // The select-all flag follows the single ticks: it turns on with the second of two bills
    // although its own box was not tapped.
    EXPECT_TRUE(pay.state().isSelectAll) << "both loaded bills ticked";
    EXPECT_EQ(pay.state().creditOrderIdList, (QStringList{"B1", "B2"}));
    EXPECT_EQ(pay.state().totalAmount, QStringLiteral("2000"));
    EXPECT_EQ(pay.state().repayAmount, QStringLiteral("2000"));
    // Bills are ticked now, so this confirmation passes the first check and stops at the missing
    // method. The toasts were not cleared in between, which is why both are expected, in order.
    tap("repayConfirm");
    EXPECT_EQ(toastTexts(), (QStringList{Messages::text("please_select_repayment_order"),
                                         Messages::text("please_select_repayment_type")}));

    ASSERT_TRUE(harness->find(QStringLiteral("repayReductionInput"))->isEnabled());
    // 3.25 becomes 325 fen, and 2000 - 325 leaves 1675, shown as 16.75.
    typeReduction(QStringLiteral("3.25"));
    EXPECT_EQ(pay.state().discountAmount, QStringLiteral("325"));
    EXPECT_EQ(pay.state().repayAmount, QStringLiteral("1675"));
    EXPECT_EQ(textOf("repayToPay"), QStringLiteral("￥16.75"));

    toasts.toasts.clear();
    // Typed key by key: "2" is 200 fen and still fits, "25" is 2500 fen and exceeds the 2000 owed.
    // Only the second key brings a toast, hence exactly one. The amount to repay stops at 0
    // instead of going to -500, while the discount keeps the 2500 as typed.
    typeReduction(QStringLiteral("25"));
    EXPECT_EQ(pay.state().discountAmount, QStringLiteral("2500"));
    EXPECT_EQ(pay.state().repayAmount, QStringLiteral("0"));
    ASSERT_EQ(toasts.toasts.size(), 1u);
    EXPECT_EQ(toasts.toasts[0].message, Messages::text("reduce_amount_error"));
    EXPECT_EQ(toasts.toasts[0].position.align, ToastPosition::Align::top);
    // A method must be chosen here, or the next confirmation would stop at the method check and
    // never reach the one on the reduction.
    logic->choosePayType(0);
    EXPECT_EQ(textOf("repayPaymentName"), QStringLiteral("现金"));
    toasts.toasts.clear();
    tap("repayConfirm");
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("reduce_amount_not_greater_than_repayment_amount")});
    // Three confirmations were refused up to here, and none of them reached the server.
    EXPECT_EQ(repayments(), 0);

    // Unticking one clears the select-all box; the reduction text stays.
    tap("repayBill_1");
    EXPECT_FALSE(pay.state().isSelectAll);
    EXPECT_EQ(pay.state().totalAmount, QStringLiteral("1230"));
    EXPECT_EQ(textOf("repayReductionInput"), QStringLiteral("25"));
}

TEST_F(AccountRepaymentTest, theReductionFieldKeepsAnAmountOfTwoDecimalsAndCountsItExactly)
{
    // Further decimals are cut, not rounded, and letters are dropped. A leading point leaves
    // nothing, a second point ends the text ("1..2" gives "1."), and the whole part stops at
    // twelve digits.
    const std::pair<const char *, const char *> kept[] = {
        {"12.345", "12.34"}, {"a1b2", "12"}, {".", ""}, {"1..2", "1."}, {"1234567890123", "123456789012"}, {"0.29", "0.29"},
    };
    for (const auto &[typed, expected] : kept)
        EXPECT_EQ(AccountRepaymentLogic::keptReduction(QString::fromLatin1(typed)), QString::fromLatin1(expected)) << typed;
    // 0.29 and 0.57 are the amounts a binary fraction gets wrong.
    const std::pair<const char *, qint64> cents[] = {
        {"", 0}, {"5.5", 550}, {"0.29", 29}, {"0.57", 57}, {"3.25", 325}, {"1.", 100}, {"abc", 0}, {"999999999999", 99999999999900},
    };
    // As a double, 0.57 * 100 is 56.99999999999999 and would be cut to 56 fen. Twelve nines, the
    // longest whole amount the field keeps, come to 99999999999900 fen, which needs the 64-bit
    // type.
    for (const auto &[text, expected] : cents)
        EXPECT_EQ(PayStyleSelectProvider::centsOf(QString::fromLatin1(text)), expected) << text;
}

TEST_F(AccountRepaymentTest, ticksSurviveANextPageAndARangeChangeAndTheAmountsSentMatchTheIds)
{
    // A total of 3 against two rows means that one bill is still to be fetched.
    server.setReply(billPath, billPage({{"B1", 1230}, {"B2", 770}}, 3));
    load();
    open();
    tap("repaySelectAll");
    EXPECT_EQ(pay.state().creditOrderIdList, (QStringList{"B1", "B2"}));

    server.setReply(billPath, billPage({{"B3", 500}}, 3));
    // The next page is added behind the loaded rows, so B3 lands at index 2. The offset moves on
    // by the page size of 20, not by the two rows that came.
    QCoro::waitFor(repaymentManagerDetailListProvider().getList(false));
    ASSERT_TRUE(harness->settleScene());
    EXPECT_EQ(lastBody("order/orderSale/v1/creditListList")["offset"], 20);
    // An incoming page does not recompute the box: B3 arrives unticked while the box stays on. The
    // list of ids, not the box, tells what will be sent.
    EXPECT_TRUE(pay.state().isSelectAll) << "the box stays ticked";
    EXPECT_EQ(logic->bills()[2].toMap()[QStringLiteral("ticked")], false);

    // Another range shows other bills; the ticked ones keep their amounts.
    server.setReply(billPath, billPage({{"B9", 300}}, 1));
    repaymentManagerSelectProvider().changeSelectTime({QStringLiteral("2026-12-01 00:00:00"),
                                                       QStringLiteral("2026-12-31 23:59:59"), 30});
    QCoro::waitFor(repaymentManagerDetailListProvider().getList(true));
    ASSERT_TRUE(harness->settleScene());
    EXPECT_EQ(textOf("repayTimeText"), QStringLiteral("2026/12/01 00:00～2026/12/31 23:59"));
    const Json listed = lastBody("order/orderSale/v1/creditListList");
    EXPECT_EQ(listed["startTime"], "2026-12-01 00:00:00");
    EXPECT_EQ(listed["endTime"], "2026-12-31 23:59:59");
    // B1 and B2 are no longer among the listed rows here. The sum is still 1230 + 770 = 2000, so
    // it rests on the amounts kept with the ticks and not on the rows on show.
    pay.acount();
    EXPECT_EQ(pay.state().totalAmount, QStringLiteral("2000"));

    logic->choosePayType(0);
    confirmed(1);
    const Json sent = lastBody("order/orderSale/v1/creditRepayment");
    // Amounts go out as strings in fen, and authCode is null for this cash repayment. The ids are
    // those of the two bills summed, without the unticked B3 or the newly listed B9.
    EXPECT_EQ(sent, Json::parse(R"({"creditUserId":"U0","totalAmount":"2000","discountAmount":"0","repayAmount":"2000",
        "cashierType":"1","authCode":null,"repaymentId":"PM1","repaymentName":"现金","creditOrderIdList":["B1","B2"]})"));
    ASSERT_TRUE(closed(outcome));
    EXPECT_EQ(repaid, 1);

    // The next opening starts over all times.
    open();
    EXPECT_EQ(lastBody("order/orderSale/v1/creditListList")["startTime"], nullptr);
}

TEST_F(AccountRepaymentTest, aBillListedAgainOnTheNextPageIsTickedSentAndCountedOnce)
{
    // A new bill came in between the pages: the next page starts with the last bill of the first.
    server.setReply(billPath, billPage({{"B1", 1230}, {"B2", 770}}, 4));
    load();
    open();
    server.setReply(billPath, billPage({{"B2", 770}, {"B3", 500}}, 4));
    QCoro::waitFor(repaymentManagerDetailListProvider().getList(false));
    ASSERT_TRUE(harness->settleScene());
    // The list itself keeps the repeated row: B1, B2, B2, B3. The duplicate is dealt with when
    // ticking, not when loading.
    ASSERT_EQ(logic->bills().size(), 4);

    tap("repaySelectAll");
    EXPECT_EQ(pay.state().creditOrderIdList, (QStringList{"B1", "B2", "B3"}));
    // 1230 + 770 + 500; with B2 counted twice it would be 3270.
    EXPECT_EQ(pay.state().totalAmount, QStringLiteral("2500"));
    EXPECT_EQ(pay.state().repayAmount, QStringLiteral("2500"));

    logic->choosePayType(0);
    confirmed(1);
    const Json sent = lastBody("order/orderSale/v1/creditRepayment");
    EXPECT_EQ(sent["creditOrderIdList"], Json::parse(R"(["B1","B2","B3"])"));
    EXPECT_EQ(sent["totalAmount"], "2500");
    EXPECT_EQ(sent["repayAmount"], "2500");
    ASSERT_TRUE(closed(outcome));
}

TEST_F(AccountRepaymentTest, onlyASettledRepaymentClosesTheDialogAndAPendingOneReloadsTheBills)
{
    // A case either closes the dialog or reloads the bills; with both flags false the dialog stays
    // as it was, ticks included.
    struct Case {
        const char *name;
        FakeReply reply;
        bool closes;
        bool reloads;
    };
    const auto status = [](const char *payStatus) {
        return FakeReply::envelope("00", "ok", {{"detail", {{"creditOrderId", "B1"}, {"payStatus", payStatus}}}});
    };
    // Success without a detail counts as paid. Statuses "0" and "1" are still open, so the bills
    // are fetched again; "3", "6" and a refused request change nothing in the dialog.
    const std::vector<Case> cases = {
        {"paid", status("2"), true, false},
        {"no detail", FakeReply::envelope("00", "ok"), true, false},
        {"waiting for the customer", status("0"), false, true},
        {"waiting for the confirmation", status("1"), false, true},
        {"failed", status("3"), false, false},
        {"closed", status("6"), false, false},
        {"refused request", FakeReply::envelope("E5", "no"), false, false},
    };
    load();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply(repayPath, c.reply);
        repaid = 0;
        open();
        tap("repayBill_0");
        logic->choosePayType(0);
        // Read after open(), so that the opening's own load is not taken for the reload.
        const qsizetype before = bills();
        toasts.toasts.clear();
        // The server's count runs on through the loop, so the expected number is one above the
        // present one rather than 1.
        confirmed(repayments() + 1);
        if (c.closes) {
            ASSERT_TRUE(closed(outcome));
            EXPECT_EQ(repaid, 1);
            continue;
        }
        if (c.reloads) {
            ASSERT_TRUE(loaded(before + 1));
            EXPECT_TRUE(toastTexts().contains(Messages::text("scan_pay_tips2")));
            // A pending payment may still go through, so its bills lose their ticks; after a
            // failure the tick on B1 stays for another try.
            EXPECT_TRUE(pay.state().creditOrderIdList.isEmpty()) << "no bill is repaid twice";
        } else {
            EXPECT_EQ(bills(), before);
            EXPECT_EQ(pay.state().creditOrderIdList, QStringList{"B1"}) << "the cashier may confirm again";
        }
        EXPECT_FALSE(outcome->done);
        EXPECT_EQ(repaid, 0);
        // Cancelling ends the entry without the repaid callback, and it clears the stage for the
        // next case's opening.
        tap("repayCancel");
        ASSERT_TRUE(closed(outcome));
        EXPECT_EQ(repaid, 0);
    }
}

TEST_F(AccountRepaymentTest, aSecondTapWhileTheRepaymentIsOnItsWayPostsNothing)
{
    load();
    open();
    tap("repayBill_0");
    logic->choosePayType(0);
    // confirmed() would wait until the reply is in; the plain click leaves the request under way,
    // so the busy state can be looked at.
    ASSERT_TRUE(harness->click(QStringLiteral("repayConfirm")));
    EXPECT_TRUE(logic->busy());
    EXPECT_FALSE(harness->find(QStringLiteral("repayConfirm"))->isEnabled());
    // A direct call goes round the disabled button, so the logic's own guard has to hold back the
    // second request.
    logic->confirm();
    ASSERT_TRUE(closed(outcome));
    EXPECT_EQ(repayments(), 1);
}

TEST_F(AccountRepaymentTest, withoutRepaymentMethodsTheSelectorOpensNoMenu)
{
    CommonDataManager::instance().updateRePaymentList(nullptr);
    load();
    open();
    tap("repayBill_0");
    EXPECT_TRUE(logic->payTypeNames().isEmpty());
    QQuickItem *selector = harness->find(QStringLiteral("selectPaymentMenu"));
    ASSERT_NE(selector, nullptr);
    // Invoked directly, so the menu stays hidden by the selector's own decision and not because a
    // click missed it.
    QMetaObject::invokeMethod(selector, "togglePopup");
    harness->processEvents();
    EXPECT_FALSE(selector->property("menu").value<QObject *>()->property("visible").toBool());
    // A bill is ticked, so the confirmation gets as far as the method check and stops there.
    tap("repayConfirm");
    EXPECT_EQ(toastTexts(), QStringList{Messages::text("please_select_repayment_type")});
}

TEST_F(AccountRepaymentTest, thePictures)
{
    const std::pair<const char *, const char *> languages[] = {{"zh", "CN"}, {"en", "US"}};
    for (const auto &[language, country] : languages) {
        load(language, country);
        open();
        snapshotIn("module/account_manager", "account_repayment", language, country);
        tap("repayBill_0");
        tap("repayBill_1");
        typeReduction(QStringLiteral("3.25"));
        logic->choosePayType(0);
        harness->processEvents();
        snapshotIn("module/account_manager", "account_repayment_ticked", language, country);
        // The empty reply must be in place before the reset, because the reset is what fetches the
        // bills again.
        server.setReply(billPath, FakeReply::envelope("00", "ok", {{"rows", Json::array()}, {"total", 0}}));
        tap("repayReset");
        ASSERT_TRUE(harness->waitFor([&] { return harness->find(QStringLiteral("repayNoData"))->isVisible(); }));
        snapshotIn("module/account_manager", "account_repayment_empty", language, country);
        tap("repayCancel");
        ASSERT_TRUE(closed(outcome));
        // Puts the two bills back, or the next language would open on an empty list with no rows
        // to tap.
        server.setReply(billPath, billPage({{"B1", 1230}, {"B2", 770}}, 2));
        harness->processEvents();
    }
}

TEST_F(AccountRepaymentTest, theTimeBoxPicksARangeAndReloadsTheBillsKeepingTheTicks)
{
    load();
    open();
    tap("repayBill_0");
    // Both later waits build on this count: one more request for the picked range, two more after
    // the reset.
    const qsizetype before = bills();
    tap("repayTimeBox");
    ASSERT_TRUE(shown("customDatePicker"));
    ASSERT_TRUE(harness->settleScene());
    tap("quickRange_1");
    tap("datePickerConfirm");
    ASSERT_TRUE(loaded(before + 1));
    const AccountState &filter = repaymentManagerSelectProvider().state();
    EXPECT_EQ(filter.dayIndex, 1);
    // Both times are dereferenced below, so the test must stop here if either is unset.
    ASSERT_TRUE(filter.startTime && filter.endTime);
    const Json sent = lastBody("order/orderSale/v1/creditListList");
    // Compared with the range the provider holds, so the test needs no fixed dates.
    EXPECT_EQ(sent["startTime"], filter.startTime->toStdString());
    EXPECT_EQ(sent["endTime"], filter.endTime->toStdString());
    EXPECT_EQ(textOf("repayTimeText"), filter.getShortSelectTime());
    // The reload for the new range leaves the tick and its amount alone.
    EXPECT_EQ(pay.state().creditOrderIdList, QStringList{"B1"});
    EXPECT_EQ(pay.state().totalAmount, QStringLiteral("1230"));

    // "reset" clears the range and keeps the customer and the ticks.
    tap("repayReset");
    ASSERT_TRUE(loaded(before + 2));
    EXPECT_EQ(lastBody("order/orderSale/v1/creditListList")["startTime"], nullptr);
    EXPECT_EQ(lastBody("order/orderSale/v1/creditListList")["creditUserId"], "U0");
    EXPECT_EQ(pay.state().creditOrderIdList, QStringList{"B1"});
}

} // namespace account_repayment
