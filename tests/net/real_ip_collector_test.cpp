#include "event_wait.h"
#include "fake_clock.h"
#include "log_capture.h"

#include "net/cancel_token.h"
#include "net/real_ip_collector.h"

#include <QCoro/QCoroSignal>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using Answer = std::expected<QStringList, QString>;

// A resolver whose answers the test releases.
class ScriptedResolver : public QObject {
public:
    int calls = 0;
    QStringList hosts;
    Answer answer = QStringList{QStringLiteral("10.0.0.7")};
    CancelTokenPtr gate; // when set, answers wait until it is cancelled

    RealIpCollector::Lookup lookup()
    {
        return [this](const QString &host) -> QCoro::Task<Answer> {
            ++calls;
            hosts << host;
            QPointer<ScriptedResolver> self(this);
            if (gate && !gate->isCancelled()) {
                CancelTokenPtr g = gate;
                co_await qCoro(g.get(), &CancelToken::cancelled);
            }
            co_return self ? self->answer : Answer(std::unexpected(QStringLiteral("gone")));
        };
    }
};

class RealIpCollectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppClock::setSource(&clock);
        savedSystemLookup = collector()._systemLookup;
        savedHttpDnsResolve = collector()._httpDnsResolve;
        savedUseHttpDns = collector()._useHttpDns;
        collector()._systemLookup = system.lookup();
        collector()._httpDnsResolve = httpDns.lookup();
        collector()._useHttpDns = [this] { return useHttpDns; };
    }
    void TearDown() override
    {
        collector().reset();
        // The scripted resolvers die with this test: later tests in the same run must not reach them.
        collector()._systemLookup = savedSystemLookup;
        collector()._httpDnsResolve = savedHttpDnsResolve;
        collector()._useHttpDns = savedUseHttpDns;
        AppClock::setSource(nullptr);
    }
    static RealIpCollector &collector() { return RealIpCollector::instance(); }
    std::optional<QString> resolve(const QString &host)
    {
        return QCoro::waitFor(collector().resolveAndCache(host));
    }

    RealIpCollector::Lookup savedSystemLookup;
    RealIpCollector::Lookup savedHttpDnsResolve;
    std::function<bool()> savedUseHttpDns;
    FakeClock clock;
    ScriptedResolver system;
    ScriptedResolver httpDns;
    bool useHttpDns = false;
};

TEST_F(RealIpCollectorTest, TwoCallersAtOnceResolveTheHostOnce)
{
    system.gate = makeCancelToken();
    std::optional<QString> first, second;
    int ended = 0;
    auto run = [&](std::optional<QString> &out) -> QCoro::Task<> {
        out = co_await collector().resolveAndCache(QStringLiteral("Api.Shop.Test"));
        ++ended;
    };
    run(first);
    run(second);
    EXPECT_EQ(system.calls, 1);
    system.gate->cancel();
    ASSERT_TRUE(waitForEvents([&] { return ended == 2; }, 5000));
    EXPECT_EQ(system.calls, 1);
    EXPECT_EQ(first, QStringLiteral("10.0.0.7"));
    EXPECT_EQ(second, QStringLiteral("10.0.0.7"));
    // Another letter case finds the same entry.
    EXPECT_EQ(collector().httpIp(QStringLiteral("api.shop.TEST")), QStringLiteral("10.0.0.7"));
    EXPECT_FALSE(collector().needsRefresh(QStringLiteral("api.shop.test")));
}

TEST_F(RealIpCollectorTest, CacheLivesAMinuteAndFailuresAreNotRetriedForAMinute)
{
    EXPECT_EQ(resolve(QStringLiteral("h.test")), QStringLiteral("10.0.0.7"));
    clock.advance(60 * 1000);
    EXPECT_EQ(resolve(QStringLiteral("h.test")), QStringLiteral("10.0.0.7"));
    EXPECT_EQ(system.calls, 1);
    clock.advance(1);
    EXPECT_TRUE(collector().needsRefresh(QStringLiteral("h.test")));

    system.answer = std::unexpected(QStringLiteral("no such host"));
    EXPECT_EQ(resolve(QStringLiteral("h.test")), std::nullopt);
    EXPECT_EQ(system.calls, 2);
    // In the failure window the last known (stale) address is answered without asking again.
    clock.advance(59 * 1000);
    EXPECT_EQ(resolve(QStringLiteral("h.test")), QStringLiteral("10.0.0.7"));
    EXPECT_EQ(system.calls, 2);
    EXPECT_EQ(resolve(QStringLiteral("never.test")), std::nullopt);
    EXPECT_EQ(resolve(QStringLiteral("never.test")), std::nullopt);
    EXPECT_EQ(system.calls, 3);
    clock.advance(1000);
    system.answer = QStringList{QStringLiteral("10.0.0.8")};
    EXPECT_EQ(resolve(QStringLiteral("h.test")), QStringLiteral("10.0.0.8"));
    EXPECT_EQ(resolve(QString()), std::nullopt);
}

TEST_F(RealIpCollectorTest, HttpDnsFallsBackToTheSystemResolver)
{
    LogCapture log;
    useHttpDns = true;
    httpDns.answer = std::unexpected(QStringLiteral("HTTPDNS模块未初始化"));
    EXPECT_EQ(resolve(QStringLiteral("a.test")), QStringLiteral("10.0.0.7"));
    EXPECT_EQ(resolve(QStringLiteral("b.test")), QStringLiteral("10.0.0.7"));
    EXPECT_EQ(log.matching(QStringLiteral("HTTPDNS模块未初始化,已降级系统DNS")).size(), 1);
    EXPECT_EQ(system.calls, 2);

    // An answer holding only the host name itself.
    httpDns.answer = QStringList{QStringLiteral("c.test")};
    EXPECT_EQ(resolve(QStringLiteral("c.test")), QStringLiteral("10.0.0.7"));
    EXPECT_EQ(log.matching(QStringLiteral("HTTPDNS返回非IP")).size(), 1);

    httpDns.answer = QStringList{QStringLiteral("d.test"), QStringLiteral("192.168.5.5")};
    EXPECT_EQ(resolve(QStringLiteral("d.test")), QStringLiteral("192.168.5.5"));
    EXPECT_EQ(system.calls, 3);
}

TEST_F(RealIpCollectorTest, DirectIpsAreRecordedAndAnnounced)
{
    LogCapture log;
    int changes = 0;
    QObject::connect(&collector(), &RealIpCollector::changed, [&] { ++changes; });
    collector().recordHttpDirectIp(QStringLiteral("Api.Test"), QStringLiteral("1.2.3.4"));
    collector().recordHttpDirectIp(QStringLiteral("api.test"), QStringLiteral("1.2.3.4"));
    collector().recordHttpDirectIp(QString(), QStringLiteral("1.2.3.4"));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(log.matching(QStringLiteral("HTTPDNS直连回写成功")).size(), 1);
    EXPECT_EQ(collector().httpIp(QStringLiteral("API.test")), QStringLiteral("1.2.3.4"));
    QObject::disconnect(&collector(), &RealIpCollector::changed, nullptr, nullptr);
}

} // namespace
