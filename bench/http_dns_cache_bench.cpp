// The HTTP-DNS record cache: a memory hit (what every direct request asks first) and a write with
// 200 records already stored, where the settings store rewrites its whole file.
#include "bench_main.h"

#include "net/httpdns/http_dns_cache.h"
#include "net/local/sp_manager.h"
#include "utils/app_clock.h"
#include "utils/file_utils.h"

#include <QDir>

#include <QCoro/QCoroTask>
#include <QTemporaryDir>

namespace {

DnsRecord recordFor(const QString &host)
{
    DnsRecord r;
    r.host = host;
    r.ips = {QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.2")};
    r.ttl = 600;
    r.createTime = AppClock::now();
    r.expireTime = r.createTime.addSecs(r.ttl);
    return r;
}

CacheServiceImpl &filledCache()
{
    static CacheServiceImpl *cache = [] {
        QCoro::waitFor(SpManager::getInstance());
        auto *c = new CacheServiceImpl();
        for (int i = 0; i < 200; ++i) {
            const QString host = QStringLiteral("host%1.example.test").arg(i);
            QCoro::waitFor(c->set(host, recordFor(host), 3600));
        }
        return c;
    }();
    return *cache;
}

void BM_HttpDnsCacheMemoryHit(benchmark::State &state)
{
    CacheServiceImpl &cache = filledCache();
    const QString host = QStringLiteral("host150.example.test");
    for (auto _ : state)
        benchmark::DoNotOptimize(QCoro::waitFor(cache.get(host)));
}
BENCHMARK(BM_HttpDnsCacheMemoryHit);

void BM_HttpDnsCacheWriteWith200Stored(benchmark::State &state)
{
    CacheServiceImpl &cache = filledCache();
    const QString host = QStringLiteral("host7.example.test");
    const DnsRecord record = recordFor(host);
    for (auto _ : state)
        QCoro::waitFor(cache.set(host, record, 3600));
}
BENCHMARK(BM_HttpDnsCacheWriteWith200Stored)->Unit(benchmark::kMicrosecond);

} // namespace

// Targets: a hit is asked before every direct request and must vanish beside it (10 us); a write
// runs on the UI thread and stays within one 16 ms frame.
CASHIER_TEMP_HOME_BENCHMARK_MAIN(caseTimeTarget("HTTP-DNS cache hit", "BM_HttpDnsCacheMemoryHit", "us", 10),
                                 caseTimeTarget("HTTP-DNS cache write, 200 stored", "BM_HttpDnsCacheWriteWith200Stored", "ms", 16))
