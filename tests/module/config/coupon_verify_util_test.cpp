/*
 * Drives the voucher flow against a scripted server, a fake clock, an in-memory record store and
 * scripted dialogs: preparing a code, checking the goods, verifying, following up a pending
 * result, adding the line and revoking. A test sets its replies and dialog answers first, then
 * starts a coroutine, moves the clock if the flow waits, and waits for the result. Outcomes are
 * read from a journal shared by the dine-in and dialog fakes, from the stored records, and from
 * captured requests, toasts and logs. The voucher util and the goods cache outlive a single test,
 * so the fixture resets both.
 */
#include "module/config/coupon_verify_util.h"

#include "module/config/line_builder_fakes.h"
#include "net/network_repository_fixture.h"

#include "intl/messages.h"
#include "module/config/init_goods_detail.h"
#include "pub/manager/shop_manager.h"
#include "shared_process.h"

using namespace linetest;
using repotest::json;

namespace {

// The paths serve twice: as keys under which replies are scripted and as filters when requests are
// counted. A path that differs from the one the flow calls would leave the scripted reply unused.
const QString kFirst = QStringLiteral("shop/tessaryBusi/v1/verificationCouponFirst");
const QString kPrepare = QStringLiteral("shop/tessaryBusi/v1/verificationCouponFirstPrepare");
const QString kQuery = QStringLiteral("shop/tessaryBusi/v1/verificationCouponFirstInfoQuery");
const QString kRevoke = QStringLiteral("shop/tessaryBusi/v1/revokeVerificationCouponFirst");

// Expected texts are looked up by key, so the tests do not depend on the wording or the language.
QString cvtText(const char *key) { return Messages::text(QString::fromLatin1(key)); }

// Turns a task without a result into one that yields true, since Pending<bool> needs a value to
// wait for. The task is taken by value so that the coroutine frame owns it while it is suspended.
QCoro::Task<bool> cvtDone(QCoro::Task<> task)
{
    co_await std::move(task);
    co_return true;
}
// Starts a step that yields nothing.
Pending<bool> startVoid(QCoro::Task<> task) { return start(cvtDone(std::move(task))); }

// Comparing parsed fields makes the checks independent of key order and spacing in the body.
json cvtBody(const CapturedRequest &request) { return json::parse(request.bodyText().toStdString()); }

// Sets up one sellable voucher, its goods V with the item V-1, and the fakes that record what the
// flow does with it. Tests that need other goods build their own GoodsFixture.
class CouponVerifyTest : public repotest::NetworkRepositoryTest {
protected:
    void SetUp() override
    {
        NetworkRepositoryTest::SetUp();
        // Puts the shop in dinner mode; added lines then reach the dine-in fake and appear in the
        // journal as "dine add".
        shopManager()._shopBusinessModeType = ShopBusinessModeType::dinner;
        // The voucher's goods: cached detail and goods entry.
        goods.cache();
        CacheService::instance().updateSpuInfo(std::optional<SpuList>(goods.spu));
        prepared.title = QStringLiteral("Noodle set");
        prepared.couponCode = QStringLiteral("ABCD123456WXYZ");
        CouponSkuInfo sku;
        // Both ids have to match the goods fixture below, which is built as "V" with one item;
        // otherwise the voucher's goods would not be found in the cache.
        sku.spuId = QStringLiteral("V");
        sku.skuId = QStringLiteral("V-1");
        prepared.skuList = QList{sku};
    }
    void TearDown() override
    {
        // Ends a flow that a failed test may have left running. The flag lives in the shared util,
        // so the next test in the same process would otherwise start inside a flow.
        couponVerifyUtil().finishVerificationCouponGoods();
        CacheService::instance().clear();
        NetworkRepositoryTest::TearDown();
    }

    // Gives verifyCouponFirst the result that the goods check would have produced, so verification
    // can be tested without the count dialog.
    CouponGoodsInfo goodsInfo(qint64 count = 1)
    {
        return CouponGoodsInfo{count, goods.spu, goods.sku(1), QStringLiteral("V-1")};
    }
    // Once the flow is waiting (`waiting` holds), moves the fake clock by one follow-up wait and
    // lets the query of that turn arrive.
    void nextFollowUp(int expectedRequests, const std::function<bool()> &waiting)
    {
        ASSERT_TRUE(until(waiting));
        clock.advance(1999);
        // Lets the event loop run for a moment, so that a query sent too early has time to arrive
        // and be counted.
        QTest::qWait(20);
        EXPECT_EQ(server.requestCount(), expectedRequests - 1) << "queried before the wait was over";
        clock.advance(1);
        ASSERT_TRUE(server.waitForRequests(expectedRequests));
    }
    // Tells that attempt n has been logged, which is the sign that the flow has gone on to its
    // next wait. The returned function captures the fixture and must not outlive it.
    std::function<bool()> afterAttempt(int n)
    {
        return [this, n] { return !logs.matching(QStringLiteral("第%1次查询核销结果").arg(n)).isEmpty(); };
    }
    // A cart line as it looks after a verified voucher was added. The record id links it to the
    // stored record, and the name is the one that shows up in the cancel dialog.
    static GoodsInfo voucherLine(const QString &recordId)
    {
        GoodsInfo line;
        line.skuId = QStringLiteral("V-1");
        line.verificationRecordId = recordId;
        line.isPackageCouponDeduction = QStringLiteral("1");
        line.languageSkuName = QStringLiteral("Noodles");
        return line;
    }

    GoodsFixture goods{QStringLiteral("V"), 1};
    AfterCouponPrepareEntity prepared;
    // Declared before the two fakes that keep its address, so it is built before them and
    // destroyed after them.
    QStringList journal;
    RecordingDineIn dineIn{&journal};
    ScriptedDialogs dialogs{&journal};
    MemoryRecordStore store;
    LogCapture logs;
};

} // namespace

// The length is judged on the trimmed code: " 1234 " has six characters but only four count, and
// it is refused, while "ABC12" with five goes out.
TEST_F(CouponVerifyTest, aShortCodeSendsNothingAndACodeInBlanksGoesOutTrimmed)
{
    auto &util = couponVerifyUtil();
    auto rejected = start(util.prepareCouponFirst(QStringLiteral(" 1234 "), QStringLiteral("先核销"), QStringLiteral("1")));
    EXPECT_FALSE(rejected.wait().has_value());
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_TRUE(ownToasts.messages().contains(cvtText("vip_scanFailedToast")));

    server.setReply(kPrepare, FakeReply::envelope("00", "ok",
                                                  json{{"couponCode", "ABC12"}, {"title", "Noodle set"},
                                                       {"skuList", json::array({{{"spuId", "V"}, {"skuId", "V-1"}}})}}));
    auto sent = start(util.prepareCouponFirst(QStringLiteral("  ABC12  "), QStringLiteral("先核销"), QStringLiteral("2")));
    auto &result = sent.wait();
    // The result has three layers. The outer one is empty when the code was refused before
    // sending, the middle one when the server answered with an error, and the inner one when a
    // successful answer holds no voucher. Each has to be checked before the next is read.
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(result->has_value());
    ASSERT_TRUE((*result)->has_value());
    EXPECT_EQ((**result)->title, "Noodle set");
    ASSERT_EQ(server.requestsTo(kPrepare).size(), 1);
    const json body = cvtBody(server.requestsTo(kPrepare).first());
    EXPECT_EQ(body["couponCode"], "ABC12");
    EXPECT_EQ(body["source"], "2");
}

// A success is a voucher only when it holds one: its code, its codes or its goods.
TEST_F(CouponVerifyTest, aSuccessWithoutAVoucherPreparesNothing)
{
    // prepared states whether the inner layer should hold a voucher; the two outer layers are
    // expected to be filled in all rows.
    struct Row {
        const char *name;
        json payload;
        bool prepared;
    };
    // The second row has a title but no code, codes or goods, which shows that a title alone does
    // not make a voucher. Each of the last three rows has just one of the fields that do.
    const Row rows[] = {
        {"the envelope alone", json::object(), false},
        {"empty fields", json{{"couponCode", ""}, {"couponCodeList", json::array()}, {"skuList", json::array()}, {"title", "套餐"}}, false},
        {"a code", json{{"couponCode", "ABC12"}}, true},
        {"its codes", json{{"couponCodeList", json::array({"ABC12"})}}, true},
        {"its goods", json{{"skuList", json::array({{{"spuId", "V"}, {"skuId", "V-1"}}})}}, true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        server.setReply(kPrepare, FakeReply::envelope("00", "ok", r.payload));
        auto sent = start(couponVerifyUtil().prepareCouponFirst(QStringLiteral("ABC12"), QStringLiteral("先核销"), QStringLiteral("1")));
        auto &result = sent.wait();
        ASSERT_TRUE(result.has_value());
        ASSERT_TRUE(result->has_value()) << "the server's answer is no error";
        EXPECT_EQ((*result)->has_value(), r.prepared);
    }
    // Matches the two rows without a voucher; the three others must not write this entry.
    EXPECT_EQ(logs.matching(QStringLiteral("验券准备无记录")).size(), 2);
}

// Covers both a successful and a failed preparation, because the code can reach the log through
// the request, the answer or the error.
TEST_F(CouponVerifyTest, theLogHoldsMaskedVoucherCodesOnly)
{
    server.setReply(kPrepare, FakeReply::envelope("00", "ok",
                                                  json{{"couponCode", "ABCD123456WXYZ"},
                                                       {"couponCodeList", json::array({"ABCD123456WXYZ", "EFGH987654STUV"})}}));
    auto sent = start(couponVerifyUtil().prepareCouponFirst(QStringLiteral("ABCD123456WXYZ"), QStringLiteral("先核销"),
                                                            QStringLiteral("1")));
    sent.wait();
    // The error answer carries no code, so on this path the code in the log can come only from the
    // request side.
    server.setReply(kPrepare, FakeReply::envelope("E1", "no such voucher"));
    auto failed = start(couponVerifyUtil().prepareCouponFirst(QStringLiteral("EFGH987654STUV"), QStringLiteral("先核销"),
                                                              QStringLiteral("1")));
    failed.wait();
    // The first four and last four characters stay and the middle is starred: "ABCD123456WXYZ"
    // becomes "ABCD******WXYZ". Requiring the masked form as well keeps the test from passing
    // merely because nothing was logged.
    EXPECT_FALSE(logs.matching(QStringLiteral("ABCD******WXYZ")).isEmpty());
    EXPECT_FALSE(logs.matching(QStringLiteral("EFGH******STUV")).isEmpty());
    EXPECT_TRUE(logs.matching(QStringLiteral("ABCD123456WXYZ")).isEmpty());
    EXPECT_TRUE(logs.matching(QStringLiteral("EFGH987654STUV")).isEmpty());
}

// Follows one verification through three requests: the first answer is pending, the first query is
// still pending, and the second query reports it verified.
TEST_F(CouponVerifyTest, aPendingVerificationIsQueriedTwoSecondsApartUntilItIsVerified)
{
    server.setReply(kFirst, FakeReply::envelope("00", "ok",
                                                json{{"busiOrderId", "B1"}, {"status", "1"},
                                                     {"verificationRecordId", "R1"}, {"goodsId", "I1"}}));
    // Queued replies are used up in order, one per query. Only the second carries the order id,
    // the record id and the amount, so the flow has to take them from the answer that ends the
    // wait.
    server.enqueueReply(kQuery, FakeReply::envelope("00", "ok", json{{"status", "1"}}));
    server.enqueueReply(kQuery, FakeReply::envelope("00", "ok",
                                                    json{{"status", "2"}, {"busiOrderId", "B1"},
                                                         {"verificationRecordId", "R1"}, {"goodsId", "I1"},
                                                         {"amount", 1500}, {"num", 1}}));
    QStringList orderIds;
    PayTypeInfo meituan;
    meituan.paymentName = QStringLiteral("Meituan");
    meituan.paymentType = QStringLiteral("5");
    // The callback writes to a local list by reference, so the flow has to finish, as flow.wait()
    // ensures, before the test leaves this scope.
    auto flow = startVoid(couponVerifyUtil().verifyCouponFirst(
        QStringLiteral("O1"), QStringLiteral("2"), goodsInfo(), prepared, meituan, QStringLiteral("1"),
        QStringLiteral("T1"), [&](const QString &id) { orderIds << id; }));
    ASSERT_TRUE(server.waitForRequests(1));
    const json sent = cvtBody(server.requestsTo(kFirst).first());
    // Numbers travel as text. payType "9" is the letter that belongs to coupon source "1", while
    // paymentNameId "5" is the payment type of the chosen pay method.
    EXPECT_EQ(sent["num"], "1");
    EXPECT_EQ(sent["oriPrice"], "100");
    EXPECT_EQ(sent["payType"], "9");
    EXPECT_EQ(sent["paymentNameId"], "5");
    EXPECT_EQ(sent["checkOutType"], "2");
    EXPECT_EQ(sent["tableId"], "T1");
    // The order id from the first answer signals that the flow has reached its first wait; for the
    // second wait the log entry of attempt 1 does so.
    nextFollowUp(2, [&] { return orderIds.size() == 1; });
    nextFollowUp(3, afterAttempt(1));
    flow.wait();
    // The line is added once, although the result took three requests to arrive.
    EXPECT_EQ(journal, QStringList{"dine add V-1x1v"});
    // B1 is reported twice, by the first answer and by the final query. The pending query in
    // between has no order id and reports nothing.
    EXPECT_EQ(orderIds, (QStringList{"B1", "B1"}));
    ASSERT_TRUE(store.records.contains(QStringLiteral("R1")));
    EXPECT_EQ(store.records.value(QStringLiteral("R1")).amount, 1500);
    // No third query.
    clock.advance(4000);
    // The clock has just moved by two full waits, so a follow-up still scheduled would have fired;
    // this gives it time to reach the server.
    QTest::qWait(20);
    EXPECT_EQ(server.requestsTo(kQuery).size(), 2);
    const json query = cvtBody(server.requestsTo(kQuery).first());
    // The query repeats the requestId of the verification, which ties both to the same attempt.
    EXPECT_EQ(query["requestId"], sent["requestId"]);
    EXPECT_EQ(query["verificationRecordId"], "R1");
}

// Takes the statuses that end the flow with the first answer: "2" adds the line, "5" shows a
// failure message, and neither sends a query.
TEST_F(CouponVerifyTest, verificationOutcomesByStatus)
{
    struct Row {
        const char *status;
        QStringList expected;
        int queries;
    };
    const std::vector<Row> rows = {
        {"2", {"dine add V-1x1v"}, 0},
        {"5", {QStringLiteral("iknow ") + cvtText("coupon_verify_fail_tips")}, 0},
        {"7", {}, 0}, // unlisted: the flow ends without a query and without a message
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.status);
        // Journal and requests are shared by the rows; without clearing them, the first row's
        // added line would fail the comparison in the second.
        journal.clear();
        server.clearRequests();
        server.setReply(kFirst, FakeReply::envelope("00", "ok",
                                                    json{{"status", r.status}, {"verificationRecordId", "R1"},
                                                         {"goodsId", "I1"}}));
        auto flow = startVoid(couponVerifyUtil().verifyCouponFirst(QString(), QStringLiteral("1"), goodsInfo(), prepared,
                                                               PayTypeInfo{}, QStringLiteral("1"), QString()));
        flow.wait();
        EXPECT_EQ(journal, r.expected);
        EXPECT_EQ(server.requestsTo(kQuery).size(), r.queries);
        // Ends the flow before the next row, so that no row starts with the state of the one
        // before.
        couponVerifyUtil().finishVerificationCouponGoods();
    }
}

// Covers the upper limit of the follow-up: after three pending queries the flow stops asking and
// shows a dialog instead of adding the line.
TEST_F(CouponVerifyTest, stillPendingAfterThreeTriesTellsTheCashierTheStateIsUnknown)
{
    // Status "0" is pending, as "1" is in the test of the two-second wait. The query reply is set,
    // not queued, so it answers all three queries alike.
    server.setReply(kFirst, FakeReply::envelope("00", "ok", json{{"status", "0"}, {"verificationRecordId", "R1"}}));
    server.setReply(kQuery, FakeReply::envelope("00", "ok", json{{"status", "0"}}));
    dialogs.overlayAnswers = {false};
    auto flow = startVoid(couponVerifyUtil().verifyCouponFirst(QString(), QStringLiteral("1"), goodsInfo(), prepared,
                                                           PayTypeInfo{}, QStringLiteral("1"), QString()));
    ASSERT_TRUE(server.waitForRequests(1));
    // No order callback is passed here, so the first wait is recognised by its log entry. The
    // counts go 2, 3, 4: one verification plus three queries.
    nextFollowUp(2, [&] { return !logs.matching(QStringLiteral("跟进核销结果")).isEmpty(); });
    nextFollowUp(3, afterAttempt(1));
    nextFollowUp(4, afterAttempt(2));
    flow.wait();
    EXPECT_EQ(server.requestsTo(kQuery).size(), 3);
    // The dialog is the only journal entry, which proves that no line was added while the state
    // was unknown.
    EXPECT_EQ(journal, QStringList{QStringLiteral("overlay ") + cvtText("group_purchase_first")});
    EXPECT_FALSE(couponVerifyUtil().isVerificationCouponGoods);
}

TEST_F(CouponVerifyTest, verifiedGoodsMissingFromTheCacheAreRevokedAtOnce)
{
    // Undoes the caching of SetUp, so the server verifies a voucher whose goods can no longer be
    // found.
    CacheService::instance().clear();
    server.setReply(kFirst, FakeReply::envelope("00", "ok", json{{"status", "2"}, {"verificationRecordId", "R1"}}));
    server.setReply(kRevoke, FakeReply::envelope("00", "ok"));
    auto flow = startVoid(couponVerifyUtil().verifyCouponFirst(QString(), QStringLiteral("1"), goodsInfo(), prepared,
                                                           PayTypeInfo{}, QStringLiteral("1"), QString()));
    flow.wait();
    // The message names the voucher by its prepared title, since there are no goods to take a name
    // from.
    EXPECT_EQ(journal, QStringList{QStringLiteral("iknow 团购核销商品Noodle set不存在,将撤销核销!")});
    // The voucher has already been used up on the server, so it must be given back; the request
    // has arrived by the time the flow ends.
    ASSERT_EQ(server.requestsTo(kRevoke).size(), 1);
    const json body = cvtBody(server.requestsTo(kRevoke).first());
    EXPECT_EQ(body["verificationRecordId"], "R1");
    EXPECT_EQ(body["revokeType"], couponRevokeTypeValue(CouponRevokeType::record).toStdString());
    // No record may stay behind for a voucher that was revoked, or a later cart clearing would try
    // to revoke it again.
    EXPECT_TRUE(store.records.isEmpty());
}

// When the revoke call fails, the util queries the verification and trusts the reported status:
// "6" means revoked and drops the record, while "2" means still verified and keeps it.
TEST_F(CouponVerifyTest, aFailedRevocationCountsAsDoneOnlyWhenTheServerReportsItRevoked)
{
    auto &util = couponVerifyUtil();
    store.setRecord(CouponRecord(QStringLiteral("B1"), {}, QStringLiteral("R1"), 100, 1, {}, {}, {}));
    // Stays in force for both revocations below; only the queued query replies differ.
    server.setReply(kRevoke, FakeReply::envelope("E9", "revoke failed"));
    server.enqueueReply(kQuery, FakeReply::envelope("00", "ok", json{{"status", "6"}}));
    auto revoked = start(util.revokeVerificationCouponFirst(CouponRevokeType::record, std::nullopt, QStringLiteral("Q1"),
                                                            QStringLiteral("R1")));
    EXPECT_TRUE(revoked.wait());
    EXPECT_FALSE(store.records.contains(QStringLiteral("R1")));

    // Not reported revoked: the record stays, so clearing the cart asks again.
    store.setRecord(CouponRecord(QStringLiteral("B1"), {}, QStringLiteral("R2"), 100, 1, {}, {}, {}));
    server.enqueueReply(kQuery, FakeReply::envelope("00", "ok", json{{"status", "2"}}));
    // Passes no request id: the record id alone is enough to try the revocation.
    auto kept = start(util.revokeVerificationCouponFirst(CouponRevokeType::record, std::nullopt, std::nullopt,
                                                         QStringLiteral("R2")));
    EXPECT_FALSE(kept.wait());
    EXPECT_TRUE(store.records.contains(QStringLiteral("R2")));

    // Neither id: nothing is sent.
    const int before = server.requestCount();
    // With neither a request id nor a record id there is nothing to identify, so the answer is
    // false without a request.
    auto nothing = start(util.revokeVerificationCouponFirst(CouponRevokeType::order));
    EXPECT_FALSE(nothing.wait());
    EXPECT_EQ(server.requestCount(), before);
}

// The cart holds two voucher lines with a plain line between them. The first is confirmed and
// revoked, the second is cancelled, and the result is false because one voucher remains.
TEST_F(CouponVerifyTest, clearingTwoVoucherLinesWithTheSecondCancelledAnswersFalseAndKeepsIt)
{
    store.setRecord(CouponRecord({}, {}, QStringLiteral("R1"), 100, 1, {}, {}, {}));
    store.setRecord(CouponRecord({}, {}, QStringLiteral("R2"), 100, 1, {}, {}, {}));
    server.setReply(kRevoke, FakeReply::envelope("00", "ok"));
    // The answers are used in the order in which the lines are asked about: true for R1, false for
    // R2. The plain line needs no answer.
    dialogs.cancelAnswers = {true, false};
    QList<GoodsInfo> cart{voucherLine(QStringLiteral("R1")), GoodsInfo{}, voucherLine(QStringLiteral("R2"))};
    // Stands in for the cart's own removal and answers true only if exactly one line went. The
    // lambda is a coroutine that captures the cart, so the remover object has to live until the
    // clearing has ended; the line is passed by value for the same reason.
    CouponVerifyUtil::LineRemover remover = [&cart](GoodsInfo line) -> QCoro::Task<bool> {
        const qsizetype removed = cart.removeIf([&](const GoodsInfo &g) { return g.verificationRecordId == line.verificationRecordId; });
        co_return removed == 1;
    };
    auto cleared = start(couponVerifyUtil().clearCouponGoods(store.records, cart, remover));
    EXPECT_FALSE(cleared.wait());
    // The plain line and the R2 line are left. One revoke request and the remaining key R2 show
    // that records and cart stay in step.
    ASSERT_EQ(cart.size(), 2);
    EXPECT_EQ(cart.last().verificationRecordId, "R2");
    EXPECT_EQ(server.requestsTo(kRevoke).size(), 1);
    EXPECT_EQ(store.records.keys(), QStringList{"R2"});
    EXPECT_TRUE(journal.first().endsWith(Messages::text(QStringLiteral("coupon_delete_cancel_content_tips"),
                                                        {QStringLiteral("Noodles")})));

    // No records: true at once, nothing asked.
    journal.clear();
    auto empty = start(couponVerifyUtil().clearCouponGoods({}, cart, remover));
    EXPECT_TRUE(empty.wait());
    EXPECT_TRUE(journal.isEmpty());
}

TEST_F(CouponVerifyTest, aFailedRevocationOfADeletedLineKeepsTheLineAndSaysSo)
{
    store.setRecord(CouponRecord({}, {}, QStringLiteral("R1"), 100, 1, {}, {}, {}));
    server.setReply(kRevoke, FakeReply::envelope("E9", "revoke failed"));
    // Status "2" says that the voucher is still verified, so the failed revocation cannot be
    // counted as done.
    server.setReply(kQuery, FakeReply::envelope("00", "ok", json{{"status", "2"}}));
    dialogs.cancelAnswers = {true};
    QList<GoodsInfo> cart{voucherLine(QStringLiteral("R1"))};
    // Would empty the cart if called. The size of 1 checked below therefore shows that a line is
    // removed only after its revocation succeeded.
    CouponVerifyUtil::LineRemover remover = [&cart](GoodsInfo) -> QCoro::Task<bool> {
        cart.clear();
        co_return true;
    };
    auto cleared = start(couponVerifyUtil().clearCouponGoods(store.records, cart, remover));
    EXPECT_FALSE(cleared.wait());
    EXPECT_EQ(cart.size(), 1);
    EXPECT_TRUE(store.records.contains(QStringLiteral("R1")));
    EXPECT_TRUE(ownToasts.messages().contains(cvtText("coupon_verify_fail")));
}

// Interrupting asks the cashier once: true adds the line and leaves the voucher used, false
// revokes it on the server and calls the revoked callback.
TEST_F(CouponVerifyTest, interruptingAJustVerifiedLineRevokesItUnlessTheCashierAddsIt)
{
    auto &util = couponVerifyUtil();
    server.setReply(kRevoke, FakeReply::envelope("00", "ok"));
    int added = 0, revoked = 0;
    // Set by hand in place of a real verification; without it the util would treat the call as
    // outside a flow and ask nothing.
    util.isVerificationCouponGoods = true;
    dialogs.overlayAnswers = {true, false};
    auto add = startVoid(util.interruptVerificationCouponGoods([&] { ++added; }, voucherLine(QStringLiteral("R1")),
                                                           [&] { ++revoked; }));
    add.wait();
    EXPECT_EQ(added, 1);
    EXPECT_EQ(server.requestCount(), 0);
    // Works without setting the flag again, so adding the line did not end the flow. The revoking
    // answer does, as the check of the flag below shows.
    auto revoke = startVoid(util.interruptVerificationCouponGoods([&] { ++added; }, voucherLine(QStringLiteral("R1")),
                                                              [&] { ++revoked; }));
    revoke.wait();
    EXPECT_EQ(revoked, 1);
    EXPECT_FALSE(util.isVerificationCouponGoods);
    // Outside a running flow nothing is asked.
    journal.clear();
    auto idle = startVoid(util.interruptVerificationCouponGoods({}, voucherLine(QStringLiteral("R1")), {}));
    idle.wait();
    EXPECT_TRUE(journal.isEmpty());
}

// Checks the goods before anything is verified, entirely from the cache: the zero request count
// further down covers the accepted case and the five refused ones.
TEST_F(CouponVerifyTest, theGoodsCheckRefusesWhatCannotBeSoldAndAsksForTheCount)
{
    PayTypeInfo meituan;
    // The scripted answer of the count dialog, which has to come back as couponNum.
    dialogs.count = 2;
    auto ok = start(couponVerifyUtil().verifyCouponGoods(prepared, meituan));
    auto &info = ok.wait();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->couponNum, 2);
    EXPECT_EQ(info->skuId, "V-1");
    EXPECT_TRUE(info->toString().startsWith(QStringLiteral("CouponGoodsInfo{couponNum: 2, spuInfo: ")));

    // change alters the cached item before the check. An empty count stands for a cancelled count
    // dialog, and a null key means that no particular message is expected.
    struct Row {
        const char *name;
        std::function<void(goods_spu::SkuList &)> change;
        std::optional<qint64> count;
        const char *key;
    };
    // The first three rows fail on the item itself, whatever the count. In "more than stock" the
    // item can be sold, but the count of 2 exceeds the stock of 1.
    const std::vector<Row> rows = {
        {"off sale", [](goods_spu::SkuList &s) { s.status = QStringLiteral("2"); }, 1, "goods_take_off"},
        {"sold out", [](goods_spu::SkuList &s) { s.latestStockNum = qint64(0); }, 1, "goods_sell_out"},
        {"out of period", [](goods_spu::SkuList &s) { s.isSupplyOnTime = QStringLiteral("2"); }, 1,
         "notAvailableDuringCurrentPeriod"},
        {"more than stock", [](goods_spu::SkuList &s) { s.latestStockNum = qint64(1); }, 2, "dialog_stockLack"},
        {"cancelled", [](goods_spu::SkuList &) {}, std::nullopt, nullptr},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        journal.clear();
        // A fresh fixture per row keeps one row's change from reaching the next; caching it
        // replaces the entry for V.
        GoodsFixture changed(QStringLiteral("V"), 1);
        r.change(changed.sku(1));
        changed.cache();
        dialogs.count = r.count;
        auto refused = start(couponVerifyUtil().verifyCouponGoods(prepared, meituan));
        EXPECT_FALSE(refused.wait().has_value());
        if (r.key) {
            EXPECT_TRUE(journal.contains(QStringLiteral("iknow ") + cvtText(r.key))) << journal.join('|').toStdString();
        }
    }
    EXPECT_EQ(server.requestCount(), 0);

    journal.clear();
    // Works on a copy with an empty goods list. The voucher itself is then at fault, so the
    // message asks for a retry instead of naming a stock or sale problem.
    AfterCouponPrepareEntity broken = prepared;
    broken.skuList = QList<CouponSkuInfo>{};
    auto bad = start(couponVerifyUtil().verifyCouponGoods(broken, meituan));
    EXPECT_FALSE(bad.wait().has_value());
    EXPECT_EQ(journal, QStringList{"iknow 验券准备失败!验券商品信息异常,请重试"});
}

// The voucher is already verified when the line is built, so a refusal at this point must also
// give the voucher back.
TEST_F(CouponVerifyTest, aVoucherLineShortOfStockIsRefusedAndItsVerificationRevoked)
{
    server.setReply(kRevoke, FakeReply::envelope("00", "ok"));
    GoodsFixture g(QStringLiteral("K"), 1);
    // The voucher's count of 1 would fit the stock of 1, but the goods are sold in at least 2,
    // which the stock cannot cover.
    g.spu.saleMinNum = 2;
    g.sku(1).latestStockNum = qint64(1);
    g.cache();
    couponVerifyUtil().isVerificationCouponGoods = true;
    store.setRecord(CouponRecord({}, {}, QStringLiteral("R9"), 100, 1, {}, {}, {}));
    InitGoodsDetailOptions options;
    options.couponNum = 1;
    options.itemId = QStringLiteral("I9");
    options.verificationRecordId = QStringLiteral("R9");
    auto refused = start(InitGoodsDetail::initSpu2GoodsDetail(g.spu, options));
    EXPECT_FALSE(refused.wait());
    // Guards the call to first() below, and shows that the cashier sees one message and no line is
    // added.
    ASSERT_EQ(journal.size(), 1);
    EXPECT_EQ(journal.first(), QStringLiteral("iknow K-1 ") + cvtText("dialog_stockLack") +
                                   cvtText("coupon_verify_group_fail_tips1"));
    // The revocation was started, not awaited: it ends on its own.
    ASSERT_TRUE(until([&] { return !store.records.contains(QStringLiteral("R9")); }));
    // Read only after the record is gone, because the request may not have arrived yet when the
    // refusal returns.
    EXPECT_EQ(cvtBody(server.requestsTo(kRevoke).first())["verificationRecordId"], "R9");
}

TEST_F(CouponVerifyTest, aDetailMissingFromTheCacheIsLoadedAndKept)
{
    // Built but not cached, so the detail can come only from the scripted search reply.
    GoodsFixture loaded(QStringLiteral("L"), 1);
    server.setReply(QStringLiteral("shop/goodsSearch/v1/queryGoodsSpu"),
                    FakeReply::envelope("00", "ok", json{{"detail", loaded.detail.toJson()}}));
    auto added = start(InitGoodsDetail::initSpu2GoodsDetail(loaded.spu));
    EXPECT_TRUE(added.wait());
    EXPECT_EQ(journal, QStringList{"dine add L-1x1"});
    // The loaded detail is now in the cache, which spares the next use of these goods the request.
    EXPECT_NE(CacheService::instance().queryGoodsDetailByMap(QStringLiteral("L")), nullptr);

    // Neither cached nor loadable: refused with a toast.
    server.setReply(QStringLiteral("shop/goodsSearch/v1/queryGoodsSpu"), FakeReply::envelope("E1", "gone"));
    // Uses a new id, since L is cached by now and would be found without asking the server.
    GoodsFixture gone(QStringLiteral("N"), 1);
    auto refused = start(InitGoodsDetail::initSpu2GoodsDetail(gone.spu));
    EXPECT_FALSE(refused.wait());
    EXPECT_TRUE(ownToasts.messages().contains(cvtText("tips_get_goods_detail_fail")));
}

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(CouponVerifyTest);
