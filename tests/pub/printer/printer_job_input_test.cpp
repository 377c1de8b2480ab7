#include "fake_clock.h"
#include "fake_print_flow_api.h"
#include "log_capture.h"
#include "print_job_builder.h"
#include "idle_clock.h"
#include "temp_home.h"

#include "pub/printer/printer_manager.h"

#include <gtest/gtest.h>

using namespace PrintJobBuilder;

namespace {

// A pushed print job as the engine receives it, with no printer to print it on: what matters here
// is what the engine writes to its log on arrival.
struct PrintJobInputTest : ::testing::Test {
    TempHome home;
    FakeClock clock;
    FakePrintFlowApi api;
    std::unique_ptr<PrinterManager> manager = std::make_unique<PrinterManager>();

    void TearDown() override
    {
        manager.reset();
        IdleClock::settle();
    }

    LogCapture logs;
    // What the log files have received meanwhile, as one text.
    QString logText() { return logs.lines().join(QLatin1Char('\n')); }
};

} // namespace

TEST_F(PrintJobInputTest, TheJobLoggedOnArrivalHoldsOnlyMaskedCustomerData)
{
    PrintContent c = job({{element(QStringLiteral("customerPhone"), QStringLiteral("顾客电话"), QStringLiteral("13812345678"))},
                          {element(QStringLiteral("payCode"), QStringLiteral("付款码"), QStringLiteral("281234567890123456"))},
                          {text(QStringLiteral("备注"), QStringLiteral("到了打 13900001111"))},
                          {text(QStringLiteral("牛肉面"), QStringLiteral("x1"))}});
    c.printId = QStringLiteral("p-1");
    c.flowId = QStringLiteral("f-1");
    c.deviceId = QStringLiteral("nowhere");
    c.printTime = AppClock::currentMSecsSinceEpoch();
    c.printNum = 1;
    const QString wire = QString::fromStdString(c.toJson().dump());
    // Pushed as is, and encoded a second time as a JSON text.
    manager->checkMQTTPrinterContent(wire);
    manager->checkMQTTPrinterContent(QString::fromStdString(nlohmann::ordered_json(wire.toStdString()).dump()));

    const QString text = logText();
    EXPECT_TRUE(text.contains(QStringLiteral("打印任务流程1：收到 mqttPrint：推送打印报文:"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("牛肉面")));
    for (const char *clear : {"13812345678", "281234567890123456", "13900001111"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(clear))) << clear;
    for (const char *masked : {"138****5678", "2812**********3456", "139****1111"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(masked))) << masked;
}

TEST_F(PrintJobInputTest, DeeplyNestedJobsAreRefusedWithALogLine)
{
    const QString deep = QStringLiteral("{\"printId\":\"p\",\"contentList\":") + QString(200000, u'[')
        + QString(200000, u']') + QLatin1Char('}');
    manager->checkMQTTPrinterContent(deep);
    manager->checkMQTTPrinterContent(QString::fromStdString(nlohmann::ordered_json(deep.toStdString()).dump()));
    EXPECT_EQ(logs.matching(QStringLiteral("解析异常:JSON nested deeper than 64 levels")).size(), 2);
    EXPECT_TRUE(api.reports.isEmpty());
}
