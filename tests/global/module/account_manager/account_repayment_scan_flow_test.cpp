// Scan pay of the repayment dialog through the program's wiring, against the fake merchant server:
// the code scanned into its dialog sent half-width (and kept out of the log), nothing sent when the
// scan dialog is closed.
#include "module/account_manager/account_repayment_fixture.h"

#include "log_capture.h"

namespace account_repayment {

// The scan dialog pauses the blind scan of the scanner feature, beside the credit back office:
// the whole program is installed.
using AccountRepaymentScanFlowTest = OnTheProgram<AccountRepaymentTest>;

TEST_F(AccountRepaymentScanFlowTest, scanPaySendsTheHalfWidthCodeAndAClosedScanSendsNothing)
{
    LogCapture log;
    load();
    open();
    tap("repayBill_0");
    logic->choosePayType(1);
    tap("repayConfirm");
    ASSERT_TRUE(shown("scanPayByTextFormDialog"));
    EXPECT_FALSE(harness->find(QStringLiteral("scanPayEdit"))->isVisible()) << "the amount is not editable";
    tap("scanPayClose");
    ASSERT_TRUE(gone("scanPayByTextFormDialog"));
    ASSERT_TRUE(harness->waitFor([&] { return !logic->busy(); }));
    EXPECT_EQ(repayments(), 0);
    EXPECT_FALSE(outcome->done);

    tap("repayConfirm");
    QQuickItem *field = nullptr;
    ASSERT_TRUE(harness->waitFor([&] { return (field = harness->find(QStringLiteral("scanPayCodeField"))) != nullptr; }));
    field->forceActiveFocus();
    field->setProperty("text", QStringLiteral("１３４５６７８９０１２３４５６７８９"));
    harness->pressKey(Qt::Key_Return);
    ASSERT_TRUE(closed(outcome));
    const Json sent = lastBody("order/orderSale/v1/creditRepayment");
    EXPECT_EQ(sent["authCode"], "134567890123456789");
    EXPECT_EQ(sent["cashierType"], "2");
    EXPECT_EQ(sent["repaymentId"], "PM2");
    EXPECT_EQ(sent["repayAmount"], "1230");
    EXPECT_EQ(repaid, 1);
    EXPECT_TRUE(log.matching(QStringLiteral("134567890123456789")).isEmpty());
}

} // namespace account_repayment
