// A payment whose answer the program never saw (it was killed while the request was out) is kept
// in the settings store from before the request leaves until its answer is known; after the next
// login the program asks the server about it, settles the order and tells the cashier. Through the
// program's wiring (AppStart::installServices, the fast-food payment engine, the login's home
// step) against the fake merchant server.

#include "global/recovery_flow_fixture.h"

#include "pub/provider/currency_symbol.h"
#include "module/login/login_logic.h"
#include "module/payment_recovery/payment_recovery.h"
#include "pub/service/pending_payment_book.h"

namespace {

using RecoveryJson = nlohmann::ordered_json;
using RecoveryPay = QuickMealCheckoutPayUtils;

// Table bills are asked about at the second path, fast-food and counter orders at the first; the
// two answers also differ in shape (`payResponse` against `detail`), so a test has to pair path
// and reply by road.
const QString recoveryStatusPath = QStringLiteral("shop/tessaryBusi/v1/queryPayStatus");
const QString recoveryResultPath = QStringLiteral("shop/tessaryBusi/v1/queryPayResult");

// The kept records live in the settings store, not in this class, so they outlast one row of a
// case table. Each loop below clears them itself before it keeps or sends anything new.
class PaymentRecoveryTest : public RecoveryFlowTest {
protected:
    // A new order B1 of 50.00 with nothing paid yet.
    void newOrder()
    {
        // The rows of a case table share one fixture: dialogs, trolley, order id, payment flags
        // and captured requests of the row before must be gone before the order opens, or they
        // would count towards the next row.
        closeDialogs();
        QCoro::waitFor(QuickMealOperationPanelUtils::clearShoppingTrolley(true));
        checkout().setBusiOrderId(std::nullopt);
        RecoveryPay::resetFlags();
        server.clearRequests();
        // Amounts are in hundredths, so the 1000 paid below is 10.00 and leaves 40.00 of this
        // order due.
        openOrder(5000, 0);
    }

    // Gives the request ids in the order the book lists them, with no filter by shop: a record of
    // another shop shows up here too.
    static QStringList keptRequests()
    {
        QStringList out;
        for (const PendingPayment &p : PendingPaymentBook::all())
            out << p.requestPayId;
        return out;
    }
};

} // namespace

// The record is in the store when the request reaches the server, and stays only while the
// answer leaves the payment open.
TEST_F(PaymentRecoveryTest, aPaymentIsKeptFromBeforeItLeavesUntilItsAnswerSettlesIt)
{
    struct Case {
        const char *name;
        FakeReply reply;
        bool keptAfter;
    };
    // A paid, failed or refused answer settles the payment. With the reply dropped the program
    // can't tell whether the server took the money, so that record has to stay just as one under
    // way does.
    const std::vector<Case> cases = {
        {"paid", paid("2", 1000, "P1"), false},
        {"failed", paid("4", 1000, "P2"), false},
        {"refused by the server", FakeReply::envelope(QStringLiteral("E1"), QStringLiteral("no")), false},
        {"under way", paid("1", 1000, "P3"), true},
        {"the reply is lost", FakeReply::drop(), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The "under way" row leaves its record behind. Without this the next row would find two
        // records on arrival, and the responder, which accepts exactly one, would capture nothing.
        QCoro::waitFor(PendingPaymentBook::forgetOrder(QStringLiteral("B1")));
        newOrder();
        std::optional<RecoveryJson> keptOnArrival;
        // Runs while the request is at the server, which is the only moment that shows the record
        // was written before sending. It holds references to this pass's locals, so it must be
        // replaced or cleared before another request is made after the loop.
        server.setResponder([&](const CapturedRequest &r) -> std::optional<FakeReply> {
            if (!r.path.endsWith(firstPayPath))
                return std::nullopt;
            // Reads the raw store instead of asking the book, so the checks below also pin the
            // settings key and the JSON field names that a restarted program has to find.
            const auto kept = SpManager::getObjectList(QString::fromLatin1(PendingPaymentBook::settingsKey));
            if (kept && kept->size() == 1)
                keptOnArrival = kept->front();
            return c.reply;
        });
        RecoveryPay::FirstPayArgs args;
        args.payType = PayType::cash;
        QCoro::waitFor(RecoveryPay::firstPay(CashierType::cash, 1000, method("1", "C1", "现金", false), QStringLiteral("R-") + QString::fromLatin1(c.name), args));
        ASSERT_TRUE(keptOnArrival.has_value());
        const auto sent = bodies(firstPayPath);
        ASSERT_FALSE(sent.isEmpty());
        // The stored id must be the one the server received, since the later query names the
        // payment by it.
        EXPECT_EQ((*keptOnArrival)["requestPayId"], sent.last()["requestPayId"]);
        EXPECT_EQ((*keptOnArrival)["busiOrderId"], "B1");
        EXPECT_EQ((*keptOnArrival)["road"], "quickMeal");
        EXPECT_EQ((*keptOnArrival)["shopId"], "S1");
        EXPECT_EQ((*keptOnArrival)["amount"], 1000);
        EXPECT_EQ((*keptOnArrival)["firstPayment"], true);
        EXPECT_EQ(keptRequests().size(), c.keptAfter ? 1 : 0);
    }
    // A finished order has nothing left to ask about.
    server.setResponder(nullptr);
    // The last row, the lost reply, still has its record here; finishing the order must remove it.
    // The check waits, so the removal may end after `finishOrder` returns.
    QCoro::waitFor(RecoveryPay::finishOrder());
    ASSERT_TRUE(until([&] { return keptRequests().isEmpty(); }));
}

// After a restart and login: the kept payment is asked about with its own request id, the order
// settled as the answer says, the cashier told, and the record removed once the outcome is known.
TEST_F(PaymentRecoveryTest, theNextLoginAsksAboutAKeptPaymentAndSettlesItsOrder)
{
    using Road = PendingPayment::Road;
    // `finishes` and `closes` say whether one finish or close request is expected, or none;
    // `message` is a text key, filled in with order, method and amount.
    struct Case {
        const char *name;
        Road road;
        bool firstPayment;
        FakeReply answer;
        bool finishes;
        bool closes;
        const char *message;
        bool keptAfter;
    };
    const auto status = [](const char *payStatus) {
        return FakeReply::envelope(QStringLiteral("00"), QString(),
                                   {{"detail", {{"payId", "P1"}, {"payStatus", payStatus}, {"amount", 2180}}}});
    };
    const auto dineInStatus = [](const char *payStatus) {
        return FakeReply::envelope(QStringLiteral("00"), QString(),
                                   {{"payResponse", {{"orderPayId", "OP1"}, {"payStatus", payStatus}, {"amount", 2180}}}});
    };
    // A failed payment closes the order only if it was the first one: status 3 with `firstPayment`
    // true closes, status 6 with false leaves open an order that holds another payment. Dine-in
    // bills are neither finished nor closed, even for a failed first payment. Only status 1 and
    // the 503 keep the record.
    const std::vector<Case> cases = {
        {"fast food, paid: finished", Road::quickMeal, true, status("2"), true, false, "pending_pay_paid_finished", false},
        {"counter, paid: finished", Road::counter, false, status("2"), true, false, "pending_pay_paid_finished", false},
        {"fast food, failed first payment: closed", Road::quickMeal, true, status("3"), false, true,
         "pending_pay_failed_closed", false},
        {"counter, failed after another payment: left open", Road::counter, false, status("6"), false, false,
         "pending_pay_failed_open", false},
        {"closed by the server", Road::quickMeal, true, FakeReply::envelope(QStringLiteral("NEB7003"), QStringLiteral("closed")),
         false, true, "pending_pay_failed_closed", false},
        {"still under way: asked again next time", Road::quickMeal, true, status("1"), false, false,
         "pending_pay_under_way", true},
        {"the server cannot be asked", Road::counter, true, FakeReply::withStatus(503), false, false,
         "pending_pay_unknown", true},
        {"dine-in, paid: the table's bill stays open", Road::dineIn, false, dineInStatus("2"), false, false,
         "pending_pay_paid_table_open", false},
        {"dine-in, failed", Road::dineIn, true, dineInStatus("4"), false, false, "pending_pay_failed_table_open", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        closeDialogs();
        // The ids are copied out before the loop starts, so forgetting records while walking them
        // is fine. At least RX is left over from each earlier row.
        for (const QString &request : keptRequests())
            QCoro::waitFor(PendingPaymentBook::forget(request));
        server.clearRequests();
        PendingPayment payment = PendingPaymentBook::payment(c.road, QStringLiteral("B7"), QStringLiteral("R7"), 2180,
                                                             QStringLiteral("现金"));
        payment.firstPayment = c.firstPayment;
        payment.tableName = QStringLiteral("A01");
        ASSERT_TRUE(QCoro::waitFor(PendingPaymentBook::keep(payment)));
        // Another shop's payment is left alone.
        PendingPayment other = PendingPaymentBook::payment(c.road, QStringLiteral("X1"), QStringLiteral("RX"), 100, QString());
        // The shop logged in is S1, so this record must cause no query; the single query expected
        // below proves it.
        other.shopId = QStringLiteral("S9");
        ASSERT_TRUE(QCoro::waitFor(PendingPaymentBook::keep(other)));
        server.setReply(c.road == Road::dineIn ? recoveryResultPath : recoveryStatusPath, c.answer);
        // Set for each row, also where no finish is expected, so a count of zero means the program
        // did not ask.
        server.setReply(finishPath, FakeReply::envelope(QStringLiteral("00")));

        LoginUtils::switchToHomePage(QStringLiteral("/quickMealMain"), true);
        const std::optional<QString> message = alertMessage();
        ASSERT_TRUE(message.has_value());
        // The table name is set on every payment, yet only dine-in shows it: the road picks A01 or
        // B7, not whether a name is there.
        const QString order = c.road == Road::dineIn ? QStringLiteral("A01") : QStringLiteral("B7");
        EXPECT_EQ(*message, Messages::text(QString::fromLatin1(c.message), {order, QStringLiteral("现金"), CurrencySymbol::instance().getMoneyStr(2180)}));

        const QString asked = c.road == Road::dineIn ? recoveryResultPath : recoveryStatusPath;
        const auto queries = bodies(asked);
        ASSERT_EQ(queries.size(), 1);
        EXPECT_EQ(queries[0]["busiOrderId"], "B7");
        EXPECT_EQ(queries[0]["requestPayId"], "R7");
        EXPECT_EQ(bodies(finishPath).size(), c.finishes ? 1 : 0);
        EXPECT_EQ(bodies(closeOrderPath).size(), c.closes ? 1 : 0);
        for (const auto &finish : bodies(finishPath))
            EXPECT_EQ(finish["busiOrderId"], "B7");
        // The comparison minds the order: R7 was kept before RX.
        EXPECT_EQ(keptRequests(), c.keptAfter ? QStringList({QStringLiteral("R7"), QStringLiteral("RX")})
                                              : QStringList({QStringLiteral("RX")}));
    }
}

// A finish the server refuses (something is still due) leaves the paid order open, and says so.
TEST_F(PaymentRecoveryTest, aPaidOrderTheServerCannotFinishStaysOpen)
{
    PendingPayment payment = PendingPaymentBook::payment(PendingPayment::Road::quickMeal, QStringLiteral("B7"),
                                                         QStringLiteral("R7"), 2180, QStringLiteral("现金"));
    ASSERT_TRUE(QCoro::waitFor(PendingPaymentBook::keep(payment)));
    // The answer carries a status and no amount or pay id; the status alone must be enough to
    // settle.
    server.setReply(recoveryStatusPath, FakeReply::envelope(QStringLiteral("00"), QString(), {{"detail", {{"payStatus", "2"}}}}));
    server.setReply(finishPath, FakeReply::envelope(QStringLiteral("NEB0101"), QStringLiteral("还有待付金额")));
    // Settled directly, without the login step, so the outcome can be read and its message checked
    // apart from the dialog.
    EXPECT_EQ(QCoro::waitFor(PaymentRecovery::settle(payment)), PaymentRecovery::Outcome::paidOpen);
    EXPECT_EQ(PaymentRecovery::message(payment, PaymentRecovery::Outcome::paidOpen),
              Messages::text("pending_pay_paid_open", {QStringLiteral("B7"), QStringLiteral("现金"), CurrencySymbol::instance().getMoneyStr(2180)}));
    // The record goes although the order stays open: it tracks the payment, whose outcome is now
    // known, not what is still due.
    EXPECT_TRUE(keptRequests().isEmpty());
}
