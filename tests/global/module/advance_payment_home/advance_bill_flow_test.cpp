// A cashier at the pay-first counter, through the program's wiring (AppStart::installServices),
// the "/home" binding and the real dialogs, against the fake merchant server, a printer sink and
// the fake clock: two goods priced 31.00, a plate code asked before the first payment, 20.00 in
// cash with the drawer opened, the 11.00 left by the customer's payment code (pending, then paid),
// the order finished on its own, the receipt printed as the cloud pushes it (through the MQTT link's
// print hand-over, which the shell installs), and the counter back to ordering.

#include "advance_program_fixture.h"

#include "net/mqtt/mqtt_engine.h"
#include "net/mqtt/topic_apis.h"
#include "print_job_builder.h"
#include "counter_devices.h"
#include "must_order_goods.h"
#include "idle_clock.h"
#include "printer_sink.h"
#include "pub/printer/printer_manager.h"
#include "utils/app_clock.h"

namespace {

class AdvanceBillFlowTest : public AdvanceBillProgramTest {};

QByteArray receiptPush(const QString &deviceId)
{
    PrintContent job = PrintJobBuilder::job({{PrintJobBuilder::text(QStringLiteral("Noodle x1  12.00"))}});
    job.printId = QStringLiteral("p-receipt");
    job.flowId = QStringLiteral("f-receipt");
    job.deviceId = deviceId;
    job.printTime = AppClock::currentMSecsSinceEpoch();
    nlohmann::ordered_json wire = job.toJson();
    wire["msgType"] = "1";
    return QByteArray::fromStdString(wire.dump());
}

} // namespace

TEST_F(AdvanceBillFlowTest, twoGoodsPaidByCashAndScanCodeFinishTheOrderAndTheCounterStartsAgain)
{
    const QString updateFlowPath = QStringLiteral("shop/busiConfig/v1/updatePrintFlow");
    server.setReply(updateFlowPath, FakeReply::envelope(QStringLiteral("00")));
    PrinterSink printer;
    ASSERT_TRUE(printer.listenOnFreeLoopback());
    printer.answerStatus(QByteArray(1, '\x00')); // answers the status request after a job
    printer.capture();
    const PrintInfo receiptPrinter = sinkReceiptPrinter(printer, QStringLiteral("counter-printer"));
    PrinterManager::instance().resetPrinterList({receiptPrinter});

    twoGoodsPriced(3100);
    // The shop's must-order goods: the next order starts with them.
    counterMustOrder("rice", "r-1", 300);

    // Cash with a shop method that opens the drawer: the plate code is asked first.
    PayTypeInfo cash = method("1", "C1", "Cash");
    cash.cashBoxOpen = QStringLiteral("1");
    server.enqueueReply(submitPath, submitted("B1"));
    server.enqueueReply(firstPayPath, paid("2", 2000, "P1"));
    bill().toPay(cash);
    ASSERT_TRUE(untilTopView(QStringLiteral("OrderShortCode")));
    ASSERT_TRUE(tap(QStringLiteral("orderShortCodeKey_5")));
    ASSERT_TRUE(tap(QStringLiteral("orderShortCodeKey_8")));
    EXPECT_EQ(stage.find(QStringLiteral("orderShortCodeText"))->property("text").toString(), QStringLiteral("58"));
    priceNext(3100, cart().goodsList.isEmpty() ? nlohmann::ordered_json::array()
                                               : nlohmann::ordered_json::array({serverLine("rice", "r-1", 1, 1900),
                                                                                serverLine("noodle", "n-s", 1, 1200)}));
    ASSERT_TRUE(tap(QStringLiteral("orderShortCodeConfirm")));
    ASSERT_TRUE(untilTopView(QStringLiteral("PayOrderCrashDialog")));
    EXPECT_EQ(cart().dishCode, std::optional<QString>(QStringLiteral("58")));
    ASSERT_TRUE(tap(QStringLiteral("payOrderCrashKey_2")));
    ASSERT_TRUE(tap(QStringLiteral("payOrderCrashKey_0")));
    ASSERT_TRUE(tap(QStringLiteral("payOrderCrashConfirm")));
    ASSERT_TRUE(until([&] { return bill().payCount() == 1; }));

    ASSERT_EQ(server.requestsTo(submitPath).size(), 1);
    EXPECT_EQ(bodyOf(submitPath, 0)["dishCode"], "58");
    ASSERT_EQ(server.requestsTo(firstPayPath).size(), 1);
    const nlohmann::ordered_json cashPay = bodyOf(firstPayPath, 0);
    EXPECT_EQ(cashPay["busiOrderId"], "B1");
    EXPECT_EQ(cashPay["amount"], 2000);
    EXPECT_EQ(cashPay["cashierType"], "1");
    EXPECT_EQ(cashPay["payType"], "1");
    EXPECT_EQ(cashPay["paymentNameId"], "C1");
    EXPECT_EQ(bill().getRemainMoney(), 1100);
    EXPECT_EQ(display.last(), IntFormating::currencyFormatWithDef(1100));
    // The drawer pulse reaches the printer on its own connection.
    // The printer worker waits on the (fake) clock before it connects.
    ASSERT_TRUE(IdleClock::run(clock, 10000, [&] { return printer.connectionCount() >= 1 && printer.closedCount() >= 1; }));
    EXPECT_EQ(printer.connectionBytes(0), QByteArray("\x1b\x70\x30\x33\x30", 5));
    ASSERT_TRUE(untilNoDialog()) << topView().toStdString();

    // The 11.00 left by the customer's payment code: pending, then the query answers paid.
    PayTypeInfo scan = method("2", "S1", "Scan");
    server.enqueueReply(firstPayPath, paid("1", 1100, "P2", "3"));
    server.enqueueReply(queryPayStatusPath,
                        FakeReply::envelope(QStringLiteral("00"), QString(),
                                            {{"detail", {{"amount", 1100}, {"payId", "P2"}, {"payStatus", "2"},
                                                         {"payType", "3"}, {"paymentNameId", "S1"}}}}));
    server.setReply(finishPath, FakeReply::envelope(QStringLiteral("00")));
    bill().toPay(scan);
    ASSERT_TRUE(untilTopView(QStringLiteral("ScanPayByTextFormDialog")));
    QQuickItem *field = stage.find(QStringLiteral("scanPayCodeField"));
    ASSERT_TRUE(stage.typeAndSubmit(field, QStringLiteral("281234567890123456")));

    ASSERT_TRUE(until([&] { return server.requestsTo(finishPath).size() == 1; }));
    const nlohmann::ordered_json scanPay = bodyOf(firstPayPath, 1);
    EXPECT_EQ(scanPay["authCode"], "281234567890123456");
    EXPECT_EQ(scanPay["cashierType"], "2");
    EXPECT_TRUE(scanPay["payType"].is_null());
    EXPECT_EQ(scanPay["amount"], 1100);
    ASSERT_EQ(server.requestsTo(queryPayStatusPath).size(), 1);
    const nlohmann::ordered_json finish = bodyOf(finishPath, 0);
    EXPECT_EQ(finish["busiOrderId"], "B1");
    EXPECT_EQ(finish["isPrintAccountTicket"], "1");

    // A repeated "paid" of the same attempt adds nothing.
    PayRowsInfo again;
    again.requestPayId = AdvanceBillLogic::lastRequestPayId();
    again.payId = QStringLiteral("P2");
    again.amount = 1100;
    EXPECT_FALSE(QCoro::waitFor(bill()._dealPayResult(scan, again, QStringLiteral("2"))));
    pump();
    EXPECT_EQ(server.requestsTo(finishPath).size(), 1);
    EXPECT_EQ(bill().payCount(), 0);

    // The counter is back to ordering, with the must-order goods in the new cart, priced.
    ASSERT_TRUE(until([&] {
        return cart().goodsList.size() == 1 && bill().busiOrderId().isEmpty()
               && calculations().last()["goodsInfo"].size() == 1;
    }));
    EXPECT_EQ(cart().goodsList.first().skuId, QStringLiteral("r-1"));
    EXPECT_EQ(cart().goodsList.first().num, 1);
    EXPECT_EQ(calculations().last()["goodsInfo"][0]["skuId"], "r-1");
    EXPECT_TRUE(calculations().last()["tel"].is_null()) << "no member carried into the next order";
    EXPECT_TRUE(isDishesProvider().state());
    EXPECT_EQ(cart().dishCode, std::nullopt);
    EXPECT_EQ(bill().orderRealAmt, 0);
    EXPECT_TRUE(toastTexts().contains(tr("successfullySettledTheAccount"))) << toastTexts().join('|').toStdString();
    // The customer screen shows its payment page.
    ASSERT_FALSE(screen.isEmpty());
    EXPECT_EQ(screen.last().first, QStringLiteral("subDisplayPage"));
    EXPECT_EQ(screen.last().second.value(QStringLiteral("subDisplayPage")).toInt(), 2);
    ASSERT_TRUE(untilNoDialog()) << topView().toStdString();

    // The server pushes the receipt; the broker's topic carries one extra character.
    MqttEngine::routeMessage(TopicApis::printTopic() + QLatin1Char('/'), receiptPush(receiptPrinter.deviceId.value()));
    ASSERT_TRUE(IdleClock::run(clock, 60000, [&] { return printer.connectionCount() >= 2 && printer.closedCount() >= 2; }));
    EXPECT_GT(printer.connectionBytes(1).size(), 20);
    // The report goes over the network, whose time-outs run on the same clock.
    ASSERT_TRUE(IdleClock::runPaced(clock, [&] { return !server.requestsTo(updateFlowPath).isEmpty(); }));
    const QString report = QString::fromUtf8(server.requestsTo(updateFlowPath).last().body);
    EXPECT_TRUE(report.contains(QStringLiteral("f-receipt"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("\"2\""))) << report.toStdString();
}
