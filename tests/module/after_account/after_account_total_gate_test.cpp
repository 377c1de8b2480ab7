// The dine-in checkout and its split bill while the bill is not read, against the fake merchant
// server on the checkout's own stage: a bill whose reading failed ("00" without the bill) or is
// still out keeps the amounts read before, and nothing is paid, zero-paid or finished from them;
// the settle buttons say why. A bill read pays as usual.
#include "checkout_pay_fixture.h"

#include "intl/messages.h"
#include "module/aa_pay/view/aa_bill_detail_state.h"
#include "module/after_account/after_bill_detail_state.h"

#include <gtest/gtest.h>

using namespace checkout_pay_fixture;

namespace {

enum class Road { dineIn, splitBill };
enum class BillState { failed, pending, read };

std::string totalGateName(const testing::TestParamInfo<std::tuple<Road, BillState>> &info)
{
    const auto [road, state] = info.param;
    return std::string(road == Road::dineIn ? "dineIn" : "splitBill") + "_"
           + (state == BillState::failed ? "failed" : state == BillState::pending ? "pending" : "read");
}

struct CheckoutTotalGateTest : PayTest, testing::WithParamInterface<std::tuple<Road, BillState>> {
    void SetUp() override
    {
        PayTest::SetUp();
        server.setReply(finishPostOrderPath, FakeReply::envelope("00", "ok"));
        server.setReply(payPath, paid(row("2", 0, "P0")));
    }
    void TearDown() override
    {
        server.releaseHeld();
        AaPayProviders::instance().setAaPayBillFlag(false);
        AaPayProviders::instance().changeBusiOrderId(QString(), true);
        CommonDataManager::instance().updateAaShopPaymentList(CommonDataManager::PayTypeList{});
        PayTest::TearDown();
    }
    // A bill with nothing left to pay (a free order; split: one bill of 0), as the server reads it.
    CheckoutJson zeroBill(Road road) const
    {
        CheckoutJson b = bill(0);
        if (road == Road::splitBill) {
            b["aABillFlag"] = "1";
            b["billModelList"] = CheckoutJson::array({{{"billId", "bill-1"}, {"billName", "1"}, {"totalAmount", 0}, {"billAmount", 0},
                                                       {"goodsAmount", 0}, {"payStatus", "0"},
                                                       {"goodsList", CheckoutJson::array({checkoutLineJson("菜", 0, 1)})}}});
            b["allocatedBill"] = {{"goodsList", CheckoutJson::array()}};
        }
        return b;
    }
    qsizetype moneyRequests() const { return sent(payPath).size() + sent(finishPostOrderPath).size(); }
};

} // namespace

TEST_P(CheckoutTotalGateTest, nothingIsPaidOrSettledFromABillNotRead)
{
    const auto [road, state] = GetParam();
    CommonDataManager::instance().updateAaShopPaymentList(CommonDataManager::PayTypeList{method("c1", "1", "现金", "0")});
    open();
    if (road == Road::splitBill)
        AaPayProviders::instance().changeBusiOrderId(QStringLiteral("B12"), true);
    answerPreview(zeroBill(road));
    preview();
    ASSERT_TRUE(checkout->billStatus.settled());
    ASSERT_EQ(checkout->unpaidAmount(), 0);
    ASSERT_EQ(checkout->aaPayBillFlag(), road == Road::splitBill);

    // The bill is read again (a discount, a member, a push); the server answers as the row says.
    if (state == BillState::failed) {
        server.setReply(previewPath, FakeReply::envelope("00", "ok"));
        preview();
        ASSERT_TRUE(checkout->billStatus.failed());
    } else if (state == BillState::pending) {
        server.setReply(previewPath, FakeReply::held(FakeReply::envelope("00", "ok", zeroBill(road))));
        checkout->preOrderInfo();
        ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
        clock.advance(CartCalculationStatus::signDelayMs);
        ASSERT_TRUE(until([&] { return !checkout->totalRefusal().isEmpty(); }));
    } else {
        preview();
    }
    const qsizetype previews = sent(previewPath).size();

    AfterBillDetailState dineInBill;
    dineInBill.setCheckout(checkout.get());
    AaBillDetailState splitBill;
    splitBill.setCheckout(checkout.get());
    BillDetailState &shown = road == Road::dineIn ? static_cast<BillDetailState &>(dineInBill) : splitBill;

    if (state == BillState::read) {
        EXPECT_EQ(shown.totalRefusal(), QString());
        if (road == Road::dineIn) {
            // The settle button pays the bill of 0 with a zero payment and finishes it.
            QCoro::waitFor(dineInBill.settleTask());
            ASSERT_TRUE(until([&] { return sent(finishPostOrderPath).size() == 1; }));
            EXPECT_EQ(body(payPath)["amount"], 0);
        } else {
            // The split bill's method pays its bill of 0 with a zero payment at once.
            checkout->aaPayMethodTapped(0);
            ASSERT_TRUE(until([&] { return sent(payPath).size() == 1; }));
            EXPECT_EQ(body(payPath)["amount"], 0);
            EXPECT_EQ(body(payPath)["billId"], "bill-1");
        }
        return;
    }

    const QString why = Messages::text(state == BillState::failed ? "cartTotalNotCalculated" : "cartCalculating");
    EXPECT_EQ(shown.settleText(), why);
    EXPECT_TRUE(shown.settleGrey());
    EXPECT_EQ(checkout->totalRefusal(), why) << "the pay tiles rest";
    // Every way to pay or settle: the method tiles, a scanned payment code, the settle button, the
    // zero payment and the split bill's methods.
    checkout->payMethodTapped(0);
    checkout->aaPayMethodTapped(0);
    checkout->handlePaymentCode(QStringLiteral("281234567890123456"));
    QCoro::waitFor(checkout->zeroYuanPaymentTask(std::nullopt));
    QCoro::waitFor(shown.settleTask());
    if (state == BillState::failed) {
        // The settle button reads the bill again; it still cannot be read.
        EXPECT_TRUE(until([&] { return sent(previewPath).size() == previews + 1 && checkout->billStatus.failed(); }));
    }
    settle();
    EXPECT_EQ(moneyRequests(), 0);
    EXPECT_TRUE(dialogs(QStringLiteral("PayOrderCrashDialog")).isEmpty());
    EXPECT_TRUE(toasts.messages().contains(why)) << toasts.messages().join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(DineInRoads, CheckoutTotalGateTest,
                         testing::Combine(testing::Values(Road::dineIn, Road::splitBill),
                                          testing::Values(BillState::failed, BillState::pending, BillState::read)),
                         totalGateName);
