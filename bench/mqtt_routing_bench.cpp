// Routing throughput of goods-change pushes: decoding, reading the goods record and firing the
// event, for a small push and for a large stock push. The log sink is silenced so that the console
// does not dominate.
#include "bench_targets.h"
#include "net/mqtt/mqtt_config.h"
#include "net/mqtt/mqtt_engine.h"
#include "net/mqtt/mqtt_entity.h"
#include "net/mqtt/mqtt_link_hooks.h"
#include "net/mqtt/topic_apis.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

class Source final : public MqttConfigSource {
public:
    QString baseUrl() const override { return QStringLiteral("https://fat.example.test/"); }
    bool isPro() const override { return false; }
    QString cashierId() const override { return QStringLiteral("1000001"); }
};

class CountingHooks final : public MqttLinkHooks {
public:
    qint64 events = 0;
    qint64 stockLines = 0;
    void fire(const MqttEntity &e) override
    {
        ++events;
        if (const auto *g = e.contentAs<MqttGoodsContent>(); g && g->spuStockList)
            stockLines += qint64(g->spuStockList->size());
    }
};

QByteArray goodsPush(int spus, int skusPerSpu)
{
    nlohmann::ordered_json j;
    j["onlyModifyDetail"] = "0";
    j["optDes"] = "库存变更";
    j["spuIdList"] = nlohmann::ordered_json::array();
    j["spuStockList"] = nlohmann::ordered_json::array();
    for (int i = 0; i < spus; ++i) {
        const std::string spu = "spu" + std::to_string(100000 + i);
        j["spuIdList"].push_back(spu);
        nlohmann::ordered_json s;
        s["spuId"] = spu;
        s["stockNum"] = 12.5;
        s["skuStockList"] = nlohmann::ordered_json::array();
        for (int k = 0; k < skusPerSpu; ++k)
            s["skuStockList"].push_back({{"skuId", spu + "-" + std::to_string(k)}, {"stockNum", k}});
        j["spuStockList"].push_back(s);
    }
    j["spuType"] = "1";
    return QByteArray::fromStdString(j.dump());
}

void run(benchmark::State &state, const QByteArray &payload)
{
    static int argc = 1;
    static char name[] = "mqtt_routing_bench";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    Source source;
    CountingHooks hooks;
    MqttConfig::setSource(&source);
    MqttLinkHooks::install(&hooks);
    const QString topic = TopicApis::goodsTopic() + QLatin1Char('x');
    for (auto _ : state)
        MqttEngine::routeMessage(topic, payload);
    if (hooks.events != qint64(state.iterations()))
        state.SkipWithError("a push was not routed");
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * payload.size());
    MqttLinkHooks::install(nullptr);
    MqttConfig::setSource(nullptr);
    qInstallMessageHandler(nullptr);
}

void BM_GoodsPushSmall(benchmark::State &state) { run(state, goodsPush(1, 0)); }
void BM_GoodsPushStock(benchmark::State &state) { run(state, goodsPush(int(state.range(0)), 3)); }

} // namespace

BENCHMARK(BM_GoodsPushSmall);
BENCHMARK(BM_GoodsPushStock)->Arg(10)->Arg(100);
// Targets: pushes are routed on the UI thread while the cashier sells: a small push at most 1 ms,
// a stock push of 100 entries within one 16 ms frame.
CASHIER_BENCHMARK_MAIN(caseTimeTarget("small goods push routed", "BM_GoodsPushSmall", "ms", 1),
                       caseTimeTarget("stock push of 100 entries routed", "BM_GoodsPushStock/100", "ms", 16));
