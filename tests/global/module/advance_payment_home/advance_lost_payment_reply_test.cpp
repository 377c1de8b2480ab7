// A payment of the pay-first counter whose reply never comes, for every pay kind that sends one
// (the table and its body are shared with fast food: pay_first_lost_reply_cases.h).

#include "advance_program_fixture.h"
#include "pay_first_lost_reply_cases.h"

namespace {

// What the table asks of the counter.
class CounterRoad : public AdvanceBillProgramTest {
protected:
    using FirstPayArgs = AdvanceBillLogic::FirstPayArgs;
    static inline const QString &statusPath = queryPayStatusPath;
    // The qualifier is needed: this member hides the inherited name, so a bare firstPayPath here
    // would bind the reference to itself.
    static inline const QString &firstPayPath = AdvanceBillTest::firstPayPath;

    void firstPay(CashierType type, qint64 amount, PayTypeInfo method, QString request, FirstPayArgs args)
    {
        bill().firstPay(type, amount, std::move(method), std::move(request), std::move(args));
    }
    // Takes no request id, unlike firstPay; the table reads the id from the body the fake server
    // captures.
    void scanPay(QString code, qint64 amount, PayTypeInfo method) { bill().scanCodePay(std::move(code), amount, std::move(method)); }
    // Leaves 2100 of 3100 owed, so the table's payment of 1000 is still a part payment and takes
    // payRows() from 1 to 2.
    void openPaidOrder()
    {
        bill().orderRealAmt = 3100;
        bill().busiOrderIdValue = QStringLiteral("B1");
        PayRowsInfo row;
        row.amount = 1000;
        row.payId = QStringLiteral("P0");
        row.busiOrderId = QStringLiteral("B1");
        row.payType = QStringLiteral("1");
        row.status = QStringLiteral("2");
        // Waits for the coroutine to end, so the paid row is in place before the case sends its
        // own payment.
        QCoro::waitFor(bill().addPayList(row, false));
    }
    int payRows() { return bill().payCount(); }
    bool declineAsk() { return tap(QStringLiteral("cancelDialogCancel")) && untilNoDialog(); }
};

using AdvanceLostReplyTest = pay_first_lost::LostReplyTable<CounterRoad>;

using CounterScanLostReplyTest = lost_scan::LostScanReplyTable<pay_first_lost::ScanRoad<CounterRoad>>;

} // namespace

TEST_P(AdvanceLostReplyTest, IsAskedAboutByItsRequestIdUntilItsOutcomeIsKnown) { runCase(); }

// Six kinds, three loss patterns and two connection states give 36 cases, named like
// cash_lostOnce_fresh.
INSTANTIATE_TEST_SUITE_P(EveryKindOnTheCounter, AdvanceLostReplyTest, testing::ValuesIn(pay_first_lost::allCases()),
                         pay_first_lost::caseName);

TEST_P(CounterScanLostReplyTest, IsShownAsBeingCheckedUntilItsOutcomeIsKnown) { runCase(); }

INSTANTIATE_TEST_SUITE_P(OnTheCounter, CounterScanLostReplyTest, lost_scan::allModes, lost_scan::modeName);
