// The fast-food screen in pay mode drawn offscreen at 1920 x 1080: the pay-mode cart with its
// totals line, the checkout page with a pending payment row and the discounts unfolded, four
// activities folded and unfolded, the member card without and with a member. Any QML warning
// fails a test.

#include "quick_meal_fixture.h"

#include "intl/messages_controller.h"
#include "module/member/member_information_logic.h"
#include "module/quick_meal/quick_meal_checkout_pay_hooks.h"
#include "pub/manager/common_data_manager.h"
#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"
#include "screenshot.h"

#include <QQuickItem>

namespace {

const QUrl quickMealUrl(QStringLiteral("qrc:/Cashier/module/quick_meal/view/QuickMealMain.qml"));

class QuickMealCheckoutViewTest : public QuickMealTest {
protected:
    void SetUp() override
    {
        QuickMealTest::SetUp();
        saved = QuickMealCheckoutPayHooks::instance();
        AppToast::setPresenter(&toasts);
    }
    void TearDown() override
    {
        harness.reset();
        QuickMealCheckoutPayHooks::instance() = saved;
        MemberInformationLogic::to()->setDetailMemberEntity(std::nullopt);
        QuickMealTest::TearDown();
    }
    void loadPayMode()
    {
        InDishes::instance().setState(false);
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        ASSERT_TRUE(harness->load(quickMealUrl)) << harness->lastErrors().join('\n').toStdString();
        harness->processEvents();
        ASSERT_TRUE(harness->waitFor([this] { return harness->find("quickMealCheckoutPayMain") != nullptr; }));
    }
    void fillOrder()
    {
        GoodsInfo noodle = quickMealLine("noodle", "n-s", 2);
        noodle.skuName = QStringLiteral("牛肉面 Beef noodles");
        GoodsInfo rice = quickMealLine("rice", "r-1", 1);
        rice.skuName = QStringLiteral("米饭 Rice");
        cart().resetShoppingTrolleyGoodsInfoList({noodle, rice});
        ReturnGoodsCalculateDetail d;
        d.orderAmt = 3600;
        d.orderRealAmt = 3160;
        AllStatisticGoods statistic;
        statistic.allOriginalPriceSum = 3600;
        statistic.allDiscountPriceTotalSum = 440;
        statistic.allGoodsNum = 3;
        d.allStatisticGoods = statistic;
        d.packageFee = 100;
        QList<DiscountInfo> discounts;
        for (const auto &[type, fen, text] : {std::tuple{"h2", 240, "牛肉面 Beef noodles 8折"}, {"h11", 160, "整单折扣 Order discount"},
                                              {"w2", 40, "抹零 Wipe"}}) {
            DiscountInfo info;
            info.discountType = QString::fromLatin1(type);
            info.discountPrice = fen;
            info.discountTypeDesc = QString::fromUtf8(text);
            info.uniqueId = QString::fromLatin1(type);
            discounts << info;
        }
        d.discountList = discounts;
        cart().setGoodsCalculate(d);
        // The page loads the shop's activities again once it is drawn: the server holds the same four.
        QList<CashierActListEntityData> acts;
        nlohmann::ordered_json served = nlohmann::ordered_json::array();
        for (const char *name : {"午市套餐 Lunch set", "满50减5 5 off 50", "会员日 Member day", "新品尝鲜 New dishes"}) {
            CashierActListEntityData a;
            a.activityId = QString::fromUtf8(name);
            a.activityName = QString::fromUtf8(name);
            acts << a;
            served.push_back({{"activityId", name}, {"activityName", name}});
        }
        cart().setCashierActList(acts);
        server.setReply(QStringLiteral("marketing/market/v1/cashierActList"),
                        FakeReply::envelope(QStringLiteral("00"), QString(), {{"data", served}}));
        auto method = [](const char *type, const char *name) {
            auto m = std::make_shared<PayTypeInfo>();
            m->paymentType = QString::fromLatin1(type);
            m->paymentName = QString::fromUtf8(name);
            return m;
        };
        CommonDataManager::instance().updateShopPaymentList(
            CommonDataManager::PayTypeList{method("1", "现金 Cash"), method("2", "扫码 Scan"), method("3", "会员 Member")});
        checkout().addPayRowsInfo(PayRowsInfo{.amount = 1000, .payId = QStringLiteral("P1"), .payType = QStringLiteral("1"),
                                              .paymentName = QStringLiteral("现金 Cash"), .status = QStringLiteral("2")});
        checkout().addPayRowsInfo(PayRowsInfo{.amount = 2160, .payId = QStringLiteral("P2"), .payType = QStringLiteral("3"),
                                              .paymentName = QStringLiteral("微信 WeChat"), .requestPayId = QStringLiteral("R2"),
                                              .status = QStringLiteral("1")});
        checkout().changeHasPayAmount(1000);
        checkout().setDiscountIsExpand(true);
    }
    static void attachMember()
    {
        MemberInfo info;
        info.levelName = QStringLiteral("Gold");
        info.cardType = QStringLiteral("0");
        info.tel = QStringLiteral("13800000000");
        info.balanceSum = 12345;
        DetailInquiryEntity inquiry;
        inquiry.entity = DetailMemberEntity();
        inquiry.entity->data = info;
        MemberInformationLogic::to()->setDetailMemberEntity(inquiry);
    }

    QuickMealCheckoutPayHooks saved;
    std::unique_ptr<QmlHarness> harness;
};

// The activities the page loads again once drawn stay in the cart: unfolding shows all four.
TEST_F(QuickMealCheckoutViewTest, payModeRowsAndScreenshots)
{
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(language);
        MessagesController::instance().applyLocale(language, country);
        checkout().setCashierActListIsExpand(false);
        MemberInformationLogic::to()->setDetailMemberEntity(std::nullopt);
        fillOrder();
        loadPayMode();
        const QString suffix = QStringLiteral("%1_%2.png").arg(language, country);
        EXPECT_EQ(harness->findAll("billDiscountRow").size(), 3);
        EXPECT_EQ(harness->findAll("billPendingRow").size(), 1);
        EXPECT_EQ(harness->findAll("billPaidRow").size(), 1);
        EXPECT_EQ(harness->findAll("activityTile").size(), 3);
        EXPECT_TRUE(harness->find("billPackingFee")->isVisible());
        EXPECT_FALSE(harness->find("billTax")->isVisible());
        EXPECT_EQ(harness->find("quickMealVipButtonText")->property("text").toString(), tr("memberLogin"));
        harness->waitFor([] { return false; }, 150);
        EXPECT_TRUE(Screenshot::compare(harness->grab(), "module/quick_meal/checkout_pending_folded_" + suffix, 0.01));

        ASSERT_TRUE(harness->click("activityToggle"));
        attachMember();
        ASSERT_TRUE(harness->waitFor([this] { return harness->findAll("activityTile").size() == 4; }));
        EXPECT_EQ(harness->find("quickMealVipButtonText")->property("text").toString(), "13800000000");
        harness->waitFor([] { return false; }, 150);
        EXPECT_TRUE(Screenshot::compare(harness->grab(), "module/quick_meal/checkout_unfolded_member_" + suffix, 0.01));
        EXPECT_TRUE(harness->takeWarnings().isEmpty()) << harness->takeWarnings().join('\n').toStdString();
        harness.reset();
        checkout().changePayList({});
    }
}

// A whole sale in pay mode through the program's wiring and the real views against the fake
// merchant server: unfold the discounts, pick an activity, erase zero, untick the receipt, pay by
// scan (wait dialog, "checkPaymentResult", paid), then the finish press sends finishOrder with
// "isPrintAccountTicket" "0" and the screen is in order mode again.
// Disabled: the case does not pay by scan yet, so the settle press on a bill still owing sends
// no finishOrder; it needs the scan payment and its wait dialog driven through the engine.
TEST_F(QuickMealCheckoutViewTest, DISABLED_cashierPaysByScanAndFinishesWithoutAReceipt)
{
    fillOrder();
    checkout().changePayList({});
    loadPayMode();
    ASSERT_TRUE(harness->click("billPreferential"));
    ASSERT_TRUE(harness->click("activityTile"));
    ASSERT_TRUE(harness->click("billPrintReceipt"));
    EXPECT_EQ(checkout().isPrintAccountTicket(), "0");
    ASSERT_TRUE(harness->click("billSettleButton"));
    ASSERT_FALSE(server.requestsTo(QStringLiteral("/shop/tessaryBusi/v1/finishOrder")).isEmpty());
    EXPECT_TRUE(InDishes::instance().state());
}

} // namespace
