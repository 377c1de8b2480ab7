// The confirm view of a prepared voucher, opened as the verify tab opens it, against the fake
// merchant server and the fake clock: the count and its icons, the deduction, the local checks
// per platform, the write-off request and what each reply leaves on the screen.
#include "module/vouches_verify/vouches_verify_dialog_utils.h"
#include "module/vouches_verify/vouches_verify_logic.h"

#include "net/local/local_repository.h"
#include "vouches_verify_stage.h"

#include <QSignalSpy>
#include <gtest/gtest.h>
#include "shared_process.h"

namespace {

// Opens the confirm view through the real page and its prepare request, then taps it and compares
// the screen, the toasts and the write-off request. The fixture keeps one page and one harness for
// a whole test, so table cases reopen the view on the same page and must close it before the next
// case. A tap on confirm sends nothing until the debounce of 500 ms has run out on the fake clock.
// Replies are set on the fake server beforehand, and the outcome object tells when the dialog's
// coroutine has ended.
constexpr const char *consumePath = "/marketing/coupon-verify/v1/appConsume";
constexpr const char *recordsPath = "/marketing/coupon-verify/v1/h5ListVerify";

class VouchesVerifyConfirmViewTest : public VouchesVerifyFeatureTest {
protected:
    // The confirm view open on `code` after a prepare that returned `data` for platform `merch`.
    void openConfirm(const char *data, int merch = 0, const char *code = "1234567890")
    {
        // Loads with the defaults unless the test has loaded already, which is how the English
        // picture keeps its language.
        if (!harness)
            load();
        // Pushed once per test; later calls reuse the page, so spies and request counts can span
        // several openings.
        if (!page) {
            AppNavigator::instance().push(QStringLiteral("/vouchesVerifyMain"));
            page = VouchesVerifyLogic::to();
            ASSERT_NE(page, nullptr);
        }
        // The platform must be chosen before the code is submitted, because the checks and the
        // source of the write-off depend on it.
        page->selectMerch(merch);
        server.setReply(QString::fromLatin1(preparePath),
                        FakeReply::envelope("00", "ok", Json::parse(std::string(R"({"data":)") + data + "}")));
        // Shared with the running entry, which finishes after this helper has returned; the member
        // lets the test wait for that end.
        auto done = std::make_shared<EntryOutcome>();
        outcome = done;
        runVoidEntry(page->submitCode(QString::fromLatin1(code)), done);
        ASSERT_TRUE(shown("vouchesVerifyConfirmView"));
        // The view can be there while the loading overlay still covers it, so taps wait until the
        // overlay is gone.
        ASSERT_TRUE(harness->waitFor([] { return !RequestLoading::isShown(); }));
    }
    // Counts write-offs since the requests were last cleared, not per opening of the view.
    qsizetype consumes() const { return server.requestsTo(QString::fromLatin1(consumePath)).size(); }

    VouchesVerifyLogic *page = nullptr;
    std::shared_ptr<EntryOutcome> outcome;
};

} // namespace

TEST_F(VouchesVerifyConfirmViewTest, theCountStaysWithinItsBoundsAndTheDeductionFollowsIt)
{
    const QString blueMinus = QStringLiteral("assets/images/vouches_verify_reduce_blue_icon.png");
    const QString greyMinus = QStringLiteral("assets/images/vouches_verify_reduce_gray_icon.png");
    const QString bluePlus = QStringLiteral("assets/images/vouches_verify_add_blue_icon.png");
    const QString greyPlus = QStringLiteral("assets/images/vouches_verify_add_gray_icon.png");
    // Looks both icons up again on every call, as their images change with the count.
    const auto icons = [&] {
        return std::pair{harness->find(QStringLiteral("vouchesConfirmMinus"))->property("name").toString(),
                         harness->find(QStringLiteral("vouchesConfirmPlus"))->property("name").toString()};
    };
    struct Step {
        const char *tap; // nullptr: as opened
        const char *count;
        const char *deduction;
        bool minusBlue, plusBlue;
    };
    struct Case {
        const char *name;
        const char *data;
        std::vector<Step> steps;
    };
    // The view opens on the highest count, and the deduction is originPrice times the count, in
    // fen: 2550 x 2 = 5100 shows as ￥51.0, and 1230 x 3 = 3690 as ￥36.9. Without a count the
    // voucher has one use, and without a price the deduction is ￥0.0. A tap on a grey icon leaves
    // both the count and the amount alone.
    const Case cases[] = {
        {"one use: both grey, the count stays",
         R"({"originPrice":2550})",
         {{nullptr, "1", "￥25.5", false, false}, {"vouchesConfirmPlus", "1", "￥25.5", false, false},
          {"vouchesConfirmMinus", "1", "￥25.5", false, false}}},
        {"two of 2550 fen",
         R"({"originPrice":2550,"count":2})",
         {{nullptr, "2", "￥51.0", true, false}, {"vouchesConfirmMinus", "1", "￥25.5", false, true}}},
        {"three: down to one and back up to three",
         R"({"originPrice":1230,"count":3})",
         {{nullptr, "3", "￥36.9", true, false}, {"vouchesConfirmMinus", "2", "￥24.6", true, true},
          {"vouchesConfirmMinus", "1", "￥12.3", false, true}, {"vouchesConfirmMinus", "1", "￥12.3", false, true},
          {"vouchesConfirmPlus", "2", "￥24.6", true, true}, {"vouchesConfirmPlus", "3", "￥36.9", true, false},
          {"vouchesConfirmPlus", "3", "￥36.9", true, false}}},
        {"no prices", R"({})", {{nullptr, "1", "￥0.0", false, false}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        openConfirm(c.data);
        for (const Step &step : c.steps) {
            SCOPED_TRACE(step.tap ? step.tap : "opened");
            if (step.tap)
                tap(step.tap);
            EXPECT_EQ(textOf("vouchesConfirmCount"), QString::fromLatin1(step.count));
            EXPECT_EQ(textOf("vouchesConfirmDeduction"), QString::fromUtf8(step.deduction));
            // Minus is blue above the lower bound and plus below the upper one, so at 2 of 3 both
            // are blue and with a single use neither is.
            EXPECT_EQ(icons(), std::pair(step.minusBlue ? blueMinus : greyMinus, step.plusBlue ? bluePlus : greyPlus));
        }
        // Closes the view and waits for its coroutine, so the next case does not find the old view
        // still open.
        tap("vouchesConfirmCancel");
        ASSERT_TRUE(closed(outcome));
    }
    // A price has at least one decimal and drops a further zero: 1234 gives ￥12.34, 1000 gives
    // ￥10.0, and the missing couponBuyPrice ￥0.0.
    openConfirm(R"({"originPrice":1234,"salePrice":1000,"minConsume":2,"count":4,"title":"双人餐"})");
    EXPECT_EQ(textOf("vouchesConfirm_originPrice"), QStringLiteral("￥12.34"));
    EXPECT_EQ(textOf("vouchesConfirm_salePrice"), QStringLiteral("￥10.0"));
    EXPECT_EQ(textOf("vouchesConfirm_couponBuyPrice"), QStringLiteral("￥0.0"));
    EXPECT_EQ(textOf("vouchesConfirmHint"), QStringLiteral("最少核销2张，最多核销4张券"));
    snapshotIn("module/vouches_verify", "vouches_verify_confirm", "zh", "CN");
}

TEST_F(VouchesVerifyConfirmViewTest, confirmTapsWithinTheDebounceSendOneWriteOffWithItsKeysInOrder)
{
    openConfirm(R"({"count":2,"couponId":"C1","chnOpenId":"O9","couponCodeList":["a","b"]})");
    server.setReply(QString::fromLatin1(consumePath),
                    FakeReply::envelope("00", "ok", Json::parse(R"({"data":{"status":"6"}})")));
    // Taps fall at 0, 200 and 400 ms and the loop ends at 600. The debounce runs from the last
    // tap, so the write-off is due at 900.
    for (int i = 0; i < 3; ++i) {
        tap("vouchesConfirmOk");
        clock.advance(200);
    }
    // Moves from 600 to 899 ms, one short of the due time; the next single millisecond sends the
    // request.
    clock.advance(500 - 200 - 1);
    harness->processEvents();
    EXPECT_FALSE(RequestLoading::isShown()) << "still within the debounce";
    clock.advance(1);
    ASSERT_TRUE(closed(outcome)) << "a used voucher closes the view";
    // Three taps, one write-off: a second request for the same voucher would show here.
    ASSERT_EQ(consumes(), 1);
    const QString cashierId = LocalRepository::instance().getCashierId();
    // Compared as text, not as parsed JSON, because the order of the keys is part of the
    // expectation. couponNum is the count the view opened on, the code is the one submitted, and a
    // ksOrderId absent from the prepare reply goes out as null rather than being left out.
    EXPECT_EQ(server.requestsTo(QString::fromLatin1(consumePath)).first().bodyText(),
              QStringLiteral(R"({"couponId":"C1","couponCode":"1234567890","couponNum":2,"source":"1","ksOrderId":null,)"
                             R"("couponCodeList":["a","b"],"deviceId":%1,"chnOpenId":"O9"})")
                  .arg(cashierId.isEmpty() ? QStringLiteral("\"\"") : QStringLiteral("\"%1\"").arg(cashierId)));
    EXPECT_TRUE(toastTexts().contains(Messages::text("vouchers_verify_success")));
}

TEST_F(VouchesVerifyConfirmViewTest, eachPlatformChecksItsOwnParametersBeforeAnyRequest)
{
    // A refusal is used on purpose: it keeps the view open, so cases that send and cases that are
    // stopped locally can end with the same steps.
    server.setReply(QString::fromLatin1(consumePath), FakeReply::envelope("00", "ok", Json::parse(R"({"data":{"status":"3"}})")));
    struct Case {
        const char *name;
        int merch;
        const char *data;
        const char *missing; // nullptr: the request goes out
        const char *couponId;
    };
    // The Kuaishou and Douyin cases carry a couponId so that the platform's own parameter is the
    // one missing. An empty couponCodeList counts as missing. Taobao sends couponId as an empty
    // string even though the prepare reply had T1, while Alipay passes its Z1 through.
    const Case cases[] = {
        {"Meituan without couponId", 0, R"({})", "couponId", nullptr},
        {"Kuaishou without ksOrderId", 2, R"({"couponId":"C1"})", "ksOrderId", nullptr},
        {"Douyin with an empty list", 1, R"({"couponId":"C1","couponCodeList":[]})", "couponCodeList", nullptr},
        {"Taobao sends an empty couponId", 3, R"({"couponId":"T1"})", nullptr, ""},
        {"Alipay with its couponId", 4, R"({"couponId":"Z1"})", nullptr, "Z1"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        openConfirm(c.data, c.merch);
        // Drops the recorded requests so that the count belongs to this case; the write-off reply
        // set before the loop still answers.
        server.clearRequests();
        toasts.toasts.clear();
        tap("vouchesConfirmOk");
        // The local checks also run after the debounce, so the stopped cases need this step too.
        clock.advance(500);
        if (c.missing) {
            ASSERT_TRUE(harness->waitFor([&] { return !toasts.toasts.empty(); }));
            // The whole list is compared: one toast naming the missing parameter and no other.
            EXPECT_EQ(toastTexts(), QStringList{Messages::text(QStringLiteral("tips_empty_parameter"),
                                                               {QString::fromLatin1(c.missing)})});
            EXPECT_EQ(consumes(), 0);
        } else {
            ASSERT_TRUE(harness->waitFor([&] { return toastTexts().contains(Messages::text("vouchers_verify_fail")); }));
            EXPECT_EQ(lastBody(consumePath).at("couponId"), c.couponId);
            // The expected source is derived from the platform index, not repeated in the table.
            EXPECT_EQ(lastBody(consumePath).at("source"),
                      VouchesVerifyMerch::value(VouchesVerifyMerch::fromIndex(c.merch)).toStdString());
        }
        EXPECT_NE(harness->find(QStringLiteral("vouchesVerifyConfirmView")), nullptr) << "the view stays open";
        tap("vouchesConfirmCancel");
        ASSERT_TRUE(closed(outcome));
    }
}

TEST_F(VouchesVerifyConfirmViewTest, eachReplyLeavesTheViewAsTheCashierNeedsIt)
{
    struct Case {
        const char *name;
        FakeReply reply;
        const char *toast; // the last toast
        bool closes;
    };
    // A refused status and an error envelope both mean the voucher was not written off. A reply
    // without a status, or without data, proves neither success nor failure, so it has a toast of
    // its own and the view stays open.
    const Case cases[] = {
        {"refused: status 3", FakeReply::envelope("00", "ok", Json::parse(R"({"data":{"status":"3"}})")),
         "vouchers_verify_fail", false},
        {"server error", FakeReply::envelope("E5", QStringLiteral("系统繁忙")), "vouchers_verify_fail", false},
        {"no status: the outcome is unknown", FakeReply::envelope("00", "ok", Json::parse(R"({"data":{}})")),
         "vouchers_verify_result_unknown", false},
        {"no data", FakeReply::envelope("00", "ok"), "vouchers_verify_result_unknown", false},
        {"used: status 6", FakeReply::envelope("00", "ok", Json::parse(R"({"data":{"status":"6"}})")),
         "vouchers_verify_success", true},
    };
    // Runs across the cases because the server's requests are not cleared between them: the two
    // unknown outcomes expect 1 and then 2.
    qsizetype lists = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        openConfirm(R"({"couponId":"C1"})");
        server.setReply(QString::fromLatin1(consumePath), c.reply);
        toasts.toasts.clear();
        // Created after the view has opened, so signals sent while submitting the code are not
        // counted.
        QSignalSpy scan(page, &VouchesVerifyLogic::scanTextRefreshed);
        QSignalSpy input(page, &VouchesVerifyLogic::inputTextRefreshed);
        tap("vouchesConfirmOk");
        clock.advance(500);
        const QString expected = Messages::text(QString::fromLatin1(c.toast));
        // Waits for the last toast, since others may come before it; on failure the toasts seen
        // are printed.
        ASSERT_TRUE(harness->waitFor([&] { return !toastTexts().isEmpty() && toastTexts().last() == expected; }))
            << toastTexts().join('|').toStdString();
        // Success refreshes both text fields once; an outcome that keeps the view open must leave
        // them untouched until the cashier cancels.
        EXPECT_EQ(scan.size(), c.closes ? 1 : 0);
        EXPECT_EQ(input.size(), c.closes ? 1 : 0);
        if (QString::fromLatin1(c.toast) == QLatin1String("vouchers_verify_result_unknown")) {
            ++lists;
            EXPECT_TRUE(harness->waitFor([&] { return server.requestsTo(QString::fromLatin1(recordsPath)).size() == lists; }))
                << "the records are asked again, where the cashier can see what happened";
        }
        if (c.closes) {
            ASSERT_TRUE(closed(outcome));
        } else {
            EXPECT_NE(harness->find(QStringLiteral("vouchesVerifyConfirmView")), nullptr);
            tap("vouchesConfirmCancel");
            ASSERT_TRUE(closed(outcome));
            // The spy stood at 0 after the reply, so this one signal comes from the cancel.
            EXPECT_EQ(scan.size(), 1) << "cancel empties both fields";
        }
    }
}

TEST_F(VouchesVerifyConfirmViewTest, aPendingWriteOffIgnoresFurtherConfirms)
{
    openConfirm(R"({"couponId":"C1"})");
    // The held reply keeps the write-off pending until releaseHeld, which leaves a window for a
    // second confirm.
    server.setReply(QString::fromLatin1(consumePath),
                    FakeReply::held(FakeReply::envelope("00", "ok", Json::parse(R"({"data":{"status":"6"}})"))));
    tap("vouchesConfirmOk");
    clock.advance(500);
    // The first request must have reached the server before the second confirm, or the debounce
    // could merge the two and the pending state would go untested.
    ASSERT_TRUE(harness->waitFor([&] { return consumes() == 1; }));
    // The loading overlay covers the view on a screen; the controller still refuses a second one.
    page->confirmConsume(QStringLiteral("1234567890"));
    // Gives a second write-off the full debounce to go out, so a count of one means it was refused
    // and not merely late.
    clock.advance(500);
    harness->processEvents();
    server.releaseHeld();
    ASSERT_TRUE(closed(outcome));
    // Checked after the view has closed, when the pending write-off has run to its end.
    EXPECT_EQ(consumes(), 1);
}

TEST_F(VouchesVerifyConfirmViewTest, pictureInEnglish)
{
    // Must come before openConfirm, which would otherwise load the default language.
    load("en", "US");
    openConfirm(R"({"originPrice":1234,"salePrice":1000,"couponBuyPrice":990,"minConsume":1,"count":4,
                    "title":"Dinner for two"})");
    snapshotIn("module/vouches_verify", "vouches_verify_confirm", "en", "US");
    { const QStringList warnings = harness->takeWarnings(); EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char(10)).toStdString(); }
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(VouchesVerifyConfirmViewTest);
