// The printing engine against the fake merchant server: the printer list loaded over the request
// pipeline, a pushed job printed on a printer sink, and its outcome reported to the server.
#include "net/net_test_fixture.h"
#include "print_job_builder.h"
#include "idle_clock.h"
#include "printer_sink.h"
#include "pub/printer/printer_manager.h"

#include <memory>

using json = nlohmann::ordered_json;
using namespace PrintJobBuilder;

namespace {

class PrinterServerTest : public PipelineTest {
protected:
    // The HTTP round trips take real time, and the request time-outs run on the fake clock: fake
    // time never runs ahead of real time here.
    bool runUntil(const std::function<bool()> &done, int realMs = 60000)
    {
        return IdleClock::runPaced(clock, done, realMs);
    }
};

PrintContent ticketFor(const QString &deviceId)
{
    PrintContent c = job({{text(QStringLiteral("宫保鸡丁"), QStringLiteral("x2"))}});
    c.printId = QStringLiteral("p-1");
    c.flowId = QStringLiteral("f-1");
    c.deviceId = deviceId;
    c.printTime = AppClock::currentMSecsSinceEpoch();
    c.printNum = 1;
    return c;
}

} // namespace

TEST_F(PrinterServerTest, ListedPrinterPrintsAPulledJobAndTheServerHearsPrinted)
{
    PrinterSink printer;
    ASSERT_TRUE(printer.listenOnFreeLoopback());
    // A printer that answers the status request after the job: printed on its answer.
    printer.answerStatus(QByteArray(1, '\x00'));
    server.setReply(QStringLiteral("shop/busiConfig/v1/listPrintDevice"),
                    FakeReply::envelope(QStringLiteral("00"), QString(),
                                        {{"rows",
                                          json::array({{{"deviceId", "d1"},
                                                        {"deviceIp", printer.address().toString().toStdString()},
                                                        {"connectType", "1"},
                                                        {"printType", "0"},
                                                        {"paperWidth", "2"},
                                                        {"status", "1"}}})},
                                         {"total", 1}}));
    const PrintContent full = ticketFor(QStringLiteral("d1"));
    server.setReply(QStringLiteral("shop/busiConfig/v1/pullPrintContent"),
                    FakeReply::envelope(QStringLiteral("00"), QString(), {{"detail", full.toJson().dump()}}));
    server.setReply(QStringLiteral("shop/busiConfig/v1/updatePrintFlow"), FakeReply::envelope(QStringLiteral("00")));

    PrinterManager manager;
    manager.getPrinterList();
    ASSERT_TRUE(runUntil([&] { return manager.printerTaskMap.size() == 1; }));
    const auto listed = server.requestsTo(QStringLiteral("shop/busiConfig/v1/listPrintDevice"));
    ASSERT_EQ(listed.size(), 1);
    const json listBody = json::parse(listed.at(0).body.toStdString());
    EXPECT_EQ(listBody["limit"], 200);
    EXPECT_EQ(listBody["offset"], 0);

    // Pushed too large: only its flow id comes, the job is pulled.
    PrintContent pushed = full;
    pushed.contentList.clear();
    pushed.pullPrintContentFlag = QStringLiteral("1");
    manager.checkMQTTPrinterContent(QString::fromStdString(pushed.toJson().dump()));
    const QString reportPath = QStringLiteral("shop/busiConfig/v1/updatePrintFlow");
    ASSERT_TRUE(runUntil([&] { return !server.requestsTo(reportPath).isEmpty(); }));
    EXPECT_EQ(printer.connectionCount(), 1);
    EXPECT_FALSE(printer.connectionBytes(0).isEmpty());
    const json pull = json::parse(server.requestsTo(QStringLiteral("shop/busiConfig/v1/pullPrintContent")).at(0).body.toStdString());
    EXPECT_EQ(pull["flowId"], "f-1");
    const json report = json::parse(server.requestsTo(reportPath).at(0).body.toStdString());
    EXPECT_EQ(report["flowId"], "f-1");
    EXPECT_EQ(report["status"], "2");
}
