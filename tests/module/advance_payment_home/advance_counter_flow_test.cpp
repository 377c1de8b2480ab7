// A cashier at the pay-first counter, on the counter's own feature stage, through the "/home"
// binding and the real operation panel view, against the fake merchant server: picking
// goods, stepping, a gift, holding and retrieving the order. Every change posts the cart and the
// server's answer replaces the lines and the totals. Paying is the bill's and is not part of this.

#include "advance_fixture.h"

#include "pub/widget/navigation/app_navigator.h"
#include "intl/messages_controller.h"
#include "module/config/cart_ports.h"
#include "pub/ext/int_formating.h"
#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"

namespace {

class AdvanceCounterFlowTest : public AdvanceTest {
protected:
    AdvanceCounterFlowTest() { manualBinding = false; }

    // The server's answer to the next calculation: these lines (spuId, skuId, num, amount, gift).
    struct Priced {
        const char *spuId;
        const char *skuId;
        qint64 num;
        qint64 amount;
        bool gift = false;
    };
    void nextAnswer(std::initializer_list<Priced> lines)
    {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        qint64 total = 0, count = 0;
        for (const Priced &p : lines) {
            nlohmann::ordered_json line = serverLine(p.spuId, p.skuId, p.num, p.amount);
            if (p.gift)
                line["cashierGoodsDiscount"] = {{"discountType", "11"}};
            list.push_back(line);
            total += p.amount;
            count += p.num;
        }
        answerCalculation(nextSeq++, {{"goodsList", list},
                                      {"allStatisticGoods", {{"allGoodsNum", count}, {"allRealPriceSum", total}}},
                                      {"orderRealAmt", total}});
        expectedAmount = total;
        ++expectedRequests;
    }
    // Waits until the cart took the answer of the last change.
    ::testing::AssertionResult tookAnswer()
    {
        const bool posted = until([this] { return calculations().size() == expectedRequests; });
        if (!posted)
            return ::testing::AssertionFailure() << calculations().size() << " calculations, not " << expectedRequests;
        if (!until([this] { return cart().seqId == nextSeq - 1 && cart().orderRealAmt == expectedAmount && !display.isEmpty()
                                   && display.last() == IntFormating::currencyFormatWithDef(expectedAmount); }))
            return ::testing::AssertionFailure() << "amount " << cart().orderRealAmt << " not " << expectedAmount;
        return ::testing::AssertionSuccess();
    }
    QStringList lineKeys() const
    {
        QStringList out;
        for (const GoodsInfo &line : cart().goodsList) {
            const bool gift = line.cashierGoodsDiscount && line.cashierGoodsDiscount->discountType == QLatin1String("11");
            out << line.skuId.value_or(QString()) + QLatin1Char('x') + QString::number(line.num.value_or(0))
                       + (gift ? QStringLiteral(" free") : QString());
        }
        return out;
    }
    AdvanceShoppingTrolleyLogic &cart() const { return *AdvanceShoppingTrolleyLogic::find(); }

    qint64 nextSeq = 0;
    qint64 expectedAmount = 0;
    qsizetype expectedRequests = 0;
};

} // namespace

TEST_F(AdvanceCounterFlowTest, aCashierPicksStepsGivesHoldsAndRetrievesAnOrder)
{
    AppNavigator::instance().start(baseRoute());
    AppNavigator::instance().push(QStringLiteral("/home"));
    settle();
    ASSERT_NE(AdvanceShoppingTrolleyLogic::find(), nullptr);
    ASSERT_NE(AdvanceOperationPanelMainLogic::find(), nullptr);
    ASSERT_NE(TakeOrderLogic::to(), nullptr);
    PayFirstCartPort *picking = SellingCartPorts::payFirst();
    ASSERT_EQ(picking, AdvanceShoppingTrolleyLogic::find());

    QmlHarness view;
    MessagesController::instance().addEngine(&view.engine());
    view.setWindowSize({1920, 1080});
    ScreenScale::instance().setWindowWidth(1920);
    ASSERT_TRUE(view.load(QUrl(QStringLiteral("qrc:/Cashier/PayFirst/module/advance_payment_home/view/AdvanceOperationPanelMain.qml"))))
        << view.lastErrors().join('\n').toStdString();
    view.processEvents();

    nextSeq = std::max(nowMs(), cart().seqId + 1);
    // A plain goods twice: the second pick raises the first line.
    nextAnswer({{"noodle", "n-s", 1, 1200}});
    picking->addGoodsList(advanceLine("noodle", "n-s"));
    ASSERT_TRUE(tookAnswer());
    EXPECT_EQ(picking->lastAddedSkuId(), QStringLiteral("n-s"));
    nextAnswer({{"noodle", "n-s", 2, 2400}});
    picking->simpleSpu(advanceLine("noodle", "n-s"));
    ASSERT_TRUE(tookAnswer());
    EXPECT_EQ(calculations().last()["goodsInfo"][0]["num"], 2);
    EXPECT_EQ(lineKeys(), QStringList{"n-sx2"});

    // A goods with specifications is added when its option panel confirms.
    picking->openSpecificationMethod(advanceLine("noodle", "n-l"));
    ASSERT_TRUE(OverlayManager::instance().containsTag(QStringLiteral("OptionsSpecificationPracticeMain")));
    EXPECT_FALSE(AdvanceOperationPanelMainLogic::find()->specEnabled()) << "a line is under edit";
    nextAnswer({{"noodle", "n-l", 1, 1600}, {"noodle", "n-s", 2, 2400}});
    OverlayManager::instance().closeByTag(QStringLiteral("OptionsSpecificationPracticeMain"), true);
    ASSERT_TRUE(tookAnswer());
    EXPECT_EQ(lineKeys(), (QStringList{"n-lx1", "n-sx2"}));
    EXPECT_FALSE(cart().goodsInfo.has_value());

    // Minus and plus on the second line through the count control.
    cart().setSelectPos(1);
    view.processEvents();
    EXPECT_EQ(view.find(QStringLiteral("goodsCountText"))->property("text").toString(), QStringLiteral("2"));
    OperationPanelGoodsCountState counter;
    nextAnswer({{"noodle", "n-l", 1, 1600}, {"noodle", "n-s", 1, 1200}});
    counter.minus();
    ASSERT_TRUE(tookAnswer());
    nextAnswer({{"noodle", "n-l", 1, 1600}, {"noodle", "n-s", 2, 2400}});
    counter.plus();
    ASSERT_TRUE(tookAnswer());

    // One portion of the second line given free: the free copy goes right below the paid one.
    AdvanceOperationPanelMainLogic &panel = *AdvanceOperationPanelMainLogic::find();
    cart().setSelectPos(1);
    ASSERT_TRUE(view.click(QStringLiteral("advanceGiftButton")));
    ASSERT_TRUE(until([] { return OverlayManager::instance().containsTag(QStringLiteral("OptionsDiscountsGive")); }));
    nextAnswer({{"noodle", "n-l", 1, 1600}, {"noodle", "n-s", 1, 1200}, {"noodle", "n-s", 1, 0, true}});
    OverlayManager::instance().closeByTag(QStringLiteral("OptionsDiscountsGive"), 1);
    ASSERT_TRUE(tookAnswer());
    const nlohmann::ordered_json gifted = calculations().last()["goodsInfo"];
    ASSERT_EQ(gifted.size(), 3u);
    EXPECT_EQ(gifted[2]["cashierGoodsDiscount"]["discountType"], "11");
    EXPECT_EQ(lineKeys(), (QStringList{"n-lx1", "n-sx1", "n-sx1 free"}));

    // Hold the order, then bring it back.
    nextAnswer({});
    ASSERT_TRUE(view.click(QStringLiteral("advanceSaveOrderButton")));
    ASSERT_TRUE(tookAnswer());
    EXPECT_TRUE(cart().goodsList.isEmpty());
    ASSERT_EQ(TakeOrderLogic::to()->count(), 1);
    view.processEvents();
    EXPECT_TRUE(view.find(QStringLiteral("advanceRetrieveButton"))->property("showBadge").toBool());
    ASSERT_TRUE(view.click(QStringLiteral("advanceRetrieveButton")));
    ASSERT_TRUE(until([] { return OverlayManager::instance().containsTag(QStringLiteral("OptionsReceipt")); }));
    nextAnswer({{"noodle", "n-l", 1, 1600}, {"noodle", "n-s", 1, 1200}, {"noodle", "n-s", 1, 0, true}});
    TakeOrderLogic::to()->retrieveOrder();
    ASSERT_TRUE(tookAnswer());
    EXPECT_EQ(lineKeys(), (QStringList{"n-lx1", "n-sx1", "n-sx1 free"}));
    EXPECT_EQ(TakeOrderLogic::to()->count(), 0);
    EXPECT_FALSE(OverlayManager::instance().containsTag(QStringLiteral("OptionsReceipt")));
    EXPECT_FALSE(panel.receiptOpen);

    // Every accepted answer went to the customer screen's order page.
    int pages = 0;
    for (const auto &[method, args] : std::as_const(screen))
        pages += method == QLatin1String("goodsList") ? 1 : 0;
    EXPECT_GE(pages, int(expectedRequests));
    EXPECT_EQ(gate.asked, (QList<StaffPermissionType>{StaffPermissionType::orderGoodsFree, StaffPermissionType::orderSaveOrder,
                                                      StaffPermissionType::orderTakeOutOrder}));
}
