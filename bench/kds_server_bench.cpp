// The kitchen-display server under load: 20 displays on loopback, each pinging while every one of
// them gets a card of 200 kitchen items relayed from the cloud (answered at once by a stand-in
// repository). Reports the frames the displays receive per second and the relay round trip
// (request written by a display to its card read back). Each display comes from a loopback address
// of its own, as each real one comes from its own device: the server keeps only a few connections
// of one address. Beside it, how long a new display takes to be served while a flood of silent
// sockets from 50 addresses holds every handshake place.
#include "bench_targets.h"
#include "bound_kds_peer.h"
#include "event_wait.h"
#include "fake_kds_display.h"
#include "loopback_relay.h"
#include "net/socket/kds_register_setup.h"
#include "temp_home.h"

#include "net/local/local_repository.h"
#include "net/local/sp_manager.h"
#include "net/repository/kitchen_display_api.h"
#include "pub/entity/kds/kds_card_item_list.h"
#include "net/socket/web_socket_server_handle.h"
#include "pub/manager/add_device_manager.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QCoro/QCoroTask>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kDisplays = 20;
constexpr int kItems = 200;

class CardRepository final : public KitchenDisplayApi {
public:
    QCoro::Task<NetResult<KdsCardItemList>> pullKDSItemList(QStringList deviceIdList) override
    {
        KdsCardItemList list;
        list.kdsDeviceItemVoList = QList<KdsDeviceItemVoList>{};
        for (const QString &device : deviceIdList) {
            KdsDeviceItemVoList entry;
            entry.deviceId = device;
            entry.itemList = QList<ItemList>{};
            for (int i = 0; i < kItems; ++i) {
                ItemList item;
                item.itemId = QStringLiteral("item-%1").arg(i);
                item.spuName = QStringLiteral("宫保鸡丁");
                item.goodsNum = 2;
                item.tableDesc = QStringLiteral("A%1").arg(i % 30);
                item.createTime = 1765800000000 + i;
                entry.itemList->push_back(item);
            }
            list.kdsDeviceItemVoList->push_back(entry);
        }
        co_return NetValue<KdsCardItemList>(std::optional<KdsCardItemList>(list));
    }
};

struct Rig {
    TempHome home;
    KdsEndpoint endpoint; // the server on a free loopback port
    CardRepository cloud;
    // A display's WebSocket client cannot choose its source address: each connects through a relay
    // of its own that reaches the server from 127.0.0.(10 + display).
    std::vector<std::unique_ptr<LoopbackRelay>> relays;
    std::vector<std::unique_ptr<FakeKdsDisplay>> displays;
    bool ready = false;

    Rig()
    {
        if (!QCoro::waitFor(SpManager::getInstance()))
            return;
        QCoro::waitFor(LocalRepository::instance().saveShopId(QStringLiteral("S7")));
        AddDeviceManager::instance().bindPrintType = QStringLiteral("1");
        KitchenDisplayApi::install(&cloud);
        QCoro::waitFor(WebSocketServerHandle::instance().start(QStringLiteral("192.168.1.20")));
        for (int i = 0; i < kDisplays; ++i) {
            auto relay = std::make_unique<LoopbackRelay>();
            if (!relay->start(QHostAddress(QStringLiteral("127.0.0.%1").arg(10 + i)), KdsEndpoint::address(),
                              endpoint.port()))
                return;
            auto d = std::make_unique<FakeKdsDisplay>();
            if (!d->open(LoopbackRelay::address(), relay->port()))
                return;
            relays.push_back(std::move(relay));
            d->send(FakeKdsDisplay::auth(QStringLiteral("KD%1").arg(i), QStringLiteral("S7"), QStringLiteral("u")));
            if (!d->waitFrames(1))
                return;
            displays.push_back(std::move(d));
        }
        ready = true;
    }
};

// The application and the rig, made once for every case of the program.
Rig &kdsServerRig()
{
    static int argc = 1;
    static char name[] = "kds_server_bench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    static Rig rig;
    return rig;
}

void BM_CardPushWhilePinging(benchmark::State &state)
{
    Rig &rig = kdsServerRig();
    if (!rig.ready) {
        state.SkipWithError("the displays could not connect");
        return;
    }
    qint64 frames = 0;
    qint64 roundTripNs = 0;
    qint64 roundTrips = 0;
    for (auto _ : state) {
        std::vector<int> before;
        std::vector<QElapsedTimer> sent(kDisplays);
        std::vector<qint64> answered(kDisplays, -1);
        for (int i = 0; i < kDisplays; ++i) {
            FakeKdsDisplay &d = *rig.displays[size_t(i)];
            before.push_back(d.frames.size());
            const QString id = QStringLiteral("KD%1_u").arg(i);
            d.send(FakeKdsDisplay::ping(id));
            FakeKdsDisplay::Json request;
            request["type"] = "request";
            request["data"]["clientId"] = id.toStdString();
            request["data"]["message"]["api"] = "shop/busiConfig/v1/pullKDSItemList";
            sent[size_t(i)].start();
            d.send(request);
            d.send(FakeKdsDisplay::ping(id));
        }
        // Each display: two pongs and its card.
        const bool done = FakeKdsDisplay::waitUntil(
            [&] {
                bool all = true;
                for (int i = 0; i < kDisplays; ++i) {
                    FakeKdsDisplay &d = *rig.displays[size_t(i)];
                    if (answered[size_t(i)] < 0) {
                        for (int f = before[size_t(i)]; f < d.frames.size(); ++f)
                            if (d.frames[f].startsWith(QStringLiteral(R"({"type":"response")")))
                                answered[size_t(i)] = sent[size_t(i)].nsecsElapsed();
                    }
                    if (d.frames.size() < before[size_t(i)] + 3)
                        all = false;
                }
                return all;
            },
            30000);
        if (!done) {
            state.SkipWithError("a display did not get its frames");
            return;
        }
        for (int i = 0; i < kDisplays; ++i) {
            frames += rig.displays[size_t(i)]->frames.size() - before[size_t(i)];
            rig.displays[size_t(i)]->frames.clear();
            if (answered[size_t(i)] >= 0) {
                roundTripNs += answered[size_t(i)];
                ++roundTrips;
            }
        }
    }
    state.counters["frames_per_s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["relay_round_trip_ms"] = roundTrips ? double(roundTripNs) / double(roundTrips) / 1e6 : 0.0;
    state.SetItemsProcessed(state.iterations() * kDisplays * kItems);
}

// A flood of silent sockets from 50 loopback addresses (127.0.0.100 to .149), each holding as many
// handshakes as the server lets one address hold and opening another as soon as one is closed,
// while a new display (127.0.0.200) connects, sends its upgrade at once and authenticates: the time
// from its connect to the authentication's answer, the worst and the mean of the iterations.
void BM_NewDisplayDuringSilentHandshakeFlood(benchmark::State &state)
{
    Rig &rig = kdsServerRig();
    if (!rig.ready) {
        state.SkipWithError("the displays could not connect");
        return;
    }
    WebSocketServer &server = WebSocketServer::instance();
    const quint16 port = server.serverPort();
    SilentHandshakeFlood flood(100, 50, WebSocketServer::maxHandshakesPerAddress, KdsEndpoint::address(), port);
    if (flood.bindFailures() > 0
        || !waitForEvents([&] { return server.handshakeCount() == WebSocketServer::maxHandshakes; }, 10000)) {
        state.SkipWithError("the flood did not take every handshake place");
        return;
    }
    double worstMs = 0;
    double totalMs = 0;
    qint64 served = 0;
    QElapsedTimer floodTime;
    floodTime.start();
    for (auto _ : state) {
        BoundKdsPeer display;
        QElapsedTimer took;
        took.start();
        if (!display.start(QHostAddress(QStringLiteral("127.0.0.200")), KdsEndpoint::address(), port)) {
            state.SkipWithError("the display could not bind");
            break;
        }
        if (!waitForEvents([&] { return display.upgraded || display.closed; }, 20000) || !display.upgraded) {
            state.SkipWithError("the display was not served");
            break;
        }
        display.send(FakeKdsDisplay::auth(QStringLiteral("KDF"), QStringLiteral("S7"), QStringLiteral("u-%1").arg(served)));
        if (!waitForEvents([&] { return !display.frames.isEmpty(); }, 20000)) {
            state.SkipWithError("the display got no answer");
            break;
        }
        const double ms = double(took.nsecsElapsed()) / 1e6;
        worstMs = std::max(worstMs, ms);
        totalMs += ms;
        ++served;
        display.socket->abort();
    }
    const double floodSeconds = double(floodTime.nsecsElapsed()) / 1e9;
    flood.stop();
    state.counters["worst_ms"] = worstMs;
    state.counters["mean_ms"] = served ? totalMs / double(served) : 0.0;
    state.counters["flood_closed_per_s"] = floodSeconds > 0 ? double(flood.closed()) / floodSeconds : 0.0;
}

} // namespace

BENCHMARK(BM_CardPushWhilePinging)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NewDisplayDuringSilentHandshakeFlood)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(benchIterations(20));

// Target: a card relayed from the cloud shows on every kitchen display within 100 ms of its
// request while all of them ping (the cook sees it as the order is placed).
CASHIER_BENCHMARK_MAIN(caseCounterTarget("kitchen-display relay round trip, 20 displays", "BM_CardPushWhilePinging",
                                         "relay_round_trip_ms", "ms", 100),
                       // A display switched on while a flood of silent sockets holds the handshake
                       // places is served within a second (its system would try a lost connect again
                       // only after one).
                       caseCounterTarget("a new display served during a silent flood from 50 addresses, worst",
                                         "BM_NewDisplayDuringSilentHandshakeFlood", "worst_ms", "ms", 1000));
