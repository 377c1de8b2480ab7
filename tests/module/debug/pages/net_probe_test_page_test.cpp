/*
 * Checks the probe page's log in two ways: the static text functions on results made by hand, and
 * the loaded QML page probing a host name that cannot resolve. For the page, a script takes the
 * place of ping on PATH and the bad host comes from DeploymentConfig. The log grows while a probe
 * runs, so the page tests wait for a number of lines and then read them from the page's logic
 * object.
 */
#include "module/debug/pages/net_probe/net_probe_test_logic.h"

#include "event_wait.h"
#include "net/probe/net_probe.h"
#include "pub/res/screen_scale.h"
#include "qml/qml_harness.h"
#include "utils/deployment_config.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The system's ping, replaced by a script on PATH that fails as ping does on a name that does not
// resolve.
class UnresolvedPing {
public:
    UnresolvedPing()
    {
        QFile f(dir.filePath(QStringLiteral("ping")));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The shell puts the eighth argument into the message, so the script counts on the host
        // being in that place of the ping command. If the arguments change their order or number,
        // the line expected by the page test changes as well.
        f.write("#!/bin/sh\necho \"ping: $8: Name or service not known\" >&2\nexit 2\n");
        f.close();
        // Without the execute permission the search along PATH would pass over the script.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        savedPath = qgetenv("PATH");
        // The folder goes in front, so its ping is found before the system's, while other programs
        // are still found through the rest of PATH.
        qputenv("PATH", dir.path().toLocal8Bit() + ":" + savedPath);
    }
    // PATH is restored before the members are destroyed, so it does not name the folder once that
    // is deleted.
    ~UnresolvedPing() { qputenv("PATH", savedPath); }
    QTemporaryDir dir;
    QByteArray savedPath;
};

// The page holds its own logic object, so the lines are read through the property of the root
// item. The page must have loaded, as the root is used without a check.
QStringList linesOf(QmlHarness &h) { return h.rootObject()->property("logic").value<QObject *>()->property("lines").toStringList(); }
} // namespace

TEST(NetProbeTestLogic, HostOfAUrlOrTheWholeText)
{
    EXPECT_EQ(NetProbeTestLogic::hostOf(QStringLiteral("https://api.example.com:8443/v1/")), "api.example.com");
    // Text without a scheme has no host part when read as a URL, so the whole text is taken as the
    // host.
    EXPECT_EQ(NetProbeTestLogic::hostOf(QStringLiteral("shop.example.com")), "shop.example.com");
    EXPECT_EQ(NetProbeTestLogic::hostOf(QStringLiteral("http://[::1]/")), "::1");
}

TEST(NetProbeTestLogic, TcpAndIcmpLines)
{
    TcpProbeResult ok{.success = true, .elapsed = std::chrono::milliseconds(42), .error = std::nullopt};
    EXPECT_EQ(NetProbeTestLogic::tcpLine(QStringLiteral("h"), ok), "TCP h:443 => 成功 42ms");
    // A default result is a failure without an error, and the line then says "unknown".
    EXPECT_EQ(NetProbeTestLogic::tcpLine(QStringLiteral("h"), TcpProbeResult{}), "TCP h:443 => 失败(unknown)");
    IcmpProbeResult sent;
    sent.sent = 3;
    sent.received = 2;
    // The loss is shown as a whole number, 33.3333 as 33. Without a value, further down, a
    // question mark takes its place.
    sent.lossPercent = 33.3333;
    EXPECT_EQ(NetProbeTestLogic::icmpLine(sent), "ICMP => 发送3/接收2/丢失33%");
    sent.lossPercent.reset();
    EXPECT_EQ(NetProbeTestLogic::icmpLine(sent), "ICMP => 发送3/接收2/丢失?%");
    EXPECT_EQ(NetProbeTestLogic::icmpLine(IcmpProbeResult::skippedBecause(QStringLiteral("no ping"))), "ICMP => 跳过(no ping)");
    // A default result was neither skipped nor carries any counts, and is shown as an error with
    // "no data".
    EXPECT_EQ(NetProbeTestLogic::icmpLine(IcmpProbeResult{}), "ICMP => 异常(no data)");
}

// The members are built in this order and destroyed in reverse, so PATH is changed before the
// harness exists and restored only after it is gone.
struct NetProbeTestPage : ::testing::Test {
    UnresolvedPing ping;
    std::unique_ptr<QmlHarness> harness = std::make_unique<QmlHarness>();

    void SetUp() override
    {
        // The .invalid ending is reserved and never resolves, so the probe fails in the same way
        // on any network.
        DeploymentConfig::instance().set(QStringLiteral("debug/probe_bad_host"), QStringLiteral("cashier-debug-test.invalid"));
        harness->setWindowSize({1920, 1080});
        ScreenScale::instance().setWindowWidth(1920);
        ASSERT_TRUE(harness->load(QUrl(QStringLiteral("qrc:/Cashier/Debug/module/debug/pages/net_probe/NetProbeTest.qml"))))
            << harness->lastErrors().join('\n').toStdString();
    }
    void TearDown() override { DeploymentConfig::instance().clear(); }
};

// The unresolvable host: its header, a failed TCP connect, the failed ping and the summary.
TEST_F(NetProbeTestPage, UnresolvableHostLogsTheFailures)
{
    ASSERT_TRUE(harness->click(QStringLiteral("probeBadHost")));
    // Four lines make a finished probe: header, TCP, ICMP and summary. The wait is long because a
    // failed lookup can take its time, and it ends as soon as the lines are there.
    ASSERT_TRUE(waitForEvents([this] { return linesOf(*harness).size() == 4; }, 30000)) << linesOf(*harness).join('\n').toStdString();
    const QStringList lines = linesOf(*harness);
    EXPECT_EQ(lines[0], "---- 错误地址 ----");
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("TCP cashier-debug-test.invalid:443 => 失败("))) << lines[1].toStdString();
    // This is the script's message from its error output, with the host filled in.
    EXPECT_EQ(lines[2], "ICMP => 异常(ping: cashier-debug-test.invalid: Name or service not known)");
    EXPECT_TRUE(lines[3].contains(QStringLiteral("TCP443=失败("))) << lines[3].toStdString();
    // The list shows every line.
    EXPECT_TRUE(harness->waitFor([this] { return harness->find(QStringLiteral("probeLog"))->property("count").toInt() == 4; }));

    ASSERT_TRUE(harness->click(QStringLiteral("probeClear")));
    EXPECT_TRUE(linesOf(*harness).isEmpty());
}

// Clearing while a probe runs empties the list; that probe's later lines go on the empty list.
TEST_F(NetProbeTestPage, ClearingWhileAProbeRunsKeepsItsLaterLines)
{
    // A name of its own, so that no lookup of the case before answers from a cache.
    DeploymentConfig::instance().set(QStringLiteral("debug/probe_bad_host"), QStringLiteral("cashier-debug-clear.invalid"));
    QObject *logic = harness->rootObject()->property("logic").value<QObject *>();
    ASSERT_TRUE(QMetaObject::invokeMethod(logic, "probeBadHost"));
    // The header is written before the call returns, while the results need the event loop. That
    // leaves a moment in which the clearing falls into a running probe.
    ASSERT_EQ(linesOf(*harness).size(), 1);
    ASSERT_TRUE(QMetaObject::invokeMethod(logic, "clearLog"));
    EXPECT_TRUE(linesOf(*harness).isEmpty());
    // Three lines and not four: the header was cleared, and the TCP, ICMP and summary lines came
    // after it.
    ASSERT_TRUE(waitForEvents([this] { return linesOf(*harness).size() == 3; }, 30000));
    EXPECT_TRUE(linesOf(*harness)[0].startsWith(QStringLiteral("TCP cashier-debug-clear.invalid:443 => 失败(")));
}
