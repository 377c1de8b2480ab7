// A voucher set meal on the fast-food cart on its own stage: the voucher-first records are kept in
// the selling core's store, and closing the set meal's SKU panel asks to add it (confirm) or revokes the voucher (cancel, close icon).

#include "quick_meal_fixture.h"

#include "module/config/line_builder_fakes.h"
#include "module/quick_meal/quick_meal_operation_panel.h"

namespace {

class QuickMealVoucherSetMealTest : public QuickMealStageTest {
protected:
    static constexpr const char *revokePath = "/shop/tessaryBusi/v1/revokeVerificationCouponFirst";

    void TearDown() override
    {
        CouponVerifyUtil::instance().finishVerificationCouponGoods();
        QuickMealStageTest::TearDown();
    }
    static bool panelOpen(const char *tag) { return OverlayManager::instance().containsTag(QString::fromLatin1(tag)); }
    ::testing::AssertionResult waitPanel(const char *tag)
    {
        if (until([tag] { return panelOpen(tag); }))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << tag << " did not open";
    }
    static void answer(const char *tag, const QVariant &result)
    {
        OverlayManager::instance().closeByTag(QString::fromLatin1(tag), result);
        settle();
    }
    static GoodsInfo voucherSetMeal()
    {
        GoodsInfo line = quickMealLine("combo", "combo-1", 1, "3");
        line.isPackageCouponDeduction = QStringLiteral("1");
        line.verificationRecordId = QStringLiteral("vr-9");
        return line;
    }
};

} // namespace

TEST_F(QuickMealVoucherSetMealTest, closingTheSkuPanelOfAVoucherSetMealAsksToAddItOrRevokesTheVoucher)
{
    QStringList journal;
    linetest::ScriptedDialogs dialogs(&journal);
    server.setReply(QString::fromLatin1(revokePath), FakeReply::envelope(QStringLiteral("00")));

    // Confirm: the panel opens again in its adding form, and its answer goes on top of the cart.
    CouponVerifyUtil::instance().isVerificationCouponGoods = true;
    dialogs.overlayAnswers = {true};
    QuickMealOperationPanelUtils::openSpecificationMethod(voucherSetMeal(), false);
    ASSERT_TRUE(waitPanel("OptionsSpecificationPracticeMain"));
    answer("OptionsSpecificationPracticeMain", QVariant());
    EXPECT_EQ(journal, QStringList{QStringLiteral("overlay ") + tr("group_purchase_first")});
    ASSERT_TRUE(waitPanel("OptionsSpecificationPracticeMain")) << "opened again";
    EXPECT_EQ(cart().goodsCount(), 0);
    answer("OptionsSpecificationPracticeMain", true);
    ASSERT_TRUE(until([] { return QuickMealCartState::instance().goodsCount() == 1; }));
    EXPECT_EQ(cart().goodsList().first().verificationRecordId, QStringLiteral("vr-9"));
    EXPECT_FALSE(CouponVerifyUtil::instance().isVerificationCouponGoods) << "the voucher-first flow ended";
    EXPECT_TRUE(server.requestsTo(QString::fromLatin1(revokePath)).isEmpty());

    // Cancel (or the close icon): the voucher is revoked and nothing else changes.
    for (std::optional<bool> refusal : {std::optional<bool>(false), std::optional<bool>()}) {
        SCOPED_TRACE(refusal ? "cancel" : "close icon");
        const qsizetype revokes = server.requestsTo(QString::fromLatin1(revokePath)).size();
        CouponVerifyUtil::instance().isVerificationCouponGoods = true;
        dialogs.overlayAnswers = {refusal};
        QuickMealOperationPanelUtils::openSpecificationMethod(voucherSetMeal(), false);
        ASSERT_TRUE(waitPanel("OptionsSpecificationPracticeMain"));
        answer("OptionsSpecificationPracticeMain", QVariant());
        ASSERT_TRUE(until([&] { return server.requestsTo(QString::fromLatin1(revokePath)).size() == revokes + 1; }));
        EXPECT_TRUE(server.requestsTo(QString::fromLatin1(revokePath)).last().body.contains("vr-9"));
        settle();
        EXPECT_FALSE(panelOpen("OptionsSpecificationPracticeMain"));
        EXPECT_EQ(cart().goodsCount(), 1);
    }
}
