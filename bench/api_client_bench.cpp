// The request pipeline's own cost per call: requestNet against the fake merchant server on loopback,
// next to a bare Qt Network POST of the same request. The difference is what the interceptors, the
// envelope reading and the error handling add. After login the two are also set side by side in
// paired rounds (BM_PairedAfterLogin), whose median ratio is the figure of that target.
#include "bench_targets.h"
#include "fake_merchant_server.h"
#include "test_certificates.h"

#include "net/api_client_manager.h"
#include "net/apis.h"
#include "net/real_ip_collector.h"
#include "net/token_manager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QCoro/QCoroTask>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using json = entity::Json;

struct Setup {
    explicit Setup(FakeMerchantServer::Scheme scheme)
    {
        TestCertificates::trustTestCa();
        server.listen(scheme);
        server.setDefaultReply(FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"),
                                                   {{"detail", {{"shopId", "S1"}, {"rows", json::array({1, 2, 3})}}}}));
        Apis::setBaseUrl(server.baseUrl());
        ApiClientManager::_resetForTests();
        RealIpCollector::instance()._systemLookup =
            [](const QString &host) -> QCoro::Task<std::expected<QStringList, QString>> { co_return QStringList{host}; };
    }
    ~Setup() { ApiClientManager::_resetForTests(); }
    FakeMerchantServer server;
};

const json kBody = {{"merchId", "M1"}, {"shopId", "S1"}, {"tableId", "T9"}, {"goodsList", json::array()}};

// The headers of the pipeline's own request after login, as the server received them, without
// those that Qt's layer writes for every request itself.
QList<QPair<QByteArray, QByteArray>> sessionHeadersOf(FakeMerchantServer &server);

// One bare Qt Network POST with those headers, its reply parsed as the pipeline parses one. The
// reply is deleted at once: the benchmarks' loops never return to an event loop that would run
// deferred deletes, and replies piling up would slow the anchor down the longer it runs.
void barePostOnce(QNetworkAccessManager &nam, const QUrl &url, const QList<QPair<QByteArray, QByteArray>> &headers,
                  const QByteArray &body)
{
    QNetworkRequest request{url};
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    for (const auto &header : headers)
        request.setRawHeader(header.first, header.second);
    QNetworkReply *reply = nam.post(request, body);
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    auto parsed = json::parse(reply->readAll().toStdString());
    benchmark::DoNotOptimize(parsed);
    delete reply;
}

// `sessionHeaders`: the POST carries the headers the pipeline sends after login, so that it is the
// same request and the difference is only what the pipeline does around it.
void BM_BareQtPost(benchmark::State &state, FakeMerchantServer::Scheme scheme, bool sessionHeaders)
{
    Setup setup(scheme);
    const QList<QPair<QByteArray, QByteArray>> headers =
        sessionHeaders ? sessionHeadersOf(setup.server)
                       : QList<QPair<QByteArray, QByteArray>>{{"Content-Type", "application/json"}};
    QNetworkAccessManager nam;
    const QByteArray body = QByteArray::fromStdString(kBody.dump());
    const QUrl url = setup.server.url(QStringLiteral("shop/tessaryBusi/v1/orderView"));
    for (auto _ : state)
        barePostOnce(nam, url, headers, body);
}

// Takes the answer of a call into `out`. The caller turns the event loop until it is there, as the
// bare POST waits for its reply: a nested event loop per call (QCoro::waitFor) would add its own
// start and its wake-up on quit to every call, which the program, awaiting calls on its one event
// loop, never pays.
template <class T>
QCoro::Task<> awaitCall(QCoro::Task<T> call, std::optional<T> &out)
{
    out.emplace(co_await std::move(call));
}

QList<QPair<QByteArray, QByteArray>> sessionHeadersOf(FakeMerchantServer &server)
{
    TokenManager::instance().setLogin(QStringLiteral("bench-token"), QStringLiteral("Asia/Shanghai"));
    std::optional<NetResult<json>> result;
    auto call = awaitCall(ApiClientManager::instance().requestNet(QStringLiteral("shop/tessaryBusi/v1/orderView"), kBody),
                          result);
    while (!result)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    static const QList<QByteArray> qtOwn = {"host", "content-length", "connection", "accept-encoding", "user-agent"};
    QList<QPair<QByteArray, QByteArray>> headers;
    for (const auto &header : server.lastRequest().headers)
        if (!qtOwn.contains(header.first.toLower()))
            headers.append(header);
    server.clearRequests();
    return headers;
}

// Before login (no token): the program's own HTTP/1.1 writer; after it, Qt Network with the
// session's headers.
void BM_RequestNet(benchmark::State &state, FakeMerchantServer::Scheme scheme, bool loggedIn)
{
    Setup setup(scheme);
    if (loggedIn)
        TokenManager::instance().setLogin(QStringLiteral("bench-token"), QStringLiteral("Asia/Shanghai"));
    else
        TokenManager::instance().setLogin(QString(), QString());
    for (auto _ : state) {
        std::optional<NetResult<json>> result;
        auto call = awaitCall(ApiClientManager::instance().requestNet(QStringLiteral("shop/tessaryBusi/v1/orderView"), kBody),
                              result);
        while (!result)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!*result)
            state.SkipWithError("call failed");
        benchmark::DoNotOptimize(result);
    }
}

// The same request after login through the pipeline and as a bare POST with the session's headers,
// in many rounds on one server: each round makes the two calls back to back, the bare POST first in
// one round and the pipeline first in the next, and takes the ratio of their times. A change of the
// machine's load between two calls hundreds of microseconds apart is rare, so the median of the
// rounds' ratios stays put where two cases measured seconds apart swing with the load between them.
// The counters: the median ratio, and the least and largest median of the rounds' three thirds (how
// far the figure moves within one run).
void BM_PairedAfterLogin(benchmark::State &state)
{
    Setup setup(FakeMerchantServer::Scheme::Https);
    const QList<QPair<QByteArray, QByteArray>> headers = sessionHeadersOf(setup.server);
    QNetworkAccessManager nam;
    const QByteArray body = QByteArray::fromStdString(kBody.dump());
    const QUrl url = setup.server.url(QStringLiteral("shop/tessaryBusi/v1/orderView"));
    bool failed = false;
    QElapsedTimer clock;
    clock.start();
    const auto barePost = [&] {
        const qint64 start = clock.nsecsElapsed();
        barePostOnce(nam, url, headers, body);
        return clock.nsecsElapsed() - start;
    };
    const auto pipelineCall = [&] {
        const qint64 start = clock.nsecsElapsed();
        std::optional<NetResult<json>> result;
        auto call = awaitCall(ApiClientManager::instance().requestNet(QStringLiteral("shop/tessaryBusi/v1/orderView"), kBody),
                              result);
        while (!result)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        failed = failed || !*result;
        benchmark::DoNotOptimize(result);
        return clock.nsecsElapsed() - start;
    };
    // Both connections made and warm before the first round counts.
    for (int i = 0; i < 20; ++i) {
        barePost();
        pipelineCall();
    }
    const int rounds = int(benchSize(3000, 30));
    const auto median = [](std::vector<double> values) {
        std::sort(values.begin(), values.end());
        const size_t n = values.size();
        return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    };
    for (auto _ : state) {
        std::vector<double> ratios;
        ratios.reserve(size_t(rounds));
        qint64 pipelineNs = 0;
        for (int r = 0; r < rounds; ++r) {
            qint64 bare = 0;
            qint64 pipeline = 0;
            if (r % 2 == 0) {
                bare = barePost();
                pipeline = pipelineCall();
            } else {
                pipeline = pipelineCall();
                bare = barePost();
            }
            pipelineNs += pipeline;
            ratios.push_back(double(pipeline) / double(bare));
        }
        if (failed)
            state.SkipWithError("call failed");
        state.SetIterationTime(double(pipelineNs) / 1e9 / rounds);
        const size_t third = ratios.size() / 3;
        std::vector<double> thirds;
        for (size_t t = 0; t < 3 && third > 0; ++t)
            thirds.push_back(median(std::vector<double>(ratios.begin() + long(t * third),
                                                        ratios.begin() + long((t + 1) * third))));
        state.counters["ratio"] = median(ratios);
        if (!thirds.empty()) {
            state.counters["third_min"] = *std::min_element(thirds.begin(), thirds.end());
            state.counters["third_max"] = *std::max_element(thirds.begin(), thirds.end());
        }
        state.counters["rounds"] = rounds;
    }
}

} // namespace

BENCHMARK_CAPTURE(BM_BareQtPost, http, FakeMerchantServer::Scheme::Http, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RequestNet, http, FakeMerchantServer::Scheme::Http, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BareQtPost, https, FakeMerchantServer::Scheme::Https, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BareQtPost, https_session_headers, FakeMerchantServer::Scheme::Https, true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RequestNet, https, FakeMerchantServer::Scheme::Https, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RequestNet, https_logged_in, FakeMerchantServer::Scheme::Https, true)->Unit(benchmark::kMicrosecond);
// Its rounds are its own: one run of many paired rounds, not repeated by the command line's rounds.
BENCHMARK(BM_PairedAfterLogin)->Iterations(1)->Repetitions(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

CASHIER_BENCH_PROGRAM_MAIN(argc, argv)
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    // The test certificates are made for this run only, outside the build tree.
    QTemporaryDir certificates;
    TestCertificates::keepIn(certificates.path());
    // The pipeline logs each call's resolution once; keep the console for the results.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // Targets: a call waits on the network anyway (tens of milliseconds to the merchant server);
    // the pipeline's own share, over a bare POST of the same request, stays under 1 ms so that it
    // never shows beside it.
    const auto ownShare = [](const char *scheme) {
        const std::string bare = std::string("BM_BareQtPost/") + scheme;
        const std::string pipeline = std::string("BM_RequestNet/") + scheme;
        return BenchTarget{std::string("request pipeline's own cost a call, ") + scheme, "ms",
                           [bare, pipeline](const BenchFigures &f) { return (f.seconds(pipeline) - f.seconds(bare)) * 1e3; },
                           1};
    };
    // Against the bare POST itself: after login at most 1.1x (the pipeline as fast as bare Qt),
    // against the bare POST of the same request, with the session's headers, taken from the paired
    // rounds (the median of their ratios); before login, where
    // the program writes each request itself on the connection it keeps from the one before, at
    // most 1.5x the plain POST.
    const auto ratio = [](std::string what, std::string pipeline, std::string bare, double limit) {
        return BenchTarget{std::move(what), "x",
                           [pipeline, bare](const BenchFigures &f) { return f.seconds(pipeline) / f.seconds(bare); },
                           limit};
    };
    // The ratios set each case against the bare POST of the same run: on a shared machine the load
    // changes from one second to the next, so unless the command line says otherwise the cases run
    // in interleaved rounds and each figure is the median of its rounds. A short run (the tests')
    // keeps its one iteration a case.
    std::vector<char *> args(argv, argv + argc);
    const bool ownRounds = std::any_of(args.begin() + 1, args.end(), [](const char *arg) {
        return std::string_view(arg).starts_with("--benchmark_repetitions");
    });
    std::string rounds = "--benchmark_repetitions=9";
    std::string interleaved = "--benchmark_enable_random_interleaving=true";
    std::string roundTime = "--benchmark_min_time=0.2";
    if (!ownRounds && !cashier_bench::shortMode())
        args.insert(args.begin() + 1, {rounds.data(), interleaved.data(), roundTime.data()});
    int argCount = int(args.size());
    return runBenchmarksWithTargets(
        argCount, args.data(),
        {ownShare("http"), ownShare("https"),
         caseCounterTarget("HTTPS call after login / bare Qt POST of the same headers (paired rounds)",
                           "BM_PairedAfterLogin", "ratio", "x", 1.1),
         ratio("HTTPS call before login / bare Qt POST", "BM_RequestNet/https", "BM_BareQtPost/https", 1.5)});
}
