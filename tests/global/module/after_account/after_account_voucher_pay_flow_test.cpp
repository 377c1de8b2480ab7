// A voucher method at the dine-in checkout through the program's wiring: the voucher code is asked
// by the voucher verification's scan-or-type dialog, which the program joins to the checkouts'
// voucher entry, and the checkout hands the method and the code to the voucher check.
#include "module/after_account/checkout_pay_fixture.h"

#include "on_the_program.h"

#include <gtest/gtest.h>

namespace after_account_voucher_pay_flow_test {

using namespace checkout_pay_fixture;

// The checkout's payments as the whole program wires them.
using VoucherPayFlowTest = OnTheProgram<PayTest>;

// A voucher method asks the group-purchase right, then the voucher code, and hands the method and
// the code to the voucher check, which asks the server to prepare the voucher for the order.
TEST_F(VoucherPayFlowTest, AVoucherMethodHandsItsCodeToTheVoucherCheck)
{
    openBill(8650);
    CommonDataManager::instance().updateShopPaymentList(CommonDataManager::PayTypeList{method("v1", "5", "抖音券")});
    const QString preparePath = QStringLiteral("shop/tessaryBusi/v1/postPayOrderCouponPrepare");
    server.setReply(preparePath, FakeReply::envelope("00", "ok"));
    Pending<bool> typed = tapMethod(0);
    ASSERT_TRUE(answer(QStringLiteral("VoucherVerificationScanCodeDialog"), QStringLiteral("VC-123456")));
    typed.wait();
    EXPECT_EQ(gate.asked.last(), StaffPermissionType::finishOrderGroupPurchase);
    ASSERT_TRUE(until([&] { return sent(preparePath).size() == 1; }));
    const CheckoutJson prepared = body(preparePath);
    EXPECT_EQ(prepared["busiOrderId"], "B12");
    EXPECT_EQ(prepared["couponCode"], "VC-123456");
    EXPECT_TRUE(sent(payPath).isEmpty()) << "the voucher check pays, not the tap";
}

} // namespace after_account_voucher_pay_flow_test
