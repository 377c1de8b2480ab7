#include "net/probe/net_probe.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

TEST(NetProbeTcp, OpenPortConnectsAndRefusedPortFailsFast)
{
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    const TcpProbeResult up = QCoro::waitFor(NetProbe::tcpProbe(QStringLiteral("127.0.0.1"), server.serverPort()));
    EXPECT_TRUE(up.success);
    EXPECT_FALSE(up.error.has_value());

    const quint16 closedPort = server.serverPort();
    server.close();
    const TcpProbeResult down = QCoro::waitFor(NetProbe::tcpProbe(QStringLiteral("127.0.0.1"), closedPort));
    EXPECT_FALSE(down.success);
    ASSERT_TRUE(down.error.has_value());
    EXPECT_TRUE(down.error->contains(QLatin1String("refused"), Qt::CaseInsensitive)) << down.error->toStdString();
    EXPECT_LT(down.elapsed, milliseconds(NetProbe::tcpTimeoutMs));
}

// A stand-in for the system's ping: a script on PATH that prints what the test gives it.
class FakePing {
public:
    explicit FakePing(const QByteArray &script)
    {
        const QString path = dir.filePath(QStringLiteral("ping"));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\necho \"$@\" > \"$(dirname \"$0\")/args\"\n" + script);
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        savedPath = qgetenv("PATH");
        qputenv("PATH", dir.path().toLocal8Bit() + ":" + savedPath);
    }
    ~FakePing() { qputenv("PATH", savedPath); }
    QString args() const
    {
        QFile f(dir.filePath(QStringLiteral("args")));
        f.open(QIODevice::ReadOnly);
        return QString::fromLocal8Bit(f.readAll()).trimmed();
    }
    QTemporaryDir dir;
    QByteArray savedPath;
};

TEST(NetProbeIcmp, SystemPingOutputGivesCountsAndTimes)
{
    FakePing ping("echo 'PING shop.example (10.0.0.1) 56(84) bytes of data.'\n"
                  "echo '64 bytes from 10.0.0.1: icmp_seq=1 ttl=64 time=1.25 ms'\n"
                  "echo '64 bytes from 10.0.0.1: icmp_seq=2 ttl=64 time=2.5 ms'\n"
                  "echo ''\n"
                  "echo '3 packets transmitted, 2 received, 33.3333% packet loss, time 2003ms'\n");
    const IcmpProbeResult r = QCoro::waitFor(NetProbe::icmpProbe(QStringLiteral("shop.example")));
    EXPECT_EQ(ping.args(), QStringLiteral("-4 -c 3 -W 2 -t 255 shop.example"));
    EXPECT_EQ(r.sent, 3);
    EXPECT_EQ(r.received, 2);
    ASSERT_TRUE(r.lossPercent.has_value());
    EXPECT_NEAR(*r.lossPercent, 33.33, 0.01);
    EXPECT_EQ(r.rtts, (QList<microseconds>{microseconds(1250), microseconds(2500)}));
    EXPECT_FALSE(r.skipped);
}

TEST(NetProbeIcmp, PingErrorAndEmptyHost)
{
    FakePing ping("echo 'ping: nowhere.invalid: Name or service not known' >&2\nexit 2\n");
    const IcmpProbeResult r = QCoro::waitFor(NetProbe::icmpProbe(QStringLiteral("nowhere.invalid")));
    EXPECT_EQ(r.sent, 0);
    EXPECT_FALSE(r.lossPercent.has_value());
    EXPECT_EQ(r.error, QStringLiteral("ping: nowhere.invalid: Name or service not known"));

    QFile::remove(ping.dir.filePath(QStringLiteral("args")));
    const IcmpProbeResult empty = QCoro::waitFor(NetProbe::icmpProbe(QString()));
    EXPECT_TRUE(empty.skipped);
    EXPECT_EQ(empty.skipReason, QStringLiteral("empty host"));
    EXPECT_TRUE(ping.args().isEmpty()) << "an empty host sends nothing";
}

TEST(NetProbeIcmp, FromPingDataWithoutSummaryCountsReplies)
{
    PingEvent a, b, err, summary;
    a.replyTime = microseconds(1000);
    b.replyTime = microseconds(3000);
    err.error = QStringLiteral("first");
    const IcmpProbeResult noSummary = IcmpProbeResult::fromPingData({a, err, b});
    EXPECT_EQ(noSummary.sent, 2);
    EXPECT_EQ(noSummary.received, 2);
    EXPECT_EQ(noSummary.lossPercent, 0.0);
    EXPECT_EQ(noSummary.error, QStringLiteral("first"));

    summary.summarySent = 3;
    summary.summaryReceived = 3;
    const IcmpProbeResult all = IcmpProbeResult::fromPingData({a, b, a, summary});
    EXPECT_EQ(all.sent, 3);
    EXPECT_EQ(all.lossPercent, 0.0);
    EXPECT_EQ(IcmpProbeResult::fromPingData({}).lossPercent, std::nullopt);
}

struct LogCase {
    const char *name;
    QString host;
    QString target;
    TcpProbeResult tcp;
    IcmpProbeResult icmp;
    QString expected;
};

IcmpProbeResult icmpOf(int sent, int received, std::optional<double> loss, std::optional<QString> error = {})
{
    IcmpProbeResult r;
    r.sent = sent;
    r.received = received;
    r.lossPercent = loss;
    r.error = error;
    return r;
}

TEST(NetProbeLog, FormatsEveryForm)
{
    const TcpProbeResult ok{true, milliseconds(42), std::nullopt};
    const TcpProbeResult refused{false, milliseconds(1), QStringLiteral("Connection refused")};
    const TcpProbeResult noText{false, milliseconds(1), std::nullopt};
    const IcmpProbeResult skipped = IcmpProbeResult::skippedBecause(QStringLiteral("disabled (Android native crash risk)"));
    IcmpProbeResult skippedNoReason;
    skippedNoReason.skipped = true;
    const LogCase cases[] = {
        {"address with name", "mqtt.example", "10.0.0.1", ok, skipped,
         "MQTT可达性探测 target=10.0.0.1(mqtt.example) TCP1883=成功 42ms | ICMP=跳过(disabled (Android native crash risk))"},
        {"same host once", "10.0.0.1", "10.0.0.1", refused, skippedNoReason,
         "MQTT可达性探测 target=10.0.0.1 TCP1883=失败(Connection refused) | ICMP=跳过(skipped)"},
        {"all replies", "h", "h", noText, icmpOf(3, 3, 0.0),
         "MQTT可达性探测 target=h TCP1883=失败(unknown) | ICMP=发送3/接收3/丢失0%"},
        {"loss rounded", "h", "h", ok, icmpOf(3, 1, 66.666), "MQTT可达性探测 target=h TCP1883=成功 42ms | ICMP=发送3/接收1/丢失67%"},
        {"loss unknown", "h", "h", ok, icmpOf(2, 2, std::nullopt), "MQTT可达性探测 target=h TCP1883=成功 42ms | ICMP=发送2/接收2/丢失?%"},
        {"error", "h", "h", ok, icmpOf(0, 0, std::nullopt, QStringLiteral("boom")),
         "MQTT可达性探测 target=h TCP1883=成功 42ms | ICMP=异常(boom)"},
        {"no data", "h", "h", ok, icmpOf(0, 0, std::nullopt), "MQTT可达性探测 target=h TCP1883=成功 42ms | ICMP=异常(no data)"},
    };
    for (const LogCase &c : cases)
        EXPECT_EQ(NetProbe::formatProbeLog(c.host, c.icmp, 1883, c.target, c.tcp), c.expected) << c.name;
}

} // namespace
