/*
 * Tests the HTTP-DNS module from the wire client up to requests sent straight to resolved
 * addresses. A fake service lists service addresses over HTTPS and answers signed resolutions over
 * HTTP; the client fetches that list, resolves a host through it and yields a record, which the
 * cache keeps in memory and in the store. In the direct tests an HTTPS server on loopback plays
 * the API, and requests are expected to go through the resolved addresses in turn or fall back to
 * the host name. Expiry follows a fake clock, so tests move time instead of waiting. Many outcomes
 * are read from the module's own log file.
 */
#include "event_wait.h"
#include "fake_clock.h"
#include "fake_merchant_server.h"
#include "qt_gtest_printers.h"
#include "temp_home.h"
#include "test_certificates.h"

#include "net/api_client_manager.h"
#include "net/apis.h"
#include "net/httpdns/http_dns_cache.h"
#include "net/httpdns/http_dns_client.h"
#include "net/httpdns/http_dns_log.h"
#include "net/httpdns/http_dns_manager.h"
#include "net/httpdns/http_dns_service.h"
#include "net/local/sp_manager.h"
#include "net/net_settings.h"
#include "net/real_ip_collector.h"
#include "utils/deployment_config.h"
#include "utils/file_utils.h"

#include <QCoro/QCoroTask>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpServer>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>

#include <map>

namespace {

// The client's account and the fake service use the same two values: the id is part of the request
// paths, the secret part of the signature the service recomputes.
const QString accountId = QStringLiteral("100042");
const QString secret = QStringLiteral("0123456789abcdef0123456789abcdef");

// A loopback port on which nothing listens.
QString refusedAddress()
{
    QTcpServer probe;
    // Listening on port 0 yields a port that is free at this moment; once closed, a connection to
    // it is refused at once instead of timing out.
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("127.0.0.1:") + QString::number(port);
}

template <class T>
T run(QCoro::Task<T> task)
{
    // waitFor() runs an event loop until the task ends, so the fake servers, which live in this
    // same thread, can answer meanwhile.
    return QCoro::waitFor(std::move(task));
}

QString httpDnsLogText()
{
    // The log is written in the background, so reading waits until nothing is pending. The file
    // name comes from the fake date, so this reads the file of the day the clock shows now. A file
    // that cannot be opened gives an empty text.
    EXPECT_TRUE(waitForEvents([] { return !httpdns::logPending(); }, 5000)) << "the HTTP-DNS log is still being written";
    QFile file(TempHome::supportDir() + QLatin1Char('/') + httpdns::logFileName(AppClock::now().date()));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The cloud HTTP-DNS service: bootstrap addresses over HTTPS (certificate for 127.0.0.1 of the test
// CA) that list the service addresses, and a service address over plain HTTP that answers signed
// resolutions after checking the signature and its expiry.
class FakeHttpDnsService {
public:
    // Starts both servers and installs the signature check. The responder holds this object's
    // address, so the object has to stay where it was built.
    FakeHttpDnsService()
    {
        bootstrap.listen(FakeMerchantServer::Scheme::Https);
        signer.listen(FakeMerchantServer::Scheme::Http);
        signer.setResponder([this](const CapturedRequest &r) -> std::optional<FakeReply> {
            // The target holds path and query but no scheme or host, so a placeholder is put in
            // front to make it a full URL that can be parsed.
            const QUrlQuery q(QUrl(QStringLiteral("http://x") + QString::fromUtf8(r.target)).query());
            const QString host = q.queryItemValue(QStringLiteral("host"));
            const QString t = q.queryItemValue(QStringLiteral("t"));
            // The expected signature is the hex MD5 of host, secret and expiry joined by hyphens,
            // worked out here apart from the client's code.
            const QString expected = QString::fromLatin1(
                QCryptographicHash::hash((host + QLatin1Char('-') + secret + QLatin1Char('-') + t).toUtf8(),
                                         QCryptographicHash::Md5)
                    .toHex());
            // The expiry has to be exactly 43200 s, twelve hours, after the current fake second.
            // The clock stands still during a request, so equality holds, and a client reading the
            // system time would get the 403.
            if (q.queryItemValue(QStringLiteral("s")) != expected
                || t.toLongLong() != AppClock::currentMSecsSinceEpoch() / 1000 + 43200)
                return FakeReply::withStatus(403, "bad signature");
            // An unknown host still gets status 200, with an empty address list. The client has to
            // treat that as a failure on its own.
            if (!answers.count(host))
                return FakeReply::json(nlohmann::ordered_json{{"host", host.toStdString()}, {"ips", nlohmann::json::array()}});
            return answers.at(host);
        });
    }
    void listServiceIps(const QStringList &v4, const QStringList &v6 = {})
    {
        // A key appears in the body once its first address is pushed, so an empty list leaves its
        // key out instead of sending an empty array.
        nlohmann::ordered_json body;
        for (const QString &ip : v4)
            body["service_ip"].push_back(ip.toStdString());
        for (const QString &ip : v6)
            body["service_ipv6"].push_back(ip.toStdString());
        bootstrap.setReply(accountId + QStringLiteral("/ss"), FakeReply::json(body));
    }
    void answer(const QString &host, const QStringList &ips, std::optional<int> ttl = 60)
    {
        nlohmann::ordered_json body{{"host", host.toStdString()}, {"ips", nlohmann::json::array()}};
        for (const QString &ip : ips)
            body["ips"].push_back(ip.toStdString());
        // Without a ttl the field is missing from the reply, which makes the client use its
        // default.
        if (ttl)
            body["ttl"] = *ttl;
        // Replaces an earlier answer for the same host, so a test can change it between requests.
        answers[host] = FakeReply::json(body);
    }
    QString bootstrapAddress() const { return QStringLiteral("127.0.0.1:") + QString::number(bootstrap.port()); }
    QString signerAddress() const { return QStringLiteral("127.0.0.1:") + QString::number(signer.port()); }
    // Counts the requests that reached the signed path, refused ones included.
    int resolveRequests() const { return int(signer.requestsTo(accountId + QStringLiteral("/sign_d")).size()); }

    FakeMerchantServer bootstrap;
    FakeMerchantServer signer;
    std::map<QString, FakeReply> answers;
};

class HttpDnsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before the store opens and before a client or cache is built, so the times they take
        // come from the fake clock.
        AppClock::setSource(&clock);
        // Without the test CA the HTTPS connections to the fake bootstrap and API servers would
        // fail.
        TestCertificates::trustTestCa();
        // The store has to be open before a cache reads or writes it.
        ASSERT_NE(run(SpManager::getInstance()), nullptr);
        DeploymentConfig::instance().set(QStringLiteral("httpdns/account_id"), accountId);
        DeploymentConfig::instance().set(QStringLiteral("httpdns/secret"), secret);
    }
    void TearDown() override
    {
        // Shared objects are reset while the clock and the temporary directory still exist. The
        // clock source goes last, because it points to a member that is destroyed right after
        // this.
        HttpDnsManager::instance()._resetForTests();
        ApiClientManager::_resetForTests();
        ApiClientManager::setNetworkAccessManagerFactory({});
        RealIpCollector::instance().reset();
        httpdns::resetLogForTests();
        DeploymentConfig::instance().clear();
        AppClock::setSource(nullptr);
    }
    HttpDnsAccount account() const { return {accountId, secret}; }

    // Members are built before SetUp() runs, so the store and the log already land in the
    // temporary directory.
    TempHome home;
    FakeClock clock;
};

// ---- wire client ----

TEST_F(HttpDnsTest, ServiceListIsTheUnionOfAllBootstrapsSortedAsTextAndHeldForEightHours)
{
    FakeHttpDnsService a, b;
    a.listServiceIps({QStringLiteral("10.0.0.4"), QStringLiteral("10.0.0.33")});
    b.listServiceIps({QStringLiteral("10.0.0.33"), QStringLiteral("10.0.0.5")}, {QStringLiteral("fe80::1")});
    // The refused address in the middle shows that one failing bootstrap neither ends the round
    // nor spoils the result; it is just logged.
    HttpDnsClient client({a.bootstrapAddress(), refusedAddress(), b.bootstrapAddress()}, account());

    const auto info = run(client.getServiceIps());
    ASSERT_TRUE(info.has_value()) << info.error().toStdString();
    EXPECT_EQ(info->ipv4, (QStringList{"10.0.0.33", "10.0.0.4", "10.0.0.5"}));
    EXPECT_EQ(info->ipv6, QStringList{"fe80::1"});
    EXPECT_EQ(a.bootstrap.lastRequest().header("User-Agent"), "HttpDnsClient/1.0");
    EXPECT_TRUE(httpDnsLogText().contains(QStringLiteral("获取服务IP错误:从 127.0.0.1:")));
    EXPECT_FALSE(httpDnsLogText().contains(secret));

    // One second short of eight hours; the 2000 ms below take the clock one second past them.
    clock.advance(8LL * 3600 * 1000 - 1000);
    run(client.getServiceIps());
    EXPECT_EQ(a.bootstrap.requestCount(), 1) << "a valid list answers without any request";
    clock.advance(2000);
    run(client.getServiceIps());
    EXPECT_EQ(a.bootstrap.requestCount(), 2);
}

TEST_F(HttpDnsTest, BootstrapWhoseCertificateDoesNotCoverTheAddressIsRefused)
{
    FakeMerchantServer named;
    ASSERT_TRUE(named.listen(FakeMerchantServer::Scheme::Https, FakeMerchantServer::Trust::TrustedApiName));
    named.setReply(accountId + QStringLiteral("/ss"), FakeReply::json(nlohmann::ordered_json{{"service_ip", {"10.0.0.1"}}}));
    HttpDnsClient client({QStringLiteral("127.0.0.1:") + QString::number(named.port())}, account());

    const auto info = run(client.getServiceIps());
    ASSERT_FALSE(info.has_value());
    EXPECT_EQ(info.error(), QStringLiteral("无法从任何启动IP获取服务IP列表"));
    // The check fails in the TLS handshake, before an HTTP request is sent.
    EXPECT_EQ(named.requestCount(), 0);
}

TEST_F(HttpDnsTest, SignedResolutionGivesTheRecord)
{
    struct Case {
        const char *name;
        QStringList ips;
        std::optional<int> ttl;
        int expectedTtl;
        bool ipv6;
    };
    // A missing ttl becomes 300 s, and a single IPv6 address among the answers marks the whole
    // record as IPv6.
    const Case cases[] = {
        {"ttl given", {"10.1.1.1", "10.1.1.2"}, 120, 120, false},
        {"no ttl", {"10.1.1.1"}, std::nullopt, 300, false},
        {"ipv6 address", {"10.1.1.1", "2001:db8::1"}, 60, 60, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeHttpDnsService service;
        service.answer(QStringLiteral("api.cashier.test"), c.ips, c.ttl);
        // No bootstrap addresses are needed, since the service address is passed to the call
        // directly.
        HttpDnsClient client({}, account());
        const auto record = run(client.resolveDomainWithServiceIp(QStringLiteral("api.cashier.test"), service.signerAddress()));
        ASSERT_TRUE(record.has_value()) << record.error().toStdString();
        EXPECT_EQ(record->ips, c.ips);
        EXPECT_EQ(record->ttl, c.expectedTtl);
        EXPECT_EQ(record->isIpv6, c.ipv6);
        // Equality works because the clock does not move between the answer and this line.
        EXPECT_EQ(record->expireTime, AppClock::now().addSecs(c.expectedTtl));
        EXPECT_EQ(service.signer.lastRequest().header("User-Agent"), "HttpDnsClient/1.0");
    }
}

TEST(HttpDnsAddressLiteral, OnlyIpLiteralsCanStandForTheHost)
{
    // Accepted are four-part IPv4, with or without a port, and bare IPv6. Short forms such as
    // 127.1 are refused, as are ports 0 and 70000, an empty port, brackets, a zone suffix, a
    // leading space and anything that could carry a path, a user part or a fragment into a URL.
    const struct {
        const char *text;
        bool literal;
    } cases[] = {
        {"10.1.1.1", true},        {"127.0.0.1:8443", true}, {"255.255.255.255", true}, {"2001:db8::1", true},
        {"::1", true},             {"::ffff:10.0.0.1", true}, {"", false},             {"837.0.0.1", false},
        {"OOOO::1", false},        {"10.1.1", false},         {"10.1.1.1.1", false},   {"127.1", false},
        {"10.1.1.1:0", false},     {"10.1.1.1:70000", false}, {"10.1.1.1:", false},    {"evil.example", false},
        {"a@b.example", false},    {"10.1.1.1/x", false},     {"fe80::1%eth0", false}, {"[::1]", false},
        {" 10.1.1.1", false},      {"10.1.1.1#x", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(httpdns::isAddressLiteral(QString::fromUtf8(c.text)), c.literal) << c.text;
}

TEST_F(HttpDnsTest, AnswersThatAreNotAddressesAreLeftOut)
{
    // Unusable entries are dropped and the rest keep their order.
    const struct {
        const char *name;
        QStringList ips;
        QStringList taken;
    } cases[] = {
        {"mixed", {"", "837.0.0.1", "10.1.1.1", "OOOO::1", "2001:db8::1"}, {"10.1.1.1", "2001:db8::1"}},
        {"host name", {"evil.example", "10.2.2.2"}, {"10.2.2.2"}},
        {"none usable", {"", "837.0.0.1", "OOOO::1"}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FakeHttpDnsService service;
        service.answer(QStringLiteral("api.cashier.test"), c.ips);
        HttpDnsClient client({}, account());
        const auto record = run(client.resolveDomainWithServiceIp(QStringLiteral("api.cashier.test"), service.signerAddress()));
        // If nothing usable is left, the answer counts as a failed resolution. The 200 in the text
        // is the HTTP status, which was fine; the content was not.
        if (c.taken.isEmpty()) {
            ASSERT_FALSE(record.has_value());
            EXPECT_EQ(record.error(), QStringLiteral("域名解析失败：200"));
        } else {
            ASSERT_TRUE(record.has_value()) << record.error().toStdString();
            EXPECT_EQ(record->ips, c.taken);
        }
    }
    EXPECT_TRUE(httpDnsLogText().contains(QStringLiteral("解析结果不是IP地址，已忽略: api.cashier.test -> \"837.0.0.1\"")));

    // A stored record with such an address is not read back, and a service list keeps only addresses.
    DnsRecord stored;
    stored.host = QStringLiteral("api.cashier.test");
    stored.ips = {QStringLiteral("10.1.1.1"), QStringLiteral("837.0.0.1")};
    stored.createTime = AppClock::now();
    stored.expireTime = stored.createTime.addSecs(60);
    // Stricter than for a live answer: one bad address voids the whole stored record instead of
    // being dropped from it.
    EXPECT_FALSE(DnsRecord::fromJson(stored.toJson()).has_value());
    stored.ips = {QStringLiteral("10.1.1.1")};
    EXPECT_TRUE(DnsRecord::fromJson(stored.toJson()).has_value());

    FakeHttpDnsService service;
    // A service address may carry a port. The host name, the empty text and the malformed IPv6 are
    // left out without failing the list.
    service.listServiceIps({QStringLiteral("x.example"), service.signerAddress(), QString()}, {QStringLiteral("OOOO::1")});
    HttpDnsClient client({service.bootstrapAddress()}, account());
    const auto info = run(client.getServiceIps());
    ASSERT_TRUE(info.has_value()) << info.error().toStdString();
    EXPECT_EQ(info->ipv4, QStringList{service.signerAddress()});
    EXPECT_TRUE(info->ipv6.isEmpty());
}

TEST_F(HttpDnsTest, SignatureFollowsTheClockAndRejectedAnswersFail)
{
    HttpDnsClient client({}, account());
    // The same host and second give the same signature, another second a different one. The length
    // is the 32 hex digits of an MD5.
    const QString first = client._generateSignature(QStringLiteral("h"), 100);
    EXPECT_EQ(first, client._generateSignature(QStringLiteral("h"), 100));
    EXPECT_NE(first, client._generateSignature(QStringLiteral("h"), 101));
    EXPECT_EQ(first.size(), 32);

    FakeHttpDnsService service;
    const auto empty = run(client.resolveDomainWithServiceIp(QStringLiteral("unknown.test"), service.signerAddress()));
    ASSERT_FALSE(empty.has_value());
    EXPECT_EQ(empty.error(), QStringLiteral("域名解析失败：200"));
    // Valid JSON but not an object. This gives the error text for an exception, unlike the empty
    // list above, which gives the one with the status.
    service.answers[QStringLiteral("bad.test")] = FakeReply::json(QByteArray("[1,2]"));
    const auto notObject = run(client.resolveDomainWithServiceIp(QStringLiteral("bad.test"), service.signerAddress()));
    ASSERT_FALSE(notObject.has_value());
    EXPECT_TRUE(notObject.error().startsWith(QStringLiteral("域名解析异常：")));
}

// ---- record cache ----

DnsRecord recordFor(const QString &host, int ttl = 600)
{
    // Creation and expiry are taken from the app clock, so the fake clock has to be set before
    // this is called. A ttl of 0 gives a record that expires at the moment it is made.
    DnsRecord r;
    r.host = host;
    r.ips = {QStringLiteral("10.9.9.9")};
    r.ttl = ttl;
    r.createTime = AppClock::now();
    r.expireTime = r.createTime.addSecs(ttl);
    return r;
}

TEST(HttpDnsCacheBound, KeepsTheThousandMostRecentlyUsedInMemory)
{
    // A read-only store answers every write at once (writing the store is not what this is about;
    // the restart case below reads records back from it).
    TempHome home;
    FakeClock clock;
    AppClock::setSource(&clock);
    SpManager::setReadOnly(true);
    ASSERT_NE(run(SpManager::getInstance()), nullptr);
    CacheServiceImpl cache;
    // Runs to 1000 inclusive, so 1001 hosts go in, one more than the bound, and exactly one has to
    // leave.
    for (int i = 0; i <= 1000; ++i) {
        const QString host = QStringLiteral("h%1.test").arg(i);
        run(cache.set(host, recordFor(host), 600));
        if (i == 998) { // reading h0 makes it the most recently used; h1 is dropped first
            ASSERT_TRUE(run(cache.get(QStringLiteral("h0.test"))).has_value());
        }
    }
    EXPECT_EQ(cache.memorySize(), 1000);
    EXPECT_TRUE(cache.inMemory(QStringLiteral("h0.test")));
    EXPECT_TRUE(cache.inMemory(QStringLiteral("h1000.test")));
    EXPECT_FALSE(cache.inMemory(QStringLiteral("h1.test")));
    // The read-only store kept nothing, so a host dropped from memory cannot come back from there.
    EXPECT_FALSE(run(cache.get(QStringLiteral("h1.test"))).has_value());
    // The clock is local to this test, so the pointer to it has to go before it does.
    AppClock::setSource(nullptr);
}

TEST_F(HttpDnsTest, ARecordDroppedFromMemoryIsReadBackFromTheStore)
{
    CacheServiceImpl cache;
    run(cache.set(QStringLiteral("first.test"), recordFor(QStringLiteral("first.test")), 600));
    for (int i = 0; i < 1000; ++i) // memory only: the store keeps "first.test"
        cache._addToMemoryCache(QStringLiteral("m%1.test").arg(i), recordFor(QStringLiteral("m")), AppClock::now().addSecs(600));
    // Makes sure the record really left memory; otherwise the read below would not touch the
    // store.
    ASSERT_FALSE(cache.inMemory(QStringLiteral("first.test")));
    const auto fromStore = run(cache.get(QStringLiteral("first.test")));
    ASSERT_TRUE(fromStore.has_value());
    EXPECT_EQ(fromStore->host, QStringLiteral("first.test"));
    // Reading back puts the record into memory again, and another entry leaves for it, so the size
    // stays at 1000.
    EXPECT_TRUE(cache.inMemory(QStringLiteral("first.test")));
    EXPECT_EQ(cache.memorySize(), 1000);
}

TEST_F(HttpDnsTest, CacheSurvivesARestartWithTheStoredExpiry)
{
    // Taken before the clock moves. The restarted cache has to give back this moment and not count
    // a fresh 600 s from the time of reading.
    const QDateTime stored = AppClock::now().addSecs(600);
    {
        // The inner scope destroys the first cache, so the second one starts with empty memory and
        // has the store alone to go by.
        CacheServiceImpl cache;
        run(cache.set(QStringLiteral("api.cashier.test"), recordFor(QStringLiteral("api.cashier.test")), 600));
    }
    clock.advance(100 * 1000);
    CacheServiceImpl restarted;
    const auto record = run(restarted.get(QStringLiteral("api.cashier.test")));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->expireTime, stored);
    EXPECT_EQ(record->ips, QStringList{"10.9.9.9"});
}

TEST_F(HttpDnsTest, CacheDropsExpiredAndKeepsUndatedEntriesFiveMinutes)
{
    const QString expiredKey = QStringLiteral("httpdns_cache_old.test");
    const QString undatedKey = QStringLiteral("httpdns_cache_undated.test");
    const QJsonObject value = recordFor(QStringLiteral("x")).toJson();
    // Written straight to the store in the cache's own layout, value next to expireTime, with an
    // expiry one second in the past.
    run(SpManager::putString(expiredKey, QString::fromUtf8(QJsonDocument(QJsonObject{
        {QStringLiteral("value"), value}, {QStringLiteral("expireTime"), httpdns::isoText(AppClock::now().addSecs(-1))}}).toJson())));
    run(SpManager::putString(undatedKey, QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("value"), value}}).toJson())));

    CacheServiceImpl cache;
    EXPECT_FALSE(run(cache.get(QStringLiteral("old.test"))).has_value());
    // Reading an expired entry also deletes it from the store.
    EXPECT_FALSE(SpManager::contains(expiredKey));
    // An entry without an expiry is still served. In memory it is given five minutes, counted from
    // this read.
    EXPECT_TRUE(run(cache.get(QStringLiteral("undated.test"))).has_value());
    EXPECT_TRUE(cache.inMemory(QStringLiteral("undated.test")));

    run(cache.set(QStringLiteral("zero.test"), recordFor(QStringLiteral("zero.test"), 0), 0));
    // A ttl of 0 expires at the moment of storing, so a single millisecond is enough to make the
    // record stale.
    clock.advance(1);
    EXPECT_FALSE(run(cache.get(QStringLiteral("zero.test"))).has_value());

    // 301 s is just past the five minutes the undated entry was given in memory.
    clock.advance(301 * 1000);
    run(cache.cleanupExpired());
    EXPECT_FALSE(cache.inMemory(QStringLiteral("undated.test")));
    EXPECT_TRUE(SpManager::contains(undatedKey)) << "an entry without expiry stays in the store";
}

// ---- resolver service ----

TEST_F(HttpDnsTest, ServiceTriesEachServiceAddressAndCachesTheAnswer)
{
    FakeHttpDnsService service;
    // Sorted as text, the refused address comes first.
    service.listServiceIps({QStringLiteral("127.0.0.0:1"), service.signerAddress()});
    // The ttl of 60 s sets the bounds tested below: 59 s after the answer it is still held, 61 s
    // after it is asked for again.
    service.answer(QStringLiteral("api.cashier.test"), {QStringLiteral("10.2.2.2")}, 60);
    HttpDnsService resolver({service.bootstrapAddress()}, account());
    run(resolver.initialize());

    const auto first = run(resolver.resolve(QStringLiteral("api.cashier.test")));
    ASSERT_TRUE(first.has_value()) << first.error().toStdString();
    EXPECT_EQ(*first, QStringList{"10.2.2.2"});
    // One failure line for the refused address; the second service address then answers.
    EXPECT_EQ(httpDnsLogText().count(QStringLiteral("解析失败,异常：")), 1);
    clock.advance(59 * 1000);
    // Compares with the first result as a whole, so a cached answer has to equal a fresh one.
    EXPECT_EQ(run(resolver.resolve(QStringLiteral("api.cashier.test"))), first);
    EXPECT_EQ(service.resolveRequests(), 1) << "a repeat within the ttl sends nothing";
    clock.advance(2 * 1000);
    run(resolver.resolve(QStringLiteral("api.cashier.test")));
    EXPECT_EQ(service.resolveRequests(), 2);
}

TEST_F(HttpDnsTest, ServiceFallsBackToTheHostName)
{
    struct Case {
        const char *name;
        bool listed;
        QStringList v4;
        bool expectFailure;
    };
    // Two ways to get no address. Without a service list resolving is an error, while a list with
    // nothing but IPv6 addresses gives the host name itself as the answer, which lets the caller
    // connect by name.
    const Case cases[] = {
        {"no bootstrap answers", false, {}, true},
        {"only ipv6 service addresses", true, {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeHttpDnsService service;
        if (c.listed)
            service.listServiceIps(c.v4, {QStringLiteral("fe80::2")});
        // The bootstrap is either the fake service or a port that refuses the connection.
        HttpDnsService resolver({c.listed ? service.bootstrapAddress() : refusedAddress()}, account());
        run(resolver.initialize());
        EXPECT_TRUE(resolver.isInitialized()) << "the service starts even when no bootstrap answers";
        const auto answer = run(resolver.resolve(QStringLiteral("api.cashier.test")));
        if (c.expectFailure) {
            ASSERT_FALSE(answer.has_value());
            EXPECT_EQ(answer.error(), QStringLiteral("无法从任何启动IP获取服务IP列表"));
        } else {
            ASSERT_TRUE(answer.has_value());
            EXPECT_EQ(*answer, QStringList{"api.cashier.test"});
        }
        // Neither case gets as far as a signed resolution.
        EXPECT_EQ(service.resolveRequests(), 0);
    }
}

TEST_F(HttpDnsTest, TimersRefreshTheListAndNetworkChangesUseTheHeldOne)
{
    FakeHttpDnsService service;
    service.listServiceIps({service.signerAddress()});
    HttpDnsService resolver({service.bootstrapAddress()}, account());
    run(resolver.initialize());
    EXPECT_EQ(service.bootstrap.requestCount(), 1);
    resolver.networkMonitor().onChange({QStringLiteral("wifi")});
    resolver.networkMonitor().onChange({});
    // Lets the event loop run once, so a request set off by the two changes would have a chance to
    // go out before the count is read.
    QTest::qWait(0);
    EXPECT_EQ(service.bootstrap.requestCount(), 1) << "the held list is still valid";
    EXPECT_TRUE(httpDnsLogText().contains(QStringLiteral("监听网络状态变化:wifi")));

    // The first tick comes as the start-up list expires; the one after it finds it expired.
    clock.advance(16LL * 3600 * 1000 + 10);
    ASSERT_TRUE(service.bootstrap.waitForRequests(2));
}

// ---- facade and direct connections ----

class HttpDnsDirectTest : public HttpDnsTest {
protected:
    void SetUp() override
    {
        HttpDnsTest::SetUp();
        ASSERT_TRUE(api.listen(FakeMerchantServer::Scheme::Https, FakeMerchantServer::Trust::TrustedApiName));
        api.setReply(QStringLiteral("ping"), FakeReply::json(nlohmann::ordered_json{{"ok", true}}));
        service.listServiceIps({service.signerAddress()});
        // The list of hosts and the switch are set before installHttpDns() and initialize(), so
        // both are in place when the first client is built.
        DeploymentConfig::instance().set(QStringLiteral("httpdns/hosts"), TestCertificates::apiHostName());
        NetSettings::instance().write(QStringLiteral("sp_use_httpdns"), true);
        installHttpDns();
        run(HttpDnsManager::instance().initialize({service.bootstrapAddress()}));
        apiUrl = QStringLiteral("https://") + TestCertificates::apiHostName() + QLatin1Char(':') + QString::number(api.port())
                 + QStringLiteral("/ping");
    }
    QString apiAddress(const FakeMerchantServer &server) const
    {
        // The port is part of the address because the fake servers listen on random ones; an
        // address literal may carry it.
        return QStringLiteral("127.0.0.1:") + QString::number(server.port());
    }
    // Goes through the shared API client, so the whole path from resolving to connecting is
    // covered.
    NetOutcome get(const QString &url)
    {
        NetRequest request;
        request.method = Method::GET;
        request.url = QUrl(url);
        return run(ApiClientManager::instance().client().fetch(request));
    }

    FakeHttpDnsService service;
    FakeMerchantServer api;
    QString apiUrl;
};

TEST_F(HttpDnsDirectTest, RequestReachesTheResolvedAddressWithHostSetAndTheNameChecked)
{
    service.answer(TestCertificates::apiHostName(), {apiAddress(api)});
    const NetOutcome outcome = get(apiUrl);
    ASSERT_TRUE(outcome.has_value()) << outcome.error().describe().toStdString();
    EXPECT_EQ(outcome->body, QByteArray(R"({"ok":true})"));
    ASSERT_EQ(api.requestCount(), 1);
    EXPECT_EQ(api.lastRequest().header("Host"), (TestCertificates::apiHostName() + QLatin1Char(':') + QString::number(api.port())).toUtf8());
    // The address that served the request is kept under the host name.
    EXPECT_EQ(RealIpCollector::instance().httpIp(TestCertificates::apiHostName()), apiAddress(api));
}

TEST_F(HttpDnsDirectTest, WrongNameAndRefusedAddressesAreSkippedAndCounted)
{
    FakeMerchantServer wrongName; // a certificate for 127.0.0.1, not for the API name
    ASSERT_TRUE(wrongName.listen(FakeMerchantServer::Scheme::Https, FakeMerchantServer::Trust::Trusted));
    wrongName.setReply(QStringLiteral("ping"), FakeReply::json(nlohmann::ordered_json{{"wrong", true}}));
    const QString refused = refusedAddress();
    // The order matters: the address with the wrong certificate is tried first, then the refused
    // one, then the good one. The log counts them as 1/3 and 2/3.
    service.answer(TestCertificates::apiHostName(), {apiAddress(wrongName), refused, apiAddress(api)});

    const NetOutcome outcome = get(apiUrl);
    ASSERT_TRUE(outcome.has_value()) << outcome.error().describe().toStdString();
    EXPECT_EQ(outcome->body, QByteArray(R"({"ok":true})"));
    EXPECT_EQ(wrongName.requestCount(), 0) << "no request goes to a server that fails the name check";
    const QString log = httpDnsLogText();
    EXPECT_TRUE(log.contains(QStringLiteral("IP ") + apiAddress(wrongName) + QStringLiteral(" 直连请求失败 (1/3)")));
    EXPECT_TRUE(log.contains(QStringLiteral("IP ") + refused + QStringLiteral(" 直连请求失败 (2/3)")));
    // The address recorded is the one that answered, not the first one tried.
    EXPECT_EQ(RealIpCollector::instance().httpIp(TestCertificates::apiHostName()), apiAddress(api));
}

TEST_F(HttpDnsDirectTest, OnlyAddressLiteralsReachTheRequestUrl)
{
    // Whatever the resolver hands back, a text that is not an address never becomes the URL's authority.
    auto *adapter = new HttpDnsClientAdapter({TestCertificates::apiHostName()}, {});
    const QString good = apiAddress(api);
    // Replaces the resolver and with it the filter on service answers, so the adapter's own check
    // is what is tested here.
    adapter->resolver = [good](QString) -> QCoro::Task<std::expected<QStringList, QString>> {
        co_return QStringList{QString(), QStringLiteral("837.0.0.1"), QStringLiteral("OOOO::1"),
                              QStringLiteral("evil.example:1"), good};
    };
    // Takes ownership of the adapter, so it is also deleted if an ASSERT below leaves the test
    // early.
    std::unique_ptr<QNetworkAccessManager> owner(adapter);
    QNetworkRequest request{QUrl(apiUrl)};
    QNetworkReply *reply = adapter->get(request);
    // The reply is finished later from the event loop, after the adapter has gone through the
    // addresses.
    ASSERT_TRUE(waitForEvents([reply] { return reply->isFinished(); }, 20000));
    EXPECT_EQ(reply->error(), QNetworkReply::NoError) << reply->errorString().toStdString();
    EXPECT_EQ(reply->readAll(), QByteArray(R"({"ok":true})"));
    reply->deleteLater();
    EXPECT_EQ(api.requestCount(), 1);
    const QString log = httpDnsLogText();
    EXPECT_TRUE(log.contains(QStringLiteral("IP 837.0.0.1 不是IP地址 (2/5)")));
    EXPECT_TRUE(log.contains(QStringLiteral("IP evil.example:1 不是IP地址 (4/5)")));
    // A skipped entry is not logged as a failed connection, because none was opened for it.
    EXPECT_FALSE(log.contains(QStringLiteral("直连请求失败")));
}

TEST_F(HttpDnsDirectTest, AServerErrorFromTheFirstAddressIsTheAnswer)
{
    FakeMerchantServer second;
    ASSERT_TRUE(second.listen(FakeMerchantServer::Scheme::Https, FakeMerchantServer::Trust::TrustedApiName));
    api.setReply(QStringLiteral("ping"), FakeReply::withStatus(500, "boom"));
    // A 500 is still an answer from the server. Moving on to the next address is for connections
    // that fail, so the second server has to stay untouched.
    service.answer(TestCertificates::apiHostName(), {apiAddress(api), apiAddress(second)});

    const NetOutcome outcome = get(apiUrl);
    ASSERT_FALSE(outcome.has_value());
    EXPECT_EQ(outcome.error().statusCode(), 500);
    EXPECT_EQ(second.requestCount(), 0);
}

// A POST is sent once: it moves on to the next address only when it cannot have reached the one
// before (a refused connection), never after a connection closed on the request it carried.
TEST_F(HttpDnsDirectTest, APostGoesToTheNextAddressOnlyWhenItNeverLeft)
{
    // One way for the first address to fail, and how many requests each server may then have seen.
    struct Case {
        const char *name;
        bool firstRefuses; // otherwise the first address reads the request and closes
        bool answered;
        int atFirst;
        int atSecond;
    };
    const Case cases[] = {
        {"refused", true, true, 0, 1},
        {"closed after reading", false, false, 1, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeMerchantServer first;
        FakeMerchantServer second;
        ASSERT_TRUE(first.listen(FakeMerchantServer::Scheme::Https, FakeMerchantServer::Trust::TrustedApiName));
        ASSERT_TRUE(second.listen(FakeMerchantServer::Scheme::Https, FakeMerchantServer::Trust::TrustedApiName));
        first.setReply(QStringLiteral("ping"), FakeReply::drop());
        second.setReply(QStringLiteral("ping"), FakeReply::json(nlohmann::ordered_json{{"ok", true}}));
        // In the refused case the first server keeps listening but is not in the answer, so its
        // count has to stay 0.
        const QString firstAddress = c.firstRefuses ? refusedAddress() : apiAddress(first);
        // The ttl of 1 s works with the clock step at the end of the loop: after 2 s the record
        // has expired, and the next case resolves its own addresses.
        service.answer(TestCertificates::apiHostName(), {firstAddress, apiAddress(second)}, 1);
        // A client left from the previous case is dropped, so each case begins with a new one.
        ApiClientManager::_resetForTests();

        NetRequest request;
        request.method = Method::POST;
        request.url = QUrl(apiUrl);
        request.body = QByteArray(R"({"requestPayId":"R-1"})");
        const NetOutcome outcome = run(ApiClientManager::instance().client().fetch(request));
        EXPECT_EQ(outcome.has_value(), c.answered);
        if (!outcome) {
            // The caller is told that the connection failed and can decide about the payment
            // request itself; nothing is sent again on its behalf.
            EXPECT_EQ(outcome.error().kind, NetFailureKind::connectionError);
        }
        EXPECT_EQ(first.requestCount(), c.atFirst);
        EXPECT_EQ(second.requestCount(), c.atSecond);
        EXPECT_EQ(api.requestCount(), 0) << "nor is it sent to the host name";
        clock.advance(2000);
    }
}

TEST_F(HttpDnsDirectTest, UnlistedHostsAndUnresolvedHostsGoToTheHostName)
{
    FakeMerchantServer local; // "localhost" is in its certificate and resolves without HTTP-DNS
    ASSERT_TRUE(local.listen(FakeMerchantServer::Scheme::Https, FakeMerchantServer::Trust::Trusted));
    local.setReply(QStringLiteral("ping"), FakeReply::json(nlohmann::ordered_json{{"local", true}}));
    const QString url = QStringLiteral("https://localhost:") + QString::number(local.port()) + QStringLiteral("/ping");

    // The fixture lists the API name alone, so localhost is not resolved through the service and
    // passes straight through.
    EXPECT_TRUE(get(url).has_value());
    EXPECT_TRUE(httpDnsLogText().contains(QStringLiteral("域名 localhost 不在白名单中，直接透传")));

    // Listed, but the service has no answer for it: the host name is used.
    ApiClientManager::_resetForTests();
    // Set after the client was dropped, so the one built for the next request sees the changed
    // list.
    DeploymentConfig::instance().set(QStringLiteral("httpdns/hosts"), QStringLiteral("localhost"));
    // The fake service answers an unknown host with no addresses; that failure leads to a request
    // by name instead of an error.
    EXPECT_TRUE(get(url).has_value());
    EXPECT_TRUE(httpDnsLogText().contains(QStringLiteral("降级策略返回原始host: localhost，使用原域名请求")));

    // Every address refused: after the count line the host name is used.
    service.answer(QStringLiteral("localhost"), {refusedAddress()}, 1);
    clock.advance(2000);
    ApiClientManager::_resetForTests();
    EXPECT_TRUE(get(url).has_value());
    EXPECT_TRUE(httpDnsLogText().contains(QStringLiteral("所有IP直连请求失败: localhost，共尝试 1 次，降级使用原域名")));
    // One request for each of the three ways to the host name: not listed, not resolved, and all
    // addresses refused.
    EXPECT_EQ(local.requestCount(), 3);
}

TEST_F(HttpDnsTest, NotInitialisedResolveFailsWithTheKnownText)
{
    // The base fixture does not call initialize(), so the shared manager is still unset here and
    // has to return an error instead of waiting.
    const auto answer = run(HttpDnsManager::instance().resolve(QStringLiteral("api.cashier.test")));
    ASSERT_FALSE(answer.has_value());
    EXPECT_TRUE(answer.error().contains(QStringLiteral("HTTPDNS模块未初始化")));
}

// ---- log ----

TEST_F(HttpDnsTest, LogSwitchesFilesAtMidnight)
{
    // One second before midnight; the 2000 ms step leads to 00:00:01 on the next day.
    clock.setNow(QDateTime(QDate(2026, 12, 15), QTime(23, 59, 59)));
    writeHttpDnsLog(QStringLiteral("before"));
    clock.advance(2000);
    writeHttpDnsLog(QStringLiteral("after"));
    // Both lines have to be on disk before the files are read, as the writing happens in the
    // background.
    ASSERT_TRUE(waitForEvents([] { return !httpdns::logPending(); }, 5000));
    // A missing file reads as empty text, so a line that went into the wrong day's file fails the
    // comparison.
    const auto read = [](const char *day) {
        QFile f(TempHome::supportDir() + QStringLiteral("/httpdns_") + QLatin1String(day) + QStringLiteral(".log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    // Comparing the whole content shows that the line went into the file of its own day and that
    // the other line is not in there with it.
    EXPECT_EQ(read("2026-12-15"), QStringLiteral("23:59:59：before \n"));
    EXPECT_EQ(read("2026-12-16"), QStringLiteral("00:00:01：after \n"));
}

} // namespace
