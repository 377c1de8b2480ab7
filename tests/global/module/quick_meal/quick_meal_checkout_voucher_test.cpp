// Vouchers paid at the fast-food checkout through the program's wiring: the code goes out as typed
// and the voucher's information dialog is the voucher dialogs' own, opened through the opener
// their wiring installs; a blank code is refused without a request, and a first-only voucher on an
// order with payments shows the abnormal-verification dialog.

#include "quick_meal_checkout_pay_fixture.h"


namespace {

using Pay = QuickMealCheckoutPayUtils;

class QuickMealCheckoutVoucherTest : public QuickMealPayTest {};

} // namespace

TEST_F(QuickMealCheckoutVoucherTest, vouchersGoOutAsTypedAndFirstOnlyOnesWaitForAnEmptyOrder)
{
    const PayTypeInfo meituan = method("5", "V1", "Meituan");
    cartOf(3000);
    server.setReply(couponPreparePath, FakeReply::envelope(QStringLiteral("00"), QString(),
                                                           {{"detail", {{"type", "0"}, {"originPrice", 1000},
                                                                        {"skuIdList", {"n-s", "n-s"}}}}}));
    auto verifying = Pay::_voucherVerification(meituan, QStringLiteral("  1234 5678 "));
    ASSERT_TRUE(untilTopView(QStringLiteral("AdvanceVoucherInformationDialog")));
    const auto sent = bodies(couponPreparePath);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0]["couponCode"], "  1234 5678 ");
    EXPECT_EQ(sent[0]["source"], "1");
    closeDialogs();
    QCoro::waitFor(std::move(verifying));

    QCoro::waitFor(Pay::_voucherVerification(meituan, QStringLiteral("   ")));
    EXPECT_EQ(toastTexts().last(), tr("vip_scanFailedToast"));
    EXPECT_EQ(server.requestsTo(couponPreparePath).size(), 1);

    resetOrder();
    openOrder(3000, 1000);
    auto abnormal = Pay::_voucherVerification(meituan, QStringLiteral("1234"));
    EXPECT_TRUE(untilTopView(QStringLiteral("AdvanceVoucherVerificationAbnormalDialog")));
    closeDialogs();
    QCoro::waitFor(std::move(abnormal));
}

// The voucher code dialog of a voucher method closed by the cashier (Esc or its close mark): no
// code was handed over, so no scan failed and nothing is prepared.
TEST_F(QuickMealCheckoutVoucherTest, aVoucherCodeDialogClosedWithoutACodeIsNoFailedScan)
{
    cartOf(3000);
    auto paying = Pay::_voucherVerificationPay(method("5", "V1", "Meituan"));
    ASSERT_TRUE(untilTopView(QStringLiteral("VoucherVerificationScanCodeDialog"))) << topView().toStdString();
    closeDialogs();
    QCoro::waitFor(std::move(paying));
    EXPECT_FALSE(toastTexts().contains(tr("vip_scanFailedToast"))) << toastTexts().join(u'|').toStdString();
    EXPECT_TRUE(server.requestsTo(couponPreparePath).isEmpty());
}
