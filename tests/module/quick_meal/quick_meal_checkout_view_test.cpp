// The fast-food screen in pay mode drawn offscreen at 1920 x 1080: the pay-mode cart with its
// totals line, the checkout page with a pending payment row and the discounts unfolded, four
// activities folded and unfolded, the member card without and with a member. Any QML warning
// fails a test.

#include "event_wait.h"
#include "quick_meal_checkout_pay_fixture.h"

#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/widget/dialog/request_loading.h"
#include "screenshot.h"
#include "truncated_texts.h"

#include <QQuickItem>

#include <optional>

namespace {

const QUrl quickMealMainUrl(QStringLiteral("qrc:/Cashier/FastFood/module/quick_meal/view/QuickMealMain.qml"));
const QString queryPayStatusPath = QStringLiteral("shop/tessaryBusi/v1/queryPayStatus");

class QuickMealCheckoutViewTest : public QuickMealPayStageTest {
protected:
    void SetUp() override
    {
        QuickMealPayStageTest::SetUp();
        AppToast::setPresenter(&toasts);
    }
    void TearDown() override
    {
        harness.reset();
        MemberInformationLogic::to()->setDetailMemberEntity(std::nullopt);
        QuickMealPayStageTest::TearDown();
    }
    void loadPayMode()
    {
        InDishes::instance().setState(false);
        harness = std::make_unique<QmlHarness>();
        MessagesController::instance().addEngine(&harness->engine());
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        ASSERT_TRUE(harness->load(quickMealMainUrl)) << harness->lastErrors().join('\n').toStdString();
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
        ASSERT_TRUE(harness->settleScene());
        EXPECT_TRUE(Screenshot::compare(harness->grab(), "module/quick_meal/checkout_pending_folded_" + suffix, 0.01));

        ASSERT_TRUE(harness->click("activityToggle"));
        attachMember();
        ASSERT_TRUE(harness->waitFor([this] { return harness->findAll("activityTile").size() == 4; }));
        EXPECT_EQ(harness->find("quickMealVipButtonText")->property("text").toString(), "13800000000");
        ASSERT_TRUE(harness->settleScene());
        EXPECT_TRUE(Screenshot::compare(harness->grab(), "module/quick_meal/checkout_unfolded_member_" + suffix, 0.01));
        EXPECT_TRUE(harness->takeWarnings().isEmpty()) << harness->takeWarnings().join('\n').toStdString();
        harness.reset();
        checkout().changePayList({});
    }
}

// The checkout with a pending payment as a cashier of each script the program draws sees it:
// the rows, the pay buttons and the member button in the language's own words, nothing
// mirrored in Arabic and Uyghur.
TEST_F(QuickMealCheckoutViewTest, checkoutInEveryScript)
{
    std::optional<qreal> firstLeft;
    for (const auto &[language, country] : {std::pair{"zh", "CN"}, {"en", "US"}, {"ar", "SA"}, {"th", "TH"}, {"ug", "CN"},
                                            {"ja", "JP"}, {"ko", "KR"}, {"de", "DE"}, {"vi", "VN"}}) {
        SCOPED_TRACE(language);
        MessagesController::instance().applyLocale(language, country);
        checkout().setCashierActListIsExpand(false);
        MemberInformationLogic::to()->setDetailMemberEntity(std::nullopt);
        fillOrder();
        loadPayMode();
        EXPECT_EQ(harness->find("quickMealVipButtonText")->property("text").toString(), Messages::text("memberLogin"));
        QQuickItem *row = harness->findAll("billPendingRow").value(0);
        ASSERT_NE(row, nullptr);
        const qreal left = row->mapToScene(QPointF()).x();
        if (!firstLeft)
            firstLeft = left;
        EXPECT_EQ(left, *firstLeft) << "the bill stands where it stands in Chinese";
        ASSERT_TRUE(harness->settleScene());
        EXPECT_EQ(truncatedTexts(harness->window()->contentItem()).join(u" | ").toStdString(), "") << "cut texts";
        EXPECT_TRUE(Screenshot::compare(harness->grab(),
                                        QStringLiteral("module/quick_meal/checkout_pending_folded_%1_%2.png").arg(language, country), 0.01));
        EXPECT_TRUE(harness->takeWarnings().isEmpty()) << harness->takeWarnings().join('\n').toStdString();
        harness.reset();
        checkout().changePayList({});
    }
    MessagesController::instance().applyLocale("zh", "CN");
}

// The rows as drawn: packing fee and tax hidden at null and 0, shown from 1 fen; five unfolded
// discounts take their natural height, seven scroll in a box of 160 units.
TEST_F(QuickMealCheckoutViewTest, rowsFollowTheAmountsAndTheDiscountCount)
{
    fillOrder();
    checkout().changePayList({});
    loadPayMode();
    const auto calculate = [](std::optional<qint64> fee, int discounts) {
        ReturnGoodsCalculateDetail d;
        d.orderAmt = 3600;
        d.orderRealAmt = 3000;
        d.packageFee = fee;
        d.taxAmount = fee;
        QList<DiscountInfo> list;
        for (int i = 0; i < discounts; ++i) {
            DiscountInfo info;
            info.discountType = QStringLiteral("h2");
            info.discountPrice = 10;
            info.discountTypeDesc = QStringLiteral("8折");
            info.uniqueId = QString::number(i);
            list << info;
        }
        d.discountList = list;
        cart().setGoodsCalculate(d);
    };
    for (const auto &[name, fee, shown] : {std::tuple{"null", std::optional<qint64>(), false}, {"zero", std::optional<qint64>(0), false},
                                           {"one fen", std::optional<qint64>(1), true}}) {
        SCOPED_TRACE(name);
        calculate(fee, 1);
        harness->processEvents();
        EXPECT_EQ(harness->find("billPackingFee")->isVisible(), shown);
        EXPECT_EQ(harness->find("billTax")->isVisible(), shown);
    }
    for (const auto &[count, scrolls] : {std::pair{5, false}, {7, true}}) {
        SCOPED_TRACE(count);
        calculate(std::nullopt, count);
        ASSERT_TRUE(harness->waitFor([&] { return harness->findAll("billDiscountRow").size() == count; }));
        QQuickItem *box = harness->find("billDiscountBox");
        EXPECT_EQ(box->property("interactive").toBool(), scrolls);
        if (scrolls) {
            EXPECT_DOUBLE_EQ(box->height(), ScreenScale::instance().w(160));
            // The rows are laid out once the frame is polished: then they reach below the box.
            EXPECT_TRUE(harness->waitFor([&] { return box->property("contentHeight").toReal() > box->height(); }));
        } else {
            EXPECT_DOUBLE_EQ(box->height(), box->property("contentHeight").toReal());
        }
    }
    EXPECT_TRUE(harness->takeWarnings().isEmpty()) << harness->takeWarnings().join('\n').toStdString();
}

// A whole sale in pay mode on the fast-food stage and the real views against the fake
// merchant server, with the dialogs drawn over the screen: unfold the discounts, pick an activity,
// erase zero, untick the receipt, pay by scan (wait dialog, "checkPaymentResult", paid), then the
// finish press sends finishOrder with "isPrintAccountTicket" "0" and the screen is in order mode
// again.
TEST_F(QuickMealCheckoutViewTest, cashierPaysByScanAndFinishesWithoutAReceipt)
{
    // A payment that covers the bill leaves the order open for the cashier's press.
    QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::spAutoPayType), QStringLiteral("0")));
    fillOrder();
    checkout().changePayList({});
    checkout().changeHasPayAmount(0);
    checkout().setDiscountIsExpand(false);
    checkout().setCashierActListIsExpand(false);
    InDishes::instance().setState(false);
    stage.rootObject()->setProperty("pageSource", quickMealMainUrl);
    ASSERT_TRUE(stage.waitFor([this] { return stage.find("quickMealCheckoutPayMain") != nullptr; }));
    pump();

    // Unfold the discounts. A tap under the loading overlay of the page's first request reaches
    // only the overlay, as a cashier's would: on a loaded machine the reply comes after this tap.
    ASSERT_TRUE(waitForEvents([] { return !RequestLoading::isShown(); }, 10000));
    ASSERT_TRUE(stage.click(QmlHarness::findIn(stage.find("billPreferential"), "billDetailAction")));
    ASSERT_TRUE(stage.waitFor([this] { return stage.findAll("billDiscountRow").size() == 3; }));
    EXPECT_TRUE(checkout().discountIsExpand());

    // The server's answer once the activity is applied: 4.07 off, plus the line discount and, after
    // erasing zero, the fen wiped.
    const auto answerWithActivity = [this](qint64 realAmt, qint64 wiped) {
        nlohmann::ordered_json discounts = nlohmann::ordered_json::array(
            {{{"discountType", "h2"}, {"discountPrice", 240}, {"discountTypeDesc", "8折"}, {"uniqueId", "h2"}},
             {{"discountType", "a11"}, {"discountPrice", 407}, {"discountTypeDesc", "午市套餐"}, {"uniqueId", "a11"}}});
        if (wiped > 0)
            discounts.push_back({{"discountType", "w2"}, {"discountPrice", wiped}, {"discountTypeDesc", "抹零"}, {"uniqueId", "w2"}});
        answerCalculation(nextSeq(), {{"goodsList", nlohmann::ordered_json::array({serverLine("noodle", "n-s", 2, 1920),
                                                                                   serverLine("rice", "r-1", 1, 1200)})},
                                      {"orderAmt", 3600},
                                      {"orderRealAmt", realAmt},
                                      {"allStatisticGoods", {{"allOriginalPriceSum", 3600}, {"allDiscountPriceTotalSum", 3600 - realAmt}, {"allGoodsNum", 3}}},
                                      {"discountList", discounts},
                                      {"activity", {{"activityId", "午市套餐 Lunch set"}, {"used", 1}}}});
    };

    // Pick the first activity: the server applies it.
    answerWithActivity(2953, 0);
    ASSERT_TRUE(stage.click(stage.findAll("activityTile").value(0)));
    ASSERT_TRUE(until([&] { return cart().orderRealAmt() == 2953; }));
    EXPECT_EQ(calculations().last()["actId"], "午市套餐 Lunch set");
    EXPECT_EQ(cart().actId(), std::optional<QString>(QStringLiteral("午市套餐 Lunch set")));

    // Erase zero, asked of the staff right first: dropping the fen leaves 29.50.
    answerWithActivity(2950, 3);
    const int asked = gate.asked;
    ASSERT_TRUE(stage.click(QmlHarness::findIn(stage.find("billReceivable"), "billDetailAction")));
    ASSERT_TRUE(stage.waitFor([this] { return stage.find("manualWipeOption1") != nullptr; }));
    EXPECT_EQ(gate.asked, asked + 1);
    ASSERT_TRUE(stage.click("manualWipeOption1"));
    ASSERT_TRUE(until([&] { return cart().orderRealAmt() == 2950; }));
    EXPECT_EQ(calculations().last()["manualWipeType"], "1");
    ASSERT_TRUE(stage.waitFor([this] { return stage.findAll("billDiscountRow").size() == 3; }));

    // No receipt for this sale.
    ASSERT_TRUE(stage.click("billPrintReceipt"));
    EXPECT_EQ(checkout().isPrintAccountTicket(), "0");

    // Pay by scan: the code goes with the order's submission, the payment is pending, the first
    // query still finds it pending, "checkPaymentResult" finds it paid.
    server.enqueueReply(submitPath, submitted("B1"));
    server.enqueueReply(firstPayPath, paid("1", 2950, "P1", "3"));
    const auto status = [](const char *payStatus) {
        return FakeReply::envelope(QStringLiteral("00"), QString(),
                                   {{"detail", {{"amount", 2950}, {"payId", "P1"}, {"payStatus", payStatus},
                                                {"payType", "3"}, {"paymentNameId", "S1"}}}});
    };
    server.enqueueReply(queryPayStatusPath, status("1"));
    server.enqueueReply(queryPayStatusPath, status("2"));
    QQuickItem *scanTile = nullptr;
    for (QQuickItem *tile : stage.findAll("payTypeItem"))
        if (QQuickItem *name = QmlHarness::findIn(tile, "payTypeName"); name && name->property("text").toString().contains("Scan"))
            scanTile = tile;
    ASSERT_TRUE(stage.click(scanTile));
    ASSERT_TRUE(untilTopView(QStringLiteral("ScanPayByTextFormDialog")));
    QQuickItem *field = stage.find(QStringLiteral("scanPayCodeField"));
    ASSERT_TRUE(stage.typeAndSubmit(field, QStringLiteral("281234567890123456")));
    ASSERT_TRUE(untilTopView(QStringLiteral("WaitPayDialog2")));
    ASSERT_TRUE(until([&] { return server.requestsTo(queryPayStatusPath).size() == 1; }));
    ASSERT_TRUE(stage.waitFor([this] { return stage.find("waitPayWaiting") && stage.find("waitPayWaiting")->isVisible(); }));
    const nlohmann::ordered_json scanPay = bodies(firstPayPath).value(0);
    EXPECT_EQ(scanPay["authCode"], "281234567890123456");
    EXPECT_EQ(scanPay["cashierType"], "2");
    EXPECT_EQ(scanPay["amount"], 2950);
    EXPECT_EQ(bodies(submitPath).size(), 1);
    ASSERT_TRUE(stage.click(QmlHarness::findIn(stage.find("waitPayWaiting"), "waitPayCheckButton")));
    ASSERT_TRUE(until([&] { return checkout().payList().size() == 1 && topView() != QStringLiteral("WaitPayDialog2"); }));
    EXPECT_EQ(server.requestsTo(queryPayStatusPath).size(), 2);
    EXPECT_EQ(checkout().payList().first().status, std::optional<QString>(QStringLiteral("2")));
    EXPECT_TRUE(server.requestsTo(finishPath).isEmpty()) << "auto-pay is off";

    // The bill is covered: the cashier settles it.
    ASSERT_TRUE(stage.waitFor([this] {
        return stage.find("billSettleText")->property("text").toString() == tr("paymentCompletedConfirmSettlement");
    }));
    ASSERT_TRUE(stage.click("billSettleButton"));
    ASSERT_TRUE(until([&] { return server.requestsTo(finishPath).size() == 1; }));
    EXPECT_EQ(bodies(finishPath).first()["isPrintAccountTicket"], "0");
    EXPECT_EQ(bodies(finishPath).first()["busiOrderId"], "B1");
    ASSERT_TRUE(until([] { return InDishes::instance().state(); }));
    closeDialogs();
    EXPECT_TRUE(stage.takeWarnings().isEmpty()) << stage.takeWarnings().join('\n').toStdString();
}

} // namespace
