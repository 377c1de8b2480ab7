// A deposit used at the fast-food checkout through the program's wiring and the real pay-mode page
// against the fake merchant server, with the dialogs drawn over the screen: the cashier taps the
// shop's deposit method, searches and confirms, the checkout binds the deposit and lists its row;
// the settle press asks how the unused rest goes back, and closing that dialog finishes nothing.
// A bill whose deposit pays nothing of the order is not finished either.
#include "global/module/quick_meal/quick_meal_checkout_pay_fixture.h"

#include "bound_deposit.h"

#include "intl/messages_controller.h"
#include "merchant_replies.h"
#include "module/earnest_money/earnest_money_consumption_view_model.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "pub/widget/dialog/request_loading.h"
#include "screenshot.h"

#include <QQuickItem>

#include <utility>

namespace earnest_money_fast_food_flow_test {

using Json = nlohmann::ordered_json;

const QUrl quickMealMainUrl(QStringLiteral("qrc:/Cashier/FastFood/module/quick_meal/view/QuickMealMain.qml"));
const QString searchPath = QStringLiteral("shop/tessaryBusi/v1/queryDepositListInPay");
const QString bindPath = QStringLiteral("shop/tessaryBusi/v1/orderBindDeposit");

class EarnestMoneyFastFoodFlowTest : public QuickMealPayTest {
protected:
    void SetUp() override
    {
        QuickMealPayTest::SetUp();
        EarnestMoneyConsumptionViewModel::instance().resetForTest();
        // The cashier finishes the order by the settle press.
        QCoro::waitFor(SpManager::putString(QString::fromLatin1(SpKeys::spAutoPayType), QStringLiteral("0")));
        auto method = [](const char *type, const char *name) {
            auto m = std::make_shared<PayTypeInfo>();
            m->paymentType = QString::fromLatin1(type);
            m->paymentName = QString::fromUtf8(name);
            return m;
        };
        CommonDataManager::instance().updateShopPaymentList(
            CommonDataManager::PayTypeList{method("1", "现金 Cash"), method("12", "定金 Deposit")});
    }
    void TearDown() override
    {
        closeDialogs();
        checkout().changeDepositPayList({});
        EarnestMoneyConsumptionViewModel::instance().resetForTest();
        QuickMealPayTest::TearDown();
    }
    // The pay-mode page of a submitted order B1 costing `total`.
    void showPayMode(qint64 total)
    {
        openOrder(total, 0);
        checkout().changePayList({});
        checkout().changeHasPayAmount(0);
        InDishes::instance().setState(false);
        stage.rootObject()->setProperty("pageSource", quickMealMainUrl);
        ASSERT_TRUE(stage.waitFor([this] { return stage.find("quickMealCheckoutPayMain") != nullptr; }));
        pump();
        // A tap under the loading overlay of the page's first request reaches only the overlay.
        ASSERT_TRUE(until([] { return !RequestLoading::isShown(); }));
    }
    QQuickItem *payTile(const char *name)
    {
        for (QQuickItem *tile : stage.findAll("payTypeItem"))
            if (QQuickItem *text = QmlHarness::findIn(tile, "payTypeName");
                text && text->property("text").toString() == QString::fromUtf8(name))
                return tile;
        return nullptr;
    }
    bool shows(const char *name)
    {
        return stage.waitFor([&] { return stage.find(QString::fromLatin1(name)) != nullptr; });
    }
    bool tapOn(const char *name)
    {
        const bool tapped = stage.click(QString::fromLatin1(name));
        pump();
        return tapped;
    }
};

// 50.00 of the deposit pays the 31.60 bill: the rest of 18.40 is asked about at the settle press;
// closing that dialog by its close icon sends no finishing request and keeps the order open.
TEST_F(EarnestMoneyFastFoodFlowTest, closingTheRestRefundFinishesNothing)
{
    server.setReply(searchPath, FakeReply::envelope("00", "ok",
                                                    {{"rows", {{{"depositId", "D7"}, {"depositNo", "DJ-D7"},
                                                                {"customerName", "王芳"}, {"totalAmount", 5000},
                                                                {"remainAmount", 5000}, {"depositPayType", "2"},
                                                                {"depositPaymentName", "微信 WeChat"}}}}}));
    server.setReply(bindPath, FakeReply::envelope("00", "ok"));
    showPayMode(3160);

    QQuickItem *tile = payTile("定金 Deposit");
    ASSERT_TRUE(tile);
    ASSERT_TRUE(stage.click(tile));
    ASSERT_TRUE(shows("earnestMoneyOrderSearch"));
    for (const char *key : {"1", "3", "9", "1", "queRen"})
        ASSERT_TRUE(tapOn((std::string("confirmPadKey_") + key).c_str()));
    ASSERT_TRUE(shows("earnestMoneyConsumptionConfirm"));
    EXPECT_EQ(bodies(searchPath).value(0), (Json{{"searchParam", "1391"}}));
    ASSERT_TRUE(tapOn("earnestMoneyConsumptionConfirm"));
    ASSERT_TRUE(until([&] { return checkout().depositPayList().size() == 1; }));
    ASSERT_EQ(bodies(bindPath).size(), 1) << "the fast checkout binds the deposit itself";
    EXPECT_EQ(bodies(bindPath).first(), (Json{{"busiOrderId", "B1"}, {"depositId", "D7"}}));
    EXPECT_EQ(checkout().depositPayList().first().deductedAmount, 3160);
    ASSERT_TRUE(stage.waitFor([this] {
        return stage.find("billSettleText")
               && stage.find("billSettleText")->property("text").toString() == tr("paymentCompletedConfirmSettlement");
    }));

    ASSERT_TRUE(tapOn("billSettleButton"));
    ASSERT_TRUE(shows("earnestMoneyConsumptionRefund"));
    EXPECT_EQ(stage.find("refundRest")->property("text").toString(), QStringLiteral("￥18.40"));
    ASSERT_TRUE(tapOn("earnestMoneyConsumptionRefundClose"));
    ASSERT_TRUE(stage.waitFor([this] { return stage.find("earnestMoneyConsumptionRefund") == nullptr; }));
    pump();
    EXPECT_TRUE(server.requestsTo(finishPath).isEmpty());
    EXPECT_EQ(checkout().busiOrderId(), std::optional<QString>(QStringLiteral("B1")));
    EXPECT_FALSE(InDishes::instance().state()) << "the order stays in pay mode";
    EXPECT_TRUE(stage.takeWarnings().isEmpty()) << stage.takeWarnings().join('\n').toStdString();
}

// A second deposit bound after the first covered the bill pays nothing of it: the settle press
// says one deposit must be revoked first and finishes nothing.
TEST_F(EarnestMoneyFastFoodFlowTest, aDepositThatPaysNothingBlocksTheFinish)
{
    showPayMode(3160);
    checkout().changeDepositPayList({boundDeposit("D1", 3160, 3160), boundDeposit("D2", 2000, 0)});
    checkout().changeDepositTotalRemainAmount(3160);
    ASSERT_TRUE(stage.waitFor([this] {
        return stage.find("billSettleText")
               && stage.find("billSettleText")->property("text").toString() == tr("paymentCompletedConfirmSettlement");
    }));
    ASSERT_TRUE(tapOn("billSettleButton"));
    ASSERT_TRUE(until([&] { return toastTexts().contains(tr("earnest_money_consumption_one_more_deposit_order")); }))
        << toastTexts().join('|').toStdString();
    pump();
    EXPECT_EQ(stage.find("earnestMoneyConsumptionRefund"), nullptr);
    EXPECT_TRUE(server.requestsTo(finishPath).isEmpty());
    EXPECT_FALSE(InDishes::instance().state());
    EXPECT_TRUE(stage.takeWarnings().isEmpty()) << stage.takeWarnings().join('\n').toStdString();
}

// The bill's deposits in the pay-mode page, one row each in the bill's order: "Deposit
// Consumption" with the number in full-width brackets, what the order takes of it and "cheXiao".
// A tap on the number shows that deposit's card from the bill's entry, over the page; its close
// mark leads back; its "cheXiao" takes it off the order. The list and the card as pictures in
// zh_CN and en_US.
TEST_F(EarnestMoneyFastFoodFlowTest, aDepositRowShowsTheDepositsCard)
{
    showPayMode(3160);
    TessaryDepositList first = boundDeposit("D1", 5000, 2000);
    first.depositNo = QStringLiteral("DJ20261228000001");
    first.customerName = QStringLiteral("王芳");
    first.customerPhoneCountryDialCode = QStringLiteral("86");
    first.customerPhoneNo = QStringLiteral("13912345678");
    first.paperVoucherNo = QStringLiteral("P-881");
    first.createTime = 1766899200000;
    TessaryDepositList second = boundDeposit("D2", 1160, 1160);
    second.depositNo.reset();
    checkout().changeDepositPayList({first, second});
    checkout().changeDepositTotalRemainAmount(3160);
    ASSERT_TRUE(stage.waitFor([this] { return stage.findAll("billDepositRow").size() == 2; }));
    pump();

    struct Row {
        const char *number;
        const char *amount;
    };
    const Row rows[] = {{"（DJ20261228000001）", "￥20.00"}, {"（）", "￥11.60"}};
    const QList<QQuickItem *> shown = stage.findAll("billDepositRow");
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const auto text = [&](const char *cell) {
            QQuickItem *item = QmlHarness::findIn(shown.at(i), QString::fromLatin1(cell));
            return item ? item->property("text").toString() : QStringLiteral("<missing>");
        };
        EXPECT_EQ(text("depositCheckoutTitle"), tr("earnest_money_consumption_title"));
        EXPECT_EQ(text("depositCheckoutNo"), QString::fromUtf8(rows[i].number));
        EXPECT_EQ(text("depositCheckoutAmount"), QString::fromUtf8(rows[i].amount));
        EXPECT_EQ(text("depositCheckoutRevoke"), tr("cheXiao"));
    }

    for (const auto &[language, country] : {std::pair{"zh", "CN"}, std::pair{"en", "US"}}) {
        SCOPED_TRACE(language);
        MessagesController::instance().applyLocale(QString::fromLatin1(language), QString::fromLatin1(country));
        const QString suffix = QStringLiteral("%1_%2").arg(QLatin1String(language), QLatin1String(country));
        pump();
        ASSERT_TRUE(stage.settleScene());
        EXPECT_TRUE(Screenshot::compare(stage.grab(), "module/earnest_money/checkout_deposit_list_" + suffix + ".png", 0.01));

        QQuickItem *row = stage.findAll("billDepositRow").value(0);
        ASSERT_TRUE(row);
        ASSERT_TRUE(stage.click(QmlHarness::findIn(row, QStringLiteral("depositCheckoutInfo"))));
        ASSERT_TRUE(shows("earnestMoneyConsumptionInfo"));
        QQuickItem *number = stage.find("depositCardNo");
        ASSERT_TRUE(number);
        EXPECT_EQ(number->childItems().at(1)->property("text").toString(), QStringLiteral("DJ20261228000001"));
        EXPECT_EQ(stage.find("depositCardBalance")->property("text").toString(), QStringLiteral("￥50.00"));
        ASSERT_TRUE(stage.settleScene());
        EXPECT_TRUE(Screenshot::compare(stage.grab(), "module/earnest_money/checkout_deposit_info_" + suffix + ".png", 0.01));
        ASSERT_TRUE(tapOn("earnestMoneyConsumptionInfoClose"));
        ASSERT_TRUE(stage.waitFor([this] { return stage.find("earnestMoneyConsumptionInfo") == nullptr; }));
    }
    const QString unbindPath = QStringLiteral("shop/tessaryBusi/v1/orderUnBindDeposit");
    EXPECT_TRUE(server.requestsTo(unbindPath).isEmpty()) << "the number only shows the card";

    // Its "cheXiao" takes that deposit off the order at the server and off the bill.
    server.setReply(unbindPath, FakeReply::envelope("00", "ok"));
    QQuickItem *revoke = QmlHarness::findIn(stage.findAll("billDepositRow").value(0), QStringLiteral("depositCheckoutRevoke"));
    ASSERT_TRUE(revoke);
    ASSERT_TRUE(stage.click(revoke));
    ASSERT_TRUE(until([&] { return server.requestsTo(unbindPath).size() == 1; }));
    EXPECT_EQ(bodies(unbindPath).first(), (Json{{"busiOrderId", "B1"}, {"depositId", "D1"}}));
    ASSERT_TRUE(until([&] { return toastTexts().contains(tr("earnest_money_consumption_cancel_deposit_order_success")); }));
    ASSERT_TRUE(stage.waitFor([this] { return stage.findAll("billDepositRow").size() == 1; }));
    EXPECT_EQ(checkout().depositPayList().first().depositId, QStringLiteral("D2"));
    EXPECT_TRUE(stage.takeWarnings().isEmpty()) << stage.takeWarnings().join('\n').toStdString();
}

// "cheXiao" on a deposit row is single-flight from the tap to the server's answer: a second tap at
// once, and another after the loading cover was tapped away, send nothing more; the one answer
// drops the row once, and a deposit without a receipt time shows "--" on its card, not the time now.
TEST_F(EarnestMoneyFastFoodFlowTest, cheXiaoUnbindsOnceHoweverOftenItIsTapped)
{
    showPayMode(3160);
    TessaryDepositList undated = boundDeposit("D2", 1160, 1160);
    undated.createTime.reset();
    checkout().changeDepositPayList({boundDeposit("D1", 5000, 2000), undated});
    checkout().changeDepositTotalRemainAmount(3160);
    ASSERT_TRUE(stage.waitFor([this] { return stage.findAll("billDepositRow").size() == 2; }));
    pump();

    ASSERT_TRUE(stage.click(QmlHarness::findIn(stage.findAll("billDepositRow").value(1), QStringLiteral("depositCheckoutInfo"))));
    ASSERT_TRUE(shows("earnestMoneyConsumptionInfo"));
    QQuickItem *time = stage.find("depositCardTime");
    ASSERT_TRUE(time);
    EXPECT_EQ(time->childItems().at(1)->property("text").toString(), QStringLiteral("--"));
    ASSERT_TRUE(tapOn("earnestMoneyConsumptionInfoClose"));
    ASSERT_TRUE(stage.waitFor([this] { return stage.find("earnestMoneyConsumptionInfo") == nullptr; }));

    const QString unbindPath = QStringLiteral("shop/tessaryBusi/v1/orderUnBindDeposit");
    server.setReply(unbindPath, FakeReply::held(FakeReply::envelope("00", "ok")));
    const auto tapRevoke = [this] {
        QQuickItem *revoke = QmlHarness::findIn(stage.findAll("billDepositRow").value(0), QStringLiteral("depositCheckoutRevoke"));
        return revoke && stage.click(revoke);
    };
    ASSERT_TRUE(tapRevoke());
    ASSERT_TRUE(tapRevoke());
    ASSERT_TRUE(until([&] { return server.heldCount() >= 1; }));
    RequestLoading::hideLoading();
    pump();
    ASSERT_TRUE(tapRevoke());
    pump();

    server.releaseHeld(unbindPath);
    const QString success = tr("earnest_money_consumption_cancel_deposit_order_success");
    ASSERT_TRUE(stage.waitFor([this] { return stage.findAll("billDepositRow").size() == 1; }));
    // Any second unbinding would still be held at the server, its reply pending.
    ASSERT_TRUE(until([&] { return server.heldCount() == 0 && merchantRepliesPending() == 0; }));
    EXPECT_EQ(server.requestsTo(unbindPath).size(), 1);
    EXPECT_EQ(toastTexts().count(success), 1);
    EXPECT_EQ(checkout().depositPayList().first().depositId, QStringLiteral("D2"));

    // Once answered, the other deposit's cheXiao goes to the server again.
    server.setReply(unbindPath, FakeReply::envelope("00", "ok"));
    ASSERT_TRUE(tapRevoke());
    ASSERT_TRUE(until([&] { return server.requestsTo(unbindPath).size() == 2; }));
    ASSERT_TRUE(stage.waitFor([this] { return stage.findAll("billDepositRow").isEmpty(); }));
    EXPECT_TRUE(stage.takeWarnings().isEmpty()) << stage.takeWarnings().join('\n').toStdString();
}

} // namespace earnest_money_fast_food_flow_test
