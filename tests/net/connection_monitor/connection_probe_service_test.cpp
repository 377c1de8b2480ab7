/*
 * Checks the single probes behind the connection monitor: internet page, cloud API with server
 * time, MQTT broker and local address. Each test sets a reply or a local listener, runs a probe to
 * its end and compares both the verdict and the log line it leaves, since the log is part of the
 * expected behaviour. Overlapping calls of a probe are expected to share one run, while a call
 * made after that run has ended asks afresh. The probe service and the address collector are
 * shared instances whose sources the tests replace.
 */
#include "deep_json.h"
#include "net/net_test_fixture.h"

#include "net/connection_monitor/connection_probe_service.h"
#include "net/mqtt/mqtt_config.h"
#include "utils/deployment_config.h"

#include <QTcpServer>

namespace {

class ConnectionProbeTest : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        DeploymentConfig::instance().set(QStringLiteral("probe/internet_url"), server.url(QStringLiteral("generate_204")));
        // The label stands for the address in the log, as in internet(probe-site) in the expected
        // failure line.
        DeploymentConfig::instance().set(QStringLiteral("probe/internet_label"), QStringLiteral("probe-site"));
    }
    void TearDown() override
    {
        DeploymentConfig::instance().clear();
        PipelineTest::TearDown();
    }
    static ConnectionProbeService &probes() { return ConnectionProbeService::instance(); }
    // The lines containing `text`, without the log's time prefix.
    QStringList logged(const QString &text) const
    {
        QStringList out;
        for (const QString &line : log.matching(text))
            out << line.mid(line.indexOf(text));
        return out;
    }
    LogCapture log;
};

// One reply of the internet page with the verdict and the log expected from it.
struct InternetCase {
    const char *name;
    FakeReply reply;
    bool up;
    const char *logged; // the failure line, or nullptr
};

TEST_F(ConnectionProbeTest, InternetVerdictByStatus)
{
    // An answer need not be a success to show that the internet is there: 301, 302 and 404 count
    // as up, 503 as down. The redirects lead away from the fake server, so a verdict of up cannot
    // depend on their target.
    const InternetCase cases[] = {
        {"redirect is up and not followed", FakeReply::redirect(QStringLiteral("https://127.0.0.1:1/elsewhere"), 302), true,
         nullptr},
        {"moved permanently", FakeReply::redirect(QStringLiteral("https://127.0.0.1:1/elsewhere"), 301), true, nullptr},
        {"not found is up", FakeReply::withStatus(404), true, nullptr},
        {"unavailable is down", FakeReply::withStatus(503), false, "[probe] internet(probe-site) fail reason=status=503"},
    };
    for (const InternetCase &c : cases) {
        // The fixture serves all the cases, so the log and the request count have to start empty
        // for each one.
        log.clear();
        server.clearRequests();
        server.setReply(QStringLiteral("generate_204"), c.reply);
        EXPECT_EQ(start(probes().isInternetUp()).wait(), c.up) << c.name;
        EXPECT_EQ(server.requestCount(), 1) << c.name;
        EXPECT_EQ(server.lastRequest().method, QByteArray("GET")) << c.name;
        // An up verdict has to leave no internet line at all, so the null cases are checked too.
        const QStringList lines = logged(QStringLiteral("[probe] internet"));
        if (c.logged)
            EXPECT_EQ(lines, QStringList{QString::fromUtf8(c.logged)}) << c.name;
        else
            EXPECT_TRUE(lines.isEmpty()) << c.name;
    }
}

TEST_F(ConnectionProbeTest, ReachableAndServerTimeShareOnePost)
{
    server.setReply(QStringLiteral("shop/busiConfig/v1/queryServerTime"),
                    FakeReply::envelope(QStringLiteral("00"), QString(),
                                        {{"detail", {{"serverTime", "1765950000000"}, {"storeOffsetMinutes", 480.0}}}}));
    // Both calls start before either is waited for, which is what lets the second join the request
    // of the first. Waiting in between would give two requests.
    auto reachable = start(probes().isCloudReachable());
    auto time = start(probes().fetchServerTimeAndOffset());
    EXPECT_TRUE(reachable.wait());
    ASSERT_TRUE(time.wait().has_value());
    // wait() is called again on the finished task and hands back the same result.
    EXPECT_EQ(time.wait()->serverTime, 1765950000000LL) << "a text serverTime is read as a number";
    // The reply carries 480.0; a number with a fraction part is accepted and read as a whole
    // number.
    EXPECT_EQ(time.wait()->storeOffsetMinutes, 480);
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(server.lastRequest().method, QByteArray("POST"));
    EXPECT_EQ(server.lastRequest().path, QStringLiteral("/shop/busiConfig/v1/queryServerTime"));
    EXPECT_TRUE(server.lastRequest().body.isEmpty());
    EXPECT_TRUE(server.lastRequest().hasHeader("appOS")) << "the common headers go with the probe";

    // Results are not kept: the next call asks again.
    start(probes().isCloudReachable()).wait();
    EXPECT_EQ(server.requestCount(), 2);
}

// One cloud reply that lacks a usable server time, with the log line that tells why.
struct CloudCase {
    const char *name;
    FakeReply reply;
    const char *logged; // the server-time line, or nullptr when none is written
};

TEST_F(ConnectionProbeTest, CloudReachableWithoutTime)
{
    // Reachable means that the server answered: a refusal code, a 502 and an empty body all
    // qualify. The two deep cases put the nested value once in detail and once in retCode, so the
    // depth limit has to hold wherever the value stands.
    const CloudCase cases[] = {
        {"server refusal", FakeReply::envelope(QStringLiteral("EBT001"), QStringLiteral("no")),
         "[probe] serverTime fail (retCode=EBT001 (reachable but non-success))"},
        {"bad gateway", FakeReply::withStatus(502), nullptr},
        {"no server time", FakeReply::envelope(QStringLiteral("00"), QString(), {{"detail", {{"storeOffsetMinutes", 0}}}}),
         "[probe] serverTime fail (parse error: detail={\"storeOffsetMinutes\":0})"},
        {"empty body", FakeReply::text(QByteArray(), "application/json"), "[probe] serverTime fail (no response body)",
        },
        // A deep value followed by another key once overflowed the stack while it was read.
        {"deep detail",
         FakeReply::text(R"({"retCode":"00","detail":)" + DeepJson::array() + R"(,"retMsg":"x"})", "application/json"),
         "[probe] serverTime fail (JSON nested deeper than 64 levels)"},
        {"deep retCode",
         FakeReply::text(R"({"retCode":)" + DeepJson::array() + R"(,"detail":{}})", "application/json"),
         "[probe] serverTime fail (JSON nested deeper than 64 levels)"},
    };
    for (const CloudCase &c : cases) {
        log.clear();
        server.setReply(QStringLiteral("shop/busiConfig/v1/queryServerTime"), c.reply);
        const CloudProbeResult r = start(probes().checkCloudAndTime()).wait();
        EXPECT_TRUE(r.reachable) << c.name;
        EXPECT_FALSE(r.serverTime.has_value()) << c.name;
        EXPECT_TRUE(log.matching(QStringLiteral("[probe] cloud fail")).isEmpty()) << c.name;
        // The server-time line is compared in the cases that name one.
        if (c.logged) {
            EXPECT_EQ(logged(QStringLiteral("[probe] serverTime")), QStringList{QString::fromUtf8(c.logged)}) << c.name;
        }
    }
}

TEST_F(ConnectionProbeTest, RefusedCloudIsUnreachable)
{
    // The address is read while the server still listens and set again as the API base after it
    // has closed, so the probe goes to a port that refuses it.
    const QString url = server.baseUrl();
    server.close();
    Apis::setBaseUrl(url);
    const CloudProbeResult r = start(probes().checkCloudAndTime()).wait();
    EXPECT_FALSE(r.reachable);
    // The kind of failure comes first in the reason and ends at the bar; the text after it is left
    // open here.
    const QStringList lines = log.matching(QStringLiteral("[probe] cloud fail reason=connectionError|"));
    EXPECT_EQ(lines.size(), 1) << log.lines().join(QLatin1Char('\n')).toStdString();
}

TEST(ConnectionProbeNumbers, ToIntReadsEveryForm)
{
    using J = nlohmann::ordered_json;
    // Fractions are cut towards zero, so 3.9 gives 3 and -3.9 gives -3. Text counts only if all of
    // it is a number, and a boolean is not taken as 0 or 1.
    const std::pair<J, std::optional<qint64>> cases[] = {
        {J(42), 42}, {J(-7), -7}, {J(3.9), 3}, {J(-3.9), -3}, {J("1765950000000"), 1765950000000LL},
        {J("12a"), std::nullopt}, {J(nullptr), std::nullopt}, {J(true), std::nullopt}, {J::object(), std::nullopt},
    };
    for (const auto &[value, expected] : cases)
        EXPECT_EQ(ConnectionProbeService::_toInt(&value), expected) << value.dump();
    // A null pointer is a valid argument and gives no value, like a JSON null.
    EXPECT_EQ(ConnectionProbeService::_toInt(nullptr), std::nullopt);
}

TEST_F(ConnectionProbeTest, OverlappingMqttChecksShareTheFirstRun)
{
    // The broker's stand-in on a free port of loopback, where the probe is pointed (unpointed it
    // tries the configured broker port).
    QTcpServer broker;
    // Port 0 lets the system pick a free port, which is read back below.
    ASSERT_TRUE(broker.listen(QHostAddress::LocalHost, 0));
    // Has to come before mqttPort is set, since it checks the fallback to the configured port.
    EXPECT_EQ(probes().brokerPort(), int(MqttConfig::port()));
    probes().mqttPort = broker.serverPort();
    const QString ip = broker.serverAddress().toString();
    RealIpCollector::instance()._useHttpDns = [] { return false; };
    RealIpCollector::instance()._mqttHost = [] { return MqttConfig::server(); };
    // Answers the lookup of the configured broker name with the listener's address, so no real DNS
    // query is made. The address is captured by value, and as a coroutine lambda it relies on the
    // stored lambda object to keep that copy while it runs.
    RealIpCollector::instance()._systemLookup = [ip](const QString &) -> QCoro::Task<std::expected<QStringList, QString>> {
        co_return QStringList{ip};
    };
    auto first = start(probes().checkMqtt(true));
    // Passes false on purpose: had this call made its own run, its result would show a session
    // that is down.
    auto second = start(probes().checkMqtt(false));
    const MqttProbeResult a = first.wait();
    const MqttProbeResult b = second.wait();
    EXPECT_TRUE(a.hostResolved);
    EXPECT_TRUE(a.tcpOk);
    EXPECT_TRUE(a.mqttConnected);
    EXPECT_EQ(a.ip, ip);
    EXPECT_TRUE(b.mqttConnected) << "the second caller gets the first run's answer";
    EXPECT_TRUE(log.matching(QStringLiteral("[probe] mqtt")).isEmpty()) << "a healthy broker logs nothing";

    // A closed broker port with the session down logs the probe line.
    broker.close();
    // The shared run has ended by now, so this call makes a new one and its own false counts.
    const MqttProbeResult down = start(probes().checkMqtt(false)).wait();
    EXPECT_FALSE(down.tcpOk);
    const QStringList lines = log.matching(QStringLiteral("[probe] mqtt "));
    ASSERT_EQ(lines.size(), 1);
    // The lookup still succeeds, so the line names the address tried and says host=true although
    // the port is closed.
    EXPECT_TRUE(lines.first().contains(QStringLiteral("target=") + ip)) << lines.first().toStdString();
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral("| ICMP=跳过(disabled (Android native crash risk)) host=true session=false")))
        << lines.first().toStdString();
}

TEST_F(ConnectionProbeTest, LocalIpIsLogged)
{
    // A fixed source keeps the result independent of the network interfaces of the machine.
    probes()._localIpSource = [] { return std::optional<QString>(QStringLiteral("192.168.1.20")); };
    EXPECT_EQ(start(probes().getLocalIp()).wait(), QStringLiteral("192.168.1.20"));
    EXPECT_EQ(logged(QStringLiteral("[probe] localIp")), QStringList{QStringLiteral("[probe] localIp 192.168.1.20")});
}

} // namespace
