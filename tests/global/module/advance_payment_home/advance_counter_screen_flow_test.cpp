// A cashier's whole sale on the pay-first counter's own screen, through the whole program's wiring
// (AppStart::installServices), the route binding and the real views, against the fake merchant
// server, a printer sink and the fake clock: the receipt the cloud pushes at the end reaches the
// printer through the MQTT link's print hand-over, which the shell installs.

#include "advance_program_fixture.h"

#include "module/advance_payment_home/advance_counter_screen_fixture.h"

#include "idle_clock.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/mqtt/mqtt_engine.h"
#include "net/mqtt/topic_apis.h"
#include "print_job_builder.h"
#include "printer_sink.h"
#include "pub/printer/printer_manager.h"
#include "utils/app_clock.h"

#include <QScopeGuard>

namespace advance_counter_screen_flow_test {

using AdvanceCounterScreenFlowTest = OnTheWholeProgram<AdvanceCounterScreenTest>;

// The cashier settles by hand here: the shop's automatic finishing is off.
TEST_F(AdvanceCounterScreenFlowTest, aCashierSellsPaysByCashAndScanAndFinishesOnTheScreen)
{
    const QString autoPayKey = QString::fromLatin1(SpKeys::spAutoPayType);
    QCoro::waitFor(SpManager::putString(autoPayKey, QStringLiteral("0")));
    const auto autoPayBack = qScopeGuard([&] { QCoro::waitFor(SpManager::putString(autoPayKey, QStringLiteral("1"))); });
    const QString updateFlowPath = QStringLiteral("shop/busiConfig/v1/updatePrintFlow");
    server.setReply(updateFlowPath, FakeReply::envelope(QStringLiteral("00")));
    PrinterSink printer;
    ASSERT_TRUE(printer.listenOnFreeLoopback());
    printer.answerStatus(QByteArray(1, '\x00')); // answers the status request after a job
    printer.capture();
    PrintInfo receiptPrinter;
    receiptPrinter.deviceId = QStringLiteral("counter-printer");
    receiptPrinter.deviceIp = printer.address().toString();
    receiptPrinter.connectType = QStringLiteral("1");
    receiptPrinter.printType = QStringLiteral("0");
    receiptPrinter.status = QStringLiteral("1");
    receiptPrinter.paperWidth = QStringLiteral("2");
    PrinterManager::instance().resetPrinterList({receiptPrinter});

    loadPage();
    EXPECT_EQ(title(), QStringLiteral("order"));
    QQuickItem *quickCash = shown(QStringLiteral("quickPayItem0"));
    ASSERT_NE(quickCash, nullptr);
    EXPECT_FALSE(quickCash->property("active").toBool()) << "an empty cart's quick-pay strip is off";

    // Goods enter the cart; the server's pricing shows in the lines and the totals.
    twoGoodsPriced(3100);
    pricedOrder(3100, false);
    cart().setWholePack(false);
    ASSERT_TRUE(until([&] { return bill().packageFee == 200; }));
    frames();
    EXPECT_EQ(textOf(QStringLiteral("cartAmount")), QStringLiteral("￥31.00"));
    EXPECT_EQ(textOf(QStringLiteral("cartOrderAmount")), QStringLiteral("￥34.00"));
    QStringList fees;
    for (QQuickItem *row : page->findAll(QStringLiteral("footerFeeRow")))
        fees << row->property("title").toString() + QLatin1Char('=') + row->property("amountText").toString();
    EXPECT_EQ(fees, (QStringList{tr("packingFee") + QStringLiteral("=￥2.00"), QStringLiteral("服务费 Service=￥1.00")}));
    QQuickItem *tax = shown(QStringLiteral("advanceShoppingTrolleyTax"));
    ASSERT_NE(tax, nullptr);
    EXPECT_EQ(tax->property("amountText").toString(), QStringLiteral("￥1.50"));
    quickCash = shown(QStringLiteral("quickPayItem0"));
    ASSERT_NE(quickCash, nullptr);
    EXPECT_TRUE(quickCash->property("active").toBool());

    // 20.00 in cash from the quick-pay strip: the drawer opens.
    server.enqueueReply(submitPath, submitted("B1"));
    server.enqueueReply(firstPayPath, paid("2", 2000, "P1"));
    pricedOrder(3100, false);
    ASSERT_TRUE(page->click(quickCash));
    ASSERT_TRUE(untilTopView(QStringLiteral("PayOrderCrashDialog")));
    ASSERT_TRUE(tap(QStringLiteral("payOrderCrashKey_2")));
    ASSERT_TRUE(tap(QStringLiteral("payOrderCrashKey_0")));
    ASSERT_TRUE(tap(QStringLiteral("payOrderCrashConfirm")));
    ASSERT_TRUE(until([&] { return bill().payCount() == 1; }));
    EXPECT_EQ(bodyOf(firstPayPath, 0)["amount"], 2000);
    ASSERT_TRUE(IdleClock::run(clock, 10000, [&] { return printer.connectionCount() >= 1 && printer.closedCount() >= 1; }));
    EXPECT_EQ(printer.connectionBytes(0), QByteArray("\x1b\x70\x30\x33\x30", 5));
    ASSERT_TRUE(untilNoDialog()) << topView().toStdString();

    // The counter shows its bill: the paid row, and the 11.00 still owed on the settle button.
    ASSERT_TRUE(page->waitFor([&] { return !state().dishes(); }));
    frames();
    EXPECT_EQ(title(), QStringLiteral("pay"));
    EXPECT_EQ(textOf(QStringLiteral("billSettleText")), tr("owe") + QStringLiteral("￥11.00"));
    EXPECT_NE(shown(QStringLiteral("billPaidRow")), nullptr);

    // The rest by the customer's payment code, from the scan tile of the pay panel.
    server.enqueueReply(firstPayPath, paid("2", 1100, "P2", "3"));
    // The tiles follow the shop's list: cash, scan, member.
    QList<QQuickItem *> tiles;
    for (QQuickItem *tile : page->findAll(QStringLiteral("payTypeItem")))
        if (tile->isVisible() && tile->width() > 0)
            tiles << tile;
    ASSERT_EQ(tiles.size(), 3);
    QQuickItem *scanTile = tiles.at(1);
    ASSERT_TRUE(page->click(scanTile));
    ASSERT_TRUE(untilTopView(QStringLiteral("ScanPayByTextFormDialog")));
    QQuickItem *field = stage.find(QStringLiteral("scanPayCodeField"));
    ASSERT_NE(field, nullptr);
    // The dialogs live in their own window, behind the page's: the typing goes to that window.
    stage.window()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(stage.window()));
    field->forceActiveFocus();
    ASSERT_TRUE(field->hasActiveFocus());
    for (const char ch : std::string("281234567890123456"))
        QTest::keyClick(stage.window(), ch);
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("281234567890123456"));
    stage.pressKey(Qt::Key_Return);
    ASSERT_TRUE(until([&] { return bill().payCount() == 2; })) << whatHappened();
    ASSERT_TRUE(untilNoDialog()) << whatHappened();
    frames();
    EXPECT_EQ(textOf(QStringLiteral("billSettleText")), tr("paymentCompletedConfirmSettlement"));

    // Settle: a second press straight after is filtered, the order finishes once.
    // The server holds its answer, so the button is still there for the second press.
    server.setReply(finishPath, FakeReply::held(FakeReply::envelope(QStringLiteral("00"))));
    ASSERT_TRUE(tapOnPage(QStringLiteral("billSettleButton")));
    ASSERT_TRUE(until([&] { return server.heldCount() == 1; }));
    ASSERT_TRUE(tapOnPage(QStringLiteral("billSettleButton")));
    pump();
    EXPECT_EQ(server.requestsTo(finishPath).size(), 1);
    server.releaseHeld(finishPath);
    EXPECT_EQ(bodyOf(finishPath, 0)["busiOrderId"], "B1");
    EXPECT_EQ(bodyOf(finishPath, 0)["isPrintAccountTicket"], "1");
    ASSERT_TRUE(page->waitFor([&] { return state().dishes() && title() == QStringLiteral("order"); }));
    pump();
    EXPECT_EQ(server.requestsTo(finishPath).size(), 1);

    // The server pushes the receipt; the broker's topic carries one extra character.
    PrintContent job = PrintJobBuilder::job({{PrintJobBuilder::text(QStringLiteral("Noodle x2  24.00"))}});
    job.printId = QStringLiteral("p-receipt");
    job.flowId = QStringLiteral("f-receipt");
    job.deviceId = receiptPrinter.deviceId;
    job.printTime = AppClock::currentMSecsSinceEpoch();
    json wire = job.toJson();
    wire["msgType"] = "1";
    MqttEngine::routeMessage(TopicApis::printTopic() + QLatin1Char('/'), QByteArray::fromStdString(wire.dump()));
    ASSERT_TRUE(IdleClock::run(clock, 60000, [&] { return printer.connectionCount() >= 2 && printer.closedCount() >= 2; }));
    EXPECT_GT(printer.connectionBytes(1).size(), 20);
}

} // namespace advance_counter_screen_flow_test
