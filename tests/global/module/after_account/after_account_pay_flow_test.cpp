// A table's bill paid and finished through the program's start wiring and root view at 1920 x
// 1080, against the fake merchant server, the fake clock and a printer sink: cash typed on the
// keypad opens the drawer and leaves the rest on the price display; a scanned code waits in the
// dine-in wait dialog, which polls on the fake clock until paid; the order is finished once, the
// table screen shows the table's next state, and the receipt the server then pushes is printed.
// Also the reference pictures of the pay-type column and the dinner-ready alert.
#include "fake_audio_output.h"
#include "global/module/after_payment_home/table/table_root_view_fixture.h"

#include "print_job_builder.h"
#include "idle_clock.h"
#include "printer_dump.h"
#include "printer_sink.h"
#include "screenshot.h"

#include "global/app_start.h"
#include "intl/messages.h"
#include "module/after_account/after_account_cashier_logic.h"
#include "module/after_account/after_account_shopping_trolley_logic.h"
#include "net/mqtt/mqtt_engine.h"
#include "net/mqtt/topic_apis.h"
#include "pub/entity/print/print_info.h"
#include "pub/ext/money_unit.h"
#include "pub/manager/common_data_manager.h"
#include "pub/manager/user_info_manager.h"
#include "pub/printer/printer_manager.h"
#include "pub/entity/login/login_response_entity.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "pub/log/unset_seam_log.h"
#include "utils/app_clock.h"
#include "post_order_paths.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>

namespace {

using FlowJson = nlohmann::ordered_json;


FlowJson payBill(FlowJson extraLines = FlowJson::array())
{
    FlowJson lines = FlowJson::array({{{"itemId", "i-1"}, {"skuName", "宫保鸡丁 Kung Pao"}, {"price", 3800}, {"num", 1}, {"spuType", "0"}},
                                      {{"itemId", "i-2"}, {"skuName", "清蒸鲈鱼 Sea bass"}, {"price", 4850}, {"num", 1}, {"spuType", "0"}}});
    for (const auto &line : extraLines)
        lines.push_back(line);
    return {{"busiOrderId", "B12"}, {"goodsList", lines}, {"totalGoodsAmount", 8650}, {"goodsAmount", 8650},
            {"totalAmount", 8650}};
}

FlowJson flowPayRow(const char *status, qint64 amount, const char *payId, const char *payType)
{
    return {{"amount", amount}, {"payId", payId}, {"orderPayId", std::string("O-") + payId}, {"payType", payType},
            {"payStatus", status}, {"busiOrderId", "B12"}, {"paymentName", "pay"}};
}

FakeReply payReply(FlowJson row) { return FakeReply::envelope("00", "ok", {{"payResponse", row}}); }

struct PayFlowTest : TableRootViewTest {

    void SetUp() override
    {
        TableRootViewTest::SetUp();
        startSignedIn({"finishOrder", "orderAddNewGoods"});
        AfterAccountCashierLogic::_isScanPaying = false;
        AfterAccountCashierLogic::_lastPaidRequestPayId.clear();
        server.setDefaultReply(FakeReply::envelope("00", "ok"));
        server.setReply(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo"), FakeReply::envelope("00", "ok", payBill()));
        server.setReply(listPath, FakeReply::envelope("00", "ok", {{"payList", FlowJson::array()}}));
        answerTables(TableJson::array({areaRow("A1", "大厅", TableJson::array({tableRow("T12", "C12", "2", "A1",
                                                                                      {{"busiOrderId", "B12"}})}))}));
    }
    void TearDown() override
    {
        closeRoot();
        PrinterManager::instance().resetPrinterList({});
        MoneyUnit::setAutoMoneyUnitProvider({});
        TableRootViewTest::TearDown();
    }
    // The checkout of table T12 in Chinese, on a server that reads each payment and closes the
    // connection without a reply.
    QPointer<AfterAccountCashierLogic> openCheckoutLosingPayments()
    {
        language("zh", "CN");
        loadRoot();
        openCheckout();
        server.setReply(payPath, FakeReply::drop());
        return AfterAccountCashierLogic::to();
    }
    void openCheckout()
    {
        enterTableScreen();
        AppNavigator::instance().push(QStringLiteral("/afterAccountCashier"),
                                      {{QStringLiteral("tableKey"), QVariant::fromValue(table("T12"))}});
        ASSERT_TRUE(until([&] { return !server.requestsTo(listPath).isEmpty(); }));
        settle();
    }
    void shot(const QString &name)
    {
        EXPECT_TRUE(harness->waitFor([&] {
            for (QQuickItem *toast : harness->findAll(QStringLiteral("toast")))
                if (toast->isVisible()) {
                    clock.advance(100);
                    return false;
                }
            // On a loaded machine the checkout may still be sliding in.
            return !pageSliding(QStringLiteral("afterAccountCashier"));
        }, 10000)) << name.toStdString();
        settle();
        EXPECT_TRUE(Screenshot::compare(harness->grab(), QStringLiteral("module/after_account/") + name + QStringLiteral(".png"), 0.02))
            << name.toStdString();
    }
    // Cash typed on the keypad ("50": the digits one by one) and confirmed.
    void payCash(const QString &digits)
    {
        QQuickItem *cash = payTile(QStringLiteral("现金"));
        ASSERT_TRUE(cash);
        ASSERT_TRUE(harness->click(cash));
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("payOrderCrashConfirm")) != nullptr; }));
        settle();
        ASSERT_TRUE(tap(QStringLiteral("payOrderCrashClear")));
        for (const QChar digit : digits)
            ASSERT_TRUE(tap(QStringLiteral("payOrderCrashKey_") + digit));
        ASSERT_TRUE(tap(QStringLiteral("payOrderCrashConfirm")));
    }
    FlowJson sentBody(const QString &path, int i) const
    {
        return FlowJson::parse(server.requestsTo(path).at(i).body.toStdString());
    }
    void noWarnings()
    {
        for (const QString &w : harness->warnings())
            ADD_FAILURE() << w.toStdString();
    }
};

} // namespace

TEST_F(PayFlowTest, CashThenScanPayTheBillFinishItOnceAndPrintTheReceipt)
{
    plugPrinter();
    language("zh", "CN");
    loadRoot();
    openCheckout();
    QPointer<AfterAccountCashierLogic> checkout = AfterAccountCashierLogic::to();
    ASSERT_TRUE(checkout);
    ASSERT_EQ(checkout->totalAmount, 8650);

    // Cash: "50" on the keypad.
    server.setReply(payPath, payReply(flowPayRow("2", 5000, "P1", "1")));
    server.setReply(listPath, FakeReply::envelope("00", "ok", {{"payList", FlowJson::array({flowPayRow("2", 5000, "P1", "1")})}}));
    payCash(QStringLiteral("50"));
    ASSERT_TRUE(until([&] { return server.requestsTo(payPath).size() == 1; }));
    const FlowJson cashBody = FlowJson::parse(server.requestsTo(payPath).at(0).body.toStdString());
    EXPECT_EQ(cashBody["amount"], 5000);
    EXPECT_EQ(cashBody["cashierType"], "1");
    EXPECT_EQ(cashBody["payType"], "1");
    EXPECT_TRUE(cashBody["billId"].is_null());
    // The paid reply opens the drawer before the payment is recorded; the pulse reaches the printer.
    ASSERT_TRUE(until([&] { return checkout->paidAmount == 5000; }, 30000));
    ASSERT_TRUE(IdleClock::run(clock, 5000, [&] { return printer->connectionCount() >= 1 && !printer->connectionBytes(0).isEmpty(); }, 50));
    EXPECT_TRUE(printer->connectionBytes(0).contains(QByteArray("\x1b\x70", 2))) << printer->connectionBytes(0).toHex(' ').toStdString();
    ASSERT_TRUE(until([&] {
        settle();
        return checkout->paidAmount == 5000 && checkout->unpaidAmountText() == QStringLiteral("36.50")
            && server.requestsTo(listPath).size() == 2;
    }));

    // Scan: the code goes as "authCode"; waiting "1", then the poll answers "1" and "2".
    server.setReply(payPath, payReply(flowPayRow("1", 3650, "P2", "3")));
    server.enqueueReply(resultPath, payReply(flowPayRow("1", 3650, "P2", "3")));
    server.setReply(resultPath, payReply(flowPayRow("2", 3650, "P2", "3")));
    // The pay list keeps the cash row only: the scan is reported paid by the poll alone.
    // A code scanned while the cash payment's flow still ends is ignored, as a cashier would scan
    // again; on a loaded machine that end can outlast the waits above, so the scan is repeated
    // every half second until it is sent.
    QElapsedTimer sinceScan;
    ASSERT_TRUE(until([&] {
        if (server.requestsTo(payPath).size() < 2 && (!sinceScan.isValid() || sinceScan.elapsed() > 500)) {
            sinceScan.start();
            checkout->handleBlindScanResult(QStringLiteral("134567890123456789"), QStringLiteral("paymentCode"), QString());
        }
        return server.requestsTo(payPath).size() == 2;
    }));
    const FlowJson scanBody = FlowJson::parse(server.requestsTo(payPath).at(1).body.toStdString());
    EXPECT_EQ(scanBody["authCode"], "134567890123456789");
    EXPECT_TRUE(scanBody["payType"].is_null());
    EXPECT_EQ(scanBody["amount"], 3650);
    ASSERT_TRUE(until([&] {
        clock.advance(1000);
        harness->processEvents();
        return !server.requestsTo(finishPostOrderPath).isEmpty();
    }));
    EXPECT_GE(server.requestsTo(resultPath).size(), 2);
    EXPECT_EQ(FlowJson::parse(server.requestsTo(resultPath).at(0).body.toStdString())["orderPayId"], "O-P2");
    settle();
    settle();
    EXPECT_EQ(server.requestsTo(finishPostOrderPath).size(), 1);
    const FlowJson finish = FlowJson::parse(server.requestsTo(finishPostOrderPath).at(0).body.toStdString());
    EXPECT_EQ(finish["busiOrderId"], "B12");
    ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/table"); }));
    settle();
    ASSERT_TRUE(table("T12"));
    EXPECT_EQ(table("T12")->tableStatus, "3") << "a finished table waiting to be settled is to be cleared";

    // The server pushes the receipt as the broker delivers it.
    PrintContent receipt = PrintJobBuilder::job({{PrintJobBuilder::text(QStringLiteral("合计 Total"), QStringLiteral("86.50"))}});
    receipt.printId = QStringLiteral("p-receipt");
    receipt.flowId = QStringLiteral("f-receipt");
    receipt.deviceId = QStringLiteral("d1");
    receipt.printTime = AppClock::currentMSecsSinceEpoch();
    receipt.printNum = 1;
    nlohmann::ordered_json wire = receipt.toJson();
    wire["msgType"] = "1";
    MqttEngine::routeMessage(TopicApis::printTopic() + QLatin1Char('/'), QByteArray::fromStdString(wire.dump()));
    const QString flowPath = QStringLiteral("shop/busiConfig/v1/updatePrintFlow");
    // The printer and the flow report answer in real time: fake time goes no faster than that.
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return !server.requestsTo(flowPath).isEmpty(); }));
    const FlowJson report = FlowJson::parse(server.requestsTo(flowPath).last().body.toStdString());
    EXPECT_EQ(report["status"], "2");
    QString printed;
    for (int i = 0; i < printer->connectionCount(); ++i)
        printed += PrinterDump::escPos(printer->connectionBytes(i));
    EXPECT_TRUE(printed.contains(QStringLiteral("86.50"))) << printed.toStdString();
    noWarnings();
}

// The pay-type column without and with a member, four activities folded and open, and the
// dinner-ready alert, in both languages.
TEST_F(PayFlowTest, ReferencePicturesOfThePayTypeColumnAndTheAlert)
{
    server.setReply(QStringLiteral("marketing/market/v1/cashierActList"),
                    FakeReply::envelope("00", "ok", {{"data", FlowJson::array({{{"activityId", "a1"}, {"activityName", "满100减10"}},
                                                                               {{"activityId", "a2"}, {"activityName", "周三会员日 八八折"}},
                                                                               {{"activityId", "a3"}, {"activityName", "第二份半价"}},
                                                                               {{"activityId", "a4"}, {"activityName", "午市套餐特惠"}}})}}));
    server.setReply(QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo"),
                    FakeReply::envelope("00", "ok",
                                        payBill(FlowJson::array({{{"itemId", "i-3"}, {"skuName", "红烧肉 Braised pork"}, {"price", 0},
                                                                  {"num", 2}, {"spuType", "0"}, {"waitStatus", "0"},
                                                                  {"remark", "少油"}}}))));
    for (const auto &[lang, country] : {std::pair{"zh", "CN"}, {"en", "US"}}) {
        SCOPED_TRACE(lang);
        const QString suffix = QStringLiteral("%1_%2").arg(QString::fromLatin1(lang), QString::fromLatin1(country));
        language(lang, country);
        loadRoot();
        openCheckout();
        QPointer<AfterAccountCashierLogic> checkout = AfterAccountCashierLogic::to();
        ASSERT_TRUE(checkout);
        ASSERT_TRUE(until([&] { return checkout->actList && checkout->actList->size() == 4; }));
        settle();
        ASSERT_TRUE(onScreen(QStringLiteral("activityToggle")));
        EXPECT_EQ(harness->findAll(QStringLiteral("activityTile")).size(), 3);
        shot(QStringLiteral("pay_type_no_member_folded_") + suffix);

        checkout->toggleExpand();
        MemberInfo member;
        member.name = QStringLiteral("张三");
        member.tel = QStringLiteral("13800001234");
        member.cardType = QStringLiteral("0");
        member.levelName = QStringLiteral("金卡会员");
        member.balanceSum = 128800;
        checkout->memberInfo = member;
        checkout->memberCouponCount = 3;
        Q_EMIT checkout->updated();
        settle();
        EXPECT_EQ(harness->findAll(QStringLiteral("activityTile")).size(), 4);
        EXPECT_EQ(onScreen(QStringLiteral("memberCardLine1"))->property("text").toString(),
                  Messages::text(QStringLiteral("balance")) + QStringLiteral(":￥1288.00"));
        shot(QStringLiteral("pay_type_member_open_") + suffix);

        // The alert before a cash payment: the held line only.
        QQuickItem *cash = payTile(QStringLiteral("现金"));
        ASSERT_TRUE(cash);
        ASSERT_TRUE(harness->click(cash));
        ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("dinnerReadyConfirm")) != nullptr; }));
        settle();
        EXPECT_EQ(harness->findAll(QStringLiteral("dinnerReadyLine0")).size(), 1);
        EXPECT_TRUE(harness->findAll(QStringLiteral("dinnerReadyLine1")).isEmpty());
        shot(QStringLiteral("dinner_ready_alert_") + suffix);
        // The close icon stops the payment.
        ASSERT_TRUE(tap(QStringLiteral("dinnerReadyClose")));
        settle();
        EXPECT_TRUE(dialogs(QStringLiteral("PayOrderCrashDialog")).isEmpty());
        noWarnings();
        closeRoot();
    }
}

// A cash payment whose reply never comes: the dine-in wait dialog opens without a payment id
// (and without a failure dialog), asks the server by the request id on the fake clock until the
// payment is reported paid, and the checkout records it once.
TEST_F(PayFlowTest, ACashPaymentWhoseReplyIsLostIsFoundPaidByTheWaitDialogAndRecordedOnce)
{
    QPointer<AfterAccountCashierLogic> checkout = openCheckoutLosingPayments();
    ASSERT_TRUE(checkout);
    server.enqueueReply(resultPath, payReply(flowPayRow("1", 5000, "P1", "1")));
    server.setReply(resultPath, payReply(flowPayRow("2", 5000, "P1", "1")));
    payCash(QStringLiteral("50"));
    ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("AfterWaitPaymentDialog")).isEmpty(); }));
    // The payment may have gone through: the wait says it is being checked, and no failure shows.
    EXPECT_TRUE(dialogs(QStringLiteral("PayFailedDialog")).isEmpty());
    // The payment reached the server once: the transport does not write it again on a connection
    // closed before any reply.
    ASSERT_EQ(server.requestsTo(payPath).size(), 1);
    const std::string requestPayId = sentBody(payPath, 0)["requestPayId"].get<std::string>();
    const QVariantMap wait = dialogs(QStringLiteral("AfterWaitPaymentDialog")).first().arguments;
    EXPECT_EQ(wait.value(QStringLiteral("requestPayId")).toString().toStdString(), requestPayId);
    EXPECT_EQ(wait.value(QStringLiteral("busiOrderId")).toString(), QStringLiteral("B12"));
    EXPECT_FALSE(wait.value(QStringLiteral("payId")).isValid());
    EXPECT_FALSE(wait.value(QStringLiteral("amount")).isValid());
    EXPECT_TRUE(checkout->payList.isEmpty());

    server.setReply(listPath, FakeReply::envelope("00", "ok", {{"payList", FlowJson::array({flowPayRow("2", 5000, "P1", "1")})}}));
    const int listsBefore = int(server.requestsTo(listPath).size());
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] {
        return checkout && checkout->payList.size() == 1 && int(server.requestsTo(listPath).size()) > listsBefore;
    }));
    // The first question goes by the request id alone, the next one by the payment id answered.
    ASSERT_GE(server.requestsTo(resultPath).size(), 2);
    const FlowJson first = sentBody(resultPath, 0);
    EXPECT_EQ(first["requestPayId"], requestPayId);
    EXPECT_TRUE(first["orderPayId"].is_null());
    EXPECT_EQ(first["busiOrderId"], "B12");
    EXPECT_EQ(sentBody(resultPath, 1)["orderPayId"], "O-P1");
    ASSERT_TRUE(until([&] { return dialogs(QStringLiteral("AfterWaitPaymentDialog")).isEmpty(); }));
    // No failure was shown for the lost reply of a payment that went through.
    EXPECT_TRUE(dialogs(QStringLiteral("PayFailedDialog")).isEmpty());
    // Recorded once: the wait asks no more, and the sum holds after the pay list is read again.
    const int asked = int(server.requestsTo(resultPath).size());
    ASSERT_TRUE(until([&] {
        settle();
        return checkout->paidAmount == 5000 && checkout->unpaidAmountText() == QStringLiteral("36.50");
    }));
    EXPECT_EQ(int(server.requestsTo(resultPath).size()), asked);
    EXPECT_EQ(checkout->payList.size(), 1);
    EXPECT_TRUE(server.requestsTo(finishPostOrderPath).isEmpty());
    noWarnings();
}

// The whole bill paid in cash, and both the payment's reply and the wait dialog's first question
// lost: the next question finds the payment paid, the order is finished and the table screen
// shows, with no payment-failed dialog left over it.
TEST_F(PayFlowTest, ALostPaymentFoundPaidFinishesTheOrderWithoutAFailureLeftOnTheTableScreen)
{
    QPointer<AfterAccountCashierLogic> checkout = openCheckoutLosingPayments();
    ASSERT_TRUE(checkout);
    server.enqueueReply(resultPath, FakeReply::drop());
    server.setReply(resultPath, payReply(flowPayRow("2", 8650, "P1", "1")));
    server.setReply(listPath, FakeReply::envelope("00", "ok", {{"payList", FlowJson::array({flowPayRow("2", 8650, "P1", "1")})}}));
    payCash(QStringLiteral("86.5"));
    ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("AfterWaitPaymentDialog")).isEmpty(); }));
    // The payment may have gone through: the wait says it is being checked, and no failure shows.
    EXPECT_TRUE(dialogs(QStringLiteral("PayFailedDialog")).isEmpty());
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return !server.requestsTo(finishPostOrderPath).isEmpty(); }));
    ASSERT_TRUE(until([] { return AppNavigator::instance().currentRoute() == QStringLiteral("/table"); }));
    settle();
    EXPECT_EQ(server.requestsTo(payPath).size(), 1);
    EXPECT_EQ(sentBody(resultPath, 0)["requestPayId"], sentBody(payPath, 0)["requestPayId"]);
    EXPECT_GE(server.requestsTo(resultPath).size(), 2);
    EXPECT_EQ(server.requestsTo(finishPostOrderPath).size(), 1);
    EXPECT_TRUE(dialogs(QStringLiteral("AfterWaitPaymentDialog")).isEmpty());
    EXPECT_TRUE(dialogs(QStringLiteral("PayFailedDialog")).isEmpty()) << "the failure of a payment found paid stays on screen";
    noWarnings();
}

// "EBP001": the failure dialog shows the server's reason and asks to try again; its button reads
// the bill again.
TEST_F(PayFlowTest, ARefusedPaymentShowsTheReasonAndReadsTheBillAgainWhenClosed)
{
    language("en", "US");
    loadRoot();
    openCheckout();
    QPointer<AfterAccountCashierLogic> checkout = AfterAccountCashierLogic::to();
    ASSERT_TRUE(checkout);
    server.setReply(payPath, FakeReply::envelope("EBP001", "账单已变化，请重试"));
    payCash(QStringLiteral("50"));
    ASSERT_TRUE(until([&] { return onScreen(QStringLiteral("payFailedIKnow")) != nullptr; }));
    settle();
    const QString reason = onScreen(QStringLiteral("payFailedReason"))->property("text").toString();
    EXPECT_TRUE(reason.contains(QStringLiteral("账单已变化，请重试"))) << reason.toStdString();
    EXPECT_TRUE(dialogs(QStringLiteral("AfterWaitPaymentDialog")).isEmpty());
    const QString previewPath = QStringLiteral("shop/tessaryBusi/v1/previewOrderInfo");
    const int previews = int(server.requestsTo(previewPath).size());
    ASSERT_TRUE(tap(QStringLiteral("payFailedIKnow")));
    ASSERT_TRUE(until([&] { return int(server.requestsTo(previewPath).size()) == previews + 1; }));
    EXPECT_TRUE(until([&] { return dialogs(QStringLiteral("PayFailedDialog")).isEmpty(); }));
    EXPECT_TRUE(checkout->payList.isEmpty());
    EXPECT_EQ(checkout->paidAmount, 0);
    noWarnings();
}

// The seams whose owners come later stay unset after the program's start (the seam manifest lists
// them as not built yet) and the checkout answers "no" with their one log line: the open-shift
// dialog. Nothing is paid through it. The seams with owners are installed (a deposit method opens
// the deposits' search, closing it binds nothing); a cash
// payment's announcement reaches the voice engine; a scanned payment code waits in the checkouts'
// scan-pay wait dialog.
TEST_F(PayFlowTest, TheSeamsStillWithoutOwnersAreUnsetAtStartAndAnswerNo)
{
    AfterAccountPayHooks &hooks = AfterAccountPayHooks::instance();
    EXPECT_TRUE(hooks.earnestMoneyConsumption && hooks.earnestMoneyConsumptionRefund
                && hooks.earnestMoneyConsumptionCancel && hooks.showEarnestMoneyOrderRefundAlert);
    FakeAudio &audio = FakeAudio::install();
    grant({"finishOrder", "finishOrderDebtPending", "payDeposit"});
    language("zh", "CN");
    loadRoot();
    openCheckout();
    QPointer<AfterAccountCashierLogic> checkout = AfterAccountCashierLogic::to();
    ASSERT_TRUE(checkout);

    // A deposit method of the shop: the search closed, no deposit is bound.
    CommonDataManager::PayTypeList methods = *CommonDataManager::instance().shopPaymentList();
    auto deposit = std::make_shared<PayTypeInfo>();
    deposit->id = QStringLiteral("dep1");
    deposit->paymentType = QStringLiteral("12");
    deposit->paymentName = QStringLiteral("定金");
    methods.push_back(deposit);
    CommonDataManager::instance().updateShopPaymentList(methods);
    checkout->payMethodTapped(int(methods.size()) - 1);
    ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("EarnestMoneyOrderSearchAlertView")).isEmpty(); }));
    AppNavigator::instance().closeDialog(dialogs(QStringLiteral("EarnestMoneyOrderSearchAlertView")).first().id);
    ASSERT_TRUE(until([&] { return dialogs(QStringLiteral("EarnestMoneyOrderSearchAlertView")).isEmpty(); }));
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/queryDepositListInPay")).isEmpty());
    EXPECT_TRUE(server.requestsTo(QStringLiteral("shop/tessaryBusi/v1/orderBindDeposit")).isEmpty());
    EXPECT_FALSE(UnsetSeamLog::reported(QStringLiteral("AfterAccountPayHooks.earnestMoneyConsumption")));
    // The payment voice goes straight to the voice engine.
    checkout->voicePayPlay(5000, QStringLiteral("1"), std::nullopt);
    ASSERT_TRUE(until([&] { return audio.clips().size() >= 4; }));
    EXPECT_EQ(audio.clips(), (QStringList{"xianjin", "5", "ten", "yuan"}));
    // A scanned payment code waits in the checkouts' scan-pay wait dialog, which asks for its
    // status at once.
    server.setReply(payPath, payReply(flowPayRow("1", 8650, "P2", "3")));
    server.setReply(resultPath, payReply(flowPayRow("1", 8650, "P2", "3")));
    const int asked = int(server.requestsTo(resultPath).size());
    checkout->handleBlindScanResult(QStringLiteral("134567890123456789"), QStringLiteral("paymentCode"), QString());
    ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("WaitPayDialog2")).isEmpty(); }));
    ASSERT_TRUE(until([&] { return int(server.requestsTo(resultPath).size()) > asked; }));
    EXPECT_TRUE(dialogs(QStringLiteral("AfterWaitPaymentDialog")).isEmpty());
    AppNavigator::instance().closeDialog(dialogs(QStringLiteral("WaitPayDialog2")).first().id);
    ASSERT_TRUE(until([&] { return dialogs(QStringLiteral("WaitPayDialog2")).isEmpty(); }));

    // The shop hands over shifts and none is open: a cash tap opens no amount dialog but the
    // open-shift dialog.
    ShopBusiConfigDto config;
    config.handoverShiftFlag = QStringLiteral("1");
    UserInfoManager::instance().setShopBusiConfigDto(config);
    server.setReply(QStringLiteral("report/tessaryReport/v1/queryOpenShiftStatus"),
                    FakeReply::envelope("00", "ok", {{"detail", false}}));
    QQuickItem *cash = payTile(QStringLiteral("现金"));
    ASSERT_TRUE(cash);
    ASSERT_TRUE(harness->click(cash));
    // The open-shift dialog is offered instead.
    ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("OpenShiftDialog")).isEmpty(); }));
    settle();
    EXPECT_TRUE(dialogs(QStringLiteral("PayOrderCrashDialog")).isEmpty());
    EXPECT_EQ(server.requestsTo(payPath).size(), 1) << "only the scanned code was sent";
    UserInfoManager::instance().setShopBusiConfigDto(std::nullopt);
    noWarnings();
}

// The on-account search opened from its tile and closed again chooses nobody and leaves the
// checkout as it was: a payment code scanned afterwards still waits in the wait dialog, and the
// table screen's records outlive the closed dialogs up to the engine's end (the table's id once
// lost a reference on the way into the on-account search, freeing it under the page's records).
TEST_F(PayFlowTest, aClosedOnAccountSearchLeavesTheNextScannedCodeToTheWaitDialog)
{
    grant({"finishOrder", "finishOrderDebtPending", "payDeposit"});
    language("zh", "CN");
    loadRoot();
    openCheckout();
    QPointer<AfterAccountCashierLogic> checkout = AfterAccountCashierLogic::to();
    ASSERT_TRUE(checkout);

    QQuickItem *credit = payTile(QStringLiteral("挂账"));
    ASSERT_TRUE(credit);
    ASSERT_TRUE(harness->click(credit));
    ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("SearchOnAccountDialog")).isEmpty(); }));
    AppNavigator::instance().closeDialog(dialogs(QStringLiteral("SearchOnAccountDialog")).first().id);
    ASSERT_TRUE(until([&] { return dialogs(QStringLiteral("SearchOnAccountDialog")).isEmpty(); }));
    settle();
    EXPECT_TRUE(server.requestsTo(payPath).isEmpty()) << "nobody chosen, nothing paid";

    server.setReply(payPath, payReply(flowPayRow("1", 8650, "P2", "3")));
    server.setReply(resultPath, payReply(flowPayRow("1", 8650, "P2", "3")));
    checkout->handleBlindScanResult(QStringLiteral("134567890123456789"), QStringLiteral("paymentCode"), QString());
    // The wait dialog opens before the code is sent.
    ASSERT_TRUE(until([&] { return !dialogs(QStringLiteral("WaitPayDialog2")).isEmpty(); }));
    ASSERT_TRUE(until([&] { return server.requestsTo(payPath).size() == 1; }));
    AppNavigator::instance().closeDialog(dialogs(QStringLiteral("WaitPayDialog2")).first().id);
    ASSERT_TRUE(until([&] { return dialogs(QStringLiteral("WaitPayDialog2")).isEmpty(); }));
    noWarnings();
}
