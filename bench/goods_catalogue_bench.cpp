// A shop's whole catalogue at supermarket scale (20,000 and 100,000 SKUs, 4 per goods), measured
// side by side in one run. The ids have the forms shops give them: "SPU12-0", "SKU48-00", group
// "G1e5-3" (texts that look like numbers or minus zero).
// - BM_SyncRoadReadAndCache: the data sync's road as the program takes it: the data-sync dialog's
//   controller (ProgressDialogLogic) asks for the goods list and hands its groups to the goods
//   cache, then asks for every goods' detail in its batches, each reply read as the request
//   pipeline reads a record reply (ApiClientManager::readRecordReply) and cached, and makes the
//   barcode and search indexes ready (prepareLookups, between the batches and after the last)
//   until its bar is full. Only the server is a stand-in, answering at once from texts made
//   beforehand. Against BM_SyncRoadPlainParse, a plain nlohmann parse of the same texts. Targets:
//   at most 0.35x the plain parse in the warm loop, and in the first pass of a process of its own
//   (as at login, where the heap is fresh): BM_SyncRoadFirstPass runs five such processes of each,
//   the road's and the plain parse's taking turns, and compares their medians (road_ms, plain_ms).
//   It also notes how loaded the machine was (load_1min, the load average as it began, and the
//   cores the run may use). The footprint's growth over the road at 100k SKUs, with one reply text
//   held at a time as the running program holds them and both indexes made (sync_growth_MB): at
//   most 180 MB.
// - BM_ReadAndCacheCatalogue / BM_ReadAndCacheCatalogueFromText: the goods details in one reply,
//   decoded whole and read (for comparison), and read from its text as a reply of a megabyte or
//   more is read, and cached. Target for the text road: at most half of BM_PlainNlohmannParse of
//   the same text; peak memory (peak_MB) at most 100 MB at 20k and 300 MB at 100k.
// - BM_BarcodeLookUp: a scanner's look-ups in the 100k cache, random codes across the whole
//   catalogue (one in eight unknown), a pair of look-ups each. Target: at most 5 us a look-up.
// - BM_GoodsPushThenScan: a goods push at 100k SKUs (its detail dropped, its detail reply read and
//   cached again) and the scan after it. Target: at most 1 ms.
// - BM_ReceiptWithInvoiceQr: a 40-line receipt with an invoice QR code, against the same receipt
//   with its QR picture and bit image drawn pixel by pixel as before
//   (BM_ReceiptWithInvoiceQrPerPixel). Target: at least 3x faster.
// The memory figures come from a run of this program of its own per case ("--peak-of=read:20000"), so
// that no earlier case's high-water mark counts. The targets are printed after the cases, each
// with whether it was met, and then the machine's load as the run ended; run with
// --benchmark_repetitions and --benchmark_enable_random_interleaving to interleave the cases with
// their anchors.
#include "bench_main.h"
#include "bench_targets.h"
#include "module/app_bar/progress_dialog_logic.h"
#include "net/api_client_manager.h"
#include "net/repository/goods_api.h"
#include "pub/constants/reply_codes.h"
#include "print_job_builder.h"
#include "pub/entity/base/data_reply_shape.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/record_text.h"
#include "pub/entity/goods/goods_spu_entity.h"
#include "pub/entity/goods/list_goods_spu.h"
#include "pub/printer/printer_utils.h"
#include "pub/service/cache_service.h"
#include "utils/json_guard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <qrencode.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <sched.h>
#include <unistd.h>

// The bench's reply: the goods details under "data".
struct CatalogueReply {
    CASHIER_DATA_REPLY_MEMBERS(QList<GoodsSpuEntityDetail>)
    CASHIER_RECORD(CatalogueReply)
};

CASHIER_RECORD_IMPL(CatalogueReply)
{
    static const entity::RecordMeta m("CatalogueReply", entity::Style::handWritten, {CASHIER_DATA_REPLY_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(CatalogueReply);

namespace {

std::string quoted(const std::string &text) { return "\"" + text + "\""; }

std::string barcodeOf(int sku) { return "69" + std::to_string(10000000 + sku); }
std::string spuIdOf(int spu) { return "SPU" + std::to_string(spu) + "-0"; }
std::string groupIdOf(int spu) { return "G1e5-" + std::to_string(spu % 40); }
constexpr int catalogueGroupCount = 40;

// One goods of the reply: four SKUs (sizes), a property with their values, two methods, an add-on group.
void appendGoods(std::string &out, int spu)
{
    const std::string spuId = spuIdOf(spu);
    out += R"({"spuId":)" + quoted(spuId) + R"(,"spuName":"商品 Goods )" + std::to_string(spu)
         + R"(","merchId":"M1-00","groupId":")" + groupIdOf(spu)
         + R"(","spuType":"0","status":"1","unitName":"份","sortNum":)" + std::to_string(spu)
         + R"(,"spuPinyinCode":"SP","spuImageUrl":"https://img.example/goods/)" + std::to_string(spu)
         + R"(.png","isVariablePrice":"0","taxRate":"0.06","skuList":[)";
    for (int k = 0; k < 4; ++k) {
        const int sku = spu * 4 + k;
        // Every 1000th goods shares one code over its SKUs, as weighed goods of one PLU do.
        const std::string code = spu % 1000 == 0 ? std::string("6900000000000") : barcodeOf(sku);
        out += (k ? "," : "") + std::string(R"({"skuId":"SKU)") + std::to_string(sku) + R"(-00","spuId":)" + quoted(spuId)
             + R"(,"skuName":"规格 Size )" + std::to_string(k) + R"(","salePrice":)" + std::to_string(1200 + k * 100)
             + R"(,"vipPrice":1100,"isDefault":")" + (k ? "0" : "1") + R"(","status":"1","latestStockNum":25,)"
             + R"("skuBarcode":)" + quoted(code) + R"(,"marketingTags":["新品"],"skuPropertyList":[{"isDefault":"1","propId":"P1","propValue":"大"}]})";
    }
    out += R"(],"spuPropertyList":[{"propId":"P1","propName":"规格","propType":"1","sortNum":1,"spuId":)" + quoted(spuId)
         + R"(,"spuPropertyValueList":[)";
    for (int k = 0; k < 4; ++k)
        out += (k ? "," : "") + std::string(R"({"propId":"P1","propValue":"V)") + std::to_string(k)
             + R"(","propPrice":0,"isDefault":")" + (k ? "0" : "1") + R"(","valueId":"V)" + std::to_string(k) + R"("})";
    out += R"(]}],"spuMethodList":[{"methodGroupId":"MG1","methodGroupName":"辣度","selectType":"1","isRequired":"0",)"
           R"("methodLists":[{"methodId":"m1","methodName":"微辣","methodPrice":"0"},{"methodId":"m2","methodName":"特辣","methodPrice":"100"}]}],)"
           R"("spuAttachList":[{"attachGroupId":"AG1","attachGroupName":"加料","isRequired":"0","attachVos":[)"
           R"({"skuId":"A1","skuName":"珍珠","salePrice":200,"isDefault":"0"},{"skuId":"A2","skuName":"椰果","salePrice":200,"isDefault":"0"}]}]})";
}

const std::string &catalogueReply(int skuCount)
{
    static std::map<int, std::string> replies;
    std::string &out = replies[skuCount];
    if (out.empty()) {
        out = R"({"retCode":"00","retMsg":"成功","data":[)";
        for (int spu = 0; spu < skuCount / 4; ++spu) {
            if (spu)
                out += ',';
            appendGoods(out, spu);
        }
        out += "]}";
    }
    return out;
}

// The goods list reply of the data sync: the selling groups with their goods' tiles.
QByteArray makeListReply(int skuCount)
{
    QByteArray out;
    {
        const int goods = skuCount / 4;
        std::string text = R"({"retCode":"00","retMsg":"成功","total":)" + std::to_string(goods) + R"(,"rows":[)";
        for (int g = 0; g < catalogueGroupCount; ++g) {
            text += (g ? "," : "") + std::string(R"({"groupId":")") + groupIdOf(g) + R"(","groupName":"分组 )"
                  + std::to_string(g) + R"(","groupType":"1","merchId":"M1-00","sortNum":)" + std::to_string(g)
                  + R"(,"status":"1","spuList":[)";
            bool first = true;
            for (int spu = g; spu < goods; spu += catalogueGroupCount) {
                text += (first ? "" : ",") + std::string(R"({"spuId":)") + quoted(spuIdOf(spu))
                      + R"(,"spuName":"商品 Goods )" + std::to_string(spu) + R"(","languageSpuName":"Goods )"
                      + std::to_string(spu) + R"(","spuPinyinCode":"SP)" + std::to_string(spu) + R"(","groupId":")"
                      + groupIdOf(spu) + R"(","spuDefSalePrice":1200,"spuDefSkuId":"SKU)" + std::to_string(spu * 4)
                      + R"(-00","latestStockNum":25,"status":"1","spuType":"0","unitName":"份","sortNum":)"
                      + std::to_string(spu) + R"(,"spuImage":"https://img.example/goods/)" + std::to_string(spu)
                      + R"(.png","marketingTags":["新品"]})";
                first = false;
            }
            text += "]}";
        }
        text += "]}";
        out = QByteArray::fromStdString(text);
    }
    return out;
}

const QByteArray &listReply(int skuCount)
{
    static std::map<int, QByteArray> replies;
    QByteArray &out = replies[skuCount];
    if (out.isEmpty())
        out = makeListReply(skuCount);
    return out;
}

// The detail reply of one goods.
QByteArray makeDetailReply(int spu)
{
    std::string text = R"({"retCode":"00","retMsg":"成功","detail":)";
    appendGoods(text, spu);
    text += "}";
    return QByteArray::fromStdString(text);
}

// One detail reply per goods, as the data sync asks for them.
const std::vector<QByteArray> &detailReplies(int skuCount)
{
    static std::map<int, std::vector<QByteArray>> replies;
    std::vector<QByteArray> &out = replies[skuCount];
    if (out.empty()) {
        out.reserve(std::size_t(skuCount / 4));
        for (int spu = 0; spu < skuCount / 4; ++spu)
            out.push_back(makeDetailReply(spu));
    }
    return out;
}

// One detail reply read and cached as a goods push does it; false when it does not read.
bool readAndCacheDetail(const QByteArray &text)
{
    auto reply = ApiClientManager::readRecordReply<GoodsSpuEntity>(text);
    if (!reply || reply->retCode != ReplyCode::success || !reply->data || !reply->data->detail
        || !reply->data->detail->spuId)
        return false;
    const QString spuId = *reply->data->detail->spuId;
    CacheService::instance().addGoodsDetailByMap(spuId, std::move(*reply->data->detail));
    return true;
}

// The goods of an SPU id of the catalogue ("SPU12-0": 12); -1 for any other text.
int goodsOfSpuId(const QString &spuId)
{
    if (!spuId.startsWith(QLatin1String("SPU")) || !spuId.endsWith(QLatin1String("-0")))
        return -1;
    bool ok = false;
    const int spu = QStringView(spuId).sliced(3, spuId.size() - 5).toInt(&ok);
    return ok ? spu : -1;
}

// The merchant server as the data sync meets it, answering at once: each reply's text is read as
// the request pipeline reads a record reply. The texts are made beforehand (the timed road), or
// each when it is asked for and gone once read, as a reply of the network is (the footprint).
class CatalogueServer final : public GoodsApi {
public:
    CatalogueServer(int skuCount, bool madeWhenAsked)
        : _skuCount(skuCount)
        , _madeWhenAsked(madeWhenAsked)
    {
    }

    QCoro::Task<std::optional<ListGoodsSpu>> getListGoodsSpuNet(Text) override
    {
        if (_madeWhenAsked)
            co_return payloadOf<ListGoodsSpu>(makeListReply(_skuCount));
        co_return payloadOf<ListGoodsSpu>(listReply(_skuCount));
    }
    QCoro::Task<std::optional<GoodsSpuEntity>> queryGoodsSpuNet(Text spuId) override
    {
        const int spu = goodsOfSpuId(spuId.value_or(QString()));
        if (spu < 0 || spu >= _skuCount / 4)
            co_return std::nullopt;
        if (_madeWhenAsked)
            co_return payloadOf<GoodsSpuEntity>(makeDetailReply(spu));
        co_return payloadOf<GoodsSpuEntity>(detailReplies(_skuCount)[std::size_t(spu)]);
    }

private:
    template <class Payload>
    static std::optional<Payload> payloadOf(const QByteArray &text)
    {
        auto reply = ApiClientManager::readRecordReply<Payload>(text);
        if (!reply || reply->retCode != ReplyCode::success || !reply->data)
            return std::nullopt;
        return std::move(*reply->data);
    }

    int _skuCount;
    bool _madeWhenAsked;
};

// The data sync's road as the program takes it: the data-sync dialog's controller loads the
// catalogue from the server (groups, then every detail in its batches, each read and cached) and
// makes the barcode and search indexes ready, until its bar is full; the pause after which the
// dialog closes is not the sync's. The SKUs cached, -1 when the catalogue did not come whole or
// the look-ups are not ready.
qsizetype syncRoad(int skuCount, bool madeWhenAsked = false)
{
    CatalogueServer server(skuCount, madeWhenAsked);
    GoodsApi::install(&server);
    const auto uninstall = qScopeGuard([] { GoodsApi::install(nullptr); });
    // The bar moves once as the groups are in, once a batch, and once more when the look-ups are ready.
    const int goods = skuCount / 4;
    const int batches = (goods + ProgressDialogLogic::batchSize(goods) - 1) / ProgressDialogLogic::batchSize(goods);
    {
        ProgressDialogLogic logic;
        int moves = 0;
        bool full = false;
        QObject::connect(&logic, &ProgressDialogLogic::progressChanged, &logic,
                         [&] { full = ++moves == batches + 2 && logic.progress() >= 1; });
        logic.syncInfo();
        while (!full && moves <= batches + 2)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (!full)
            return -1;
    }
    CacheService &cache = CacheService::instance();
    return cache.lookupsPrepared() ? cache.skuCount() : -1;
}

// A figure of this process's memory in /proc/self/status ("VmHWM:", "VmRSS:") in MB.
double statusMegabytes(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return std::numeric_limits<double>::quiet_NaN();
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return std::numeric_limits<double>::quiet_NaN();
}

// The high-water mark of this process's memory: VmHWM, which starts afresh with the program (the
// rusage figure keeps the parent's mark across fork and exec).
double peakMegabytes() { return statusMegabytes("VmHWM:"); }

// The data sync's road with each reply's text made when it comes and gone once it is read, as a
// reply of the network is, both indexes made at its end. The growth of the footprint's high-water
// mark over the sync, in MB; NaN on a failure.
double syncRoadGrowthMegabytes(int skuCount)
{
    const double before = statusMegabytes("VmRSS:");
    if (syncRoad(skuCount, true) != skuCount)
        return std::numeric_limits<double>::quiet_NaN();
    return peakMegabytes() - before;
}

// The high-water mark of a run of this program that only generates the reply and reads it once
// ("read": decoded, read and cached; "text": read from the text and cached; "plain": a plain nlohmann
// parse).
double peakOfOwnRun(const char *what, qint64 skuCount)
{
    QProcess run;
    run.start(QCoreApplication::applicationFilePath(),
              benchProgramArguments() << QStringLiteral("--peak-of=%1:%2").arg(QLatin1String(what)).arg(skuCount));
    if (!run.waitForFinished(120000) || run.exitCode() != 0)
        return std::numeric_limits<double>::quiet_NaN();
    return run.readAllStandardOutput().trimmed().toDouble();
}

// A figure printed by a run of this program of its own ("--peak-of=..." or "--cold-of=...").
double figureOfOwnRun(const QString &flag)
{
    QProcess run;
    run.start(QCoreApplication::applicationFilePath(), benchProgramArguments() << flag);
    if (!run.waitForFinished(300000) || run.exitCode() != 0)
        return std::numeric_limits<double>::quiet_NaN();
    return run.readAllStandardOutput().trimmed().toDouble();
}

// The milliseconds of the first pass in a fresh process, as at login: "road" (the data sync's road
// read and cached) or "plain" (the plain parse of the same texts). The texts are made first.
double coldOfOwnRun(const char *what, qint64 skuCount)
{
    return figureOfOwnRun(QStringLiteral("--cold-of=%1:%2").arg(QLatin1String(what)).arg(skuCount));
}

// The reply read as the program reads it and every detail put into the goods cache; -1 when a
// detail does not read (the reason is logged).
qsizetype readAndCache(const std::string &text)
{
    CacheService &cache = CacheService::instance();
    cache.clear();
    const entity::Json reply = JsonGuard::parse(text);
    const entity::Json &list = reply.at("data");
    for (const entity::Json &item : list) {
        auto detail = GoodsSpuEntityDetail::fromJson(item);
        if (!detail || !detail->spuId)
            return -1;
        const QString spuId = *detail->spuId;
        cache.addGoodsDetailByMap(spuId, std::move(*detail));
    }
    return cache.skuCount();
}

// The same read as the pipeline reads a large record reply, from its text: each detail is moved
// into the cache.
qsizetype readAndCacheFromText(const std::string &text)
{
    CacheService &cache = CacheService::instance();
    cache.clear();
    auto reply = entity::BaseResult<CatalogueReply>::retFromText(text);
    if (!reply || reply->retCode != QStringLiteral("00") || !reply->data || !reply->data->data)
        return -1;
    for (GoodsSpuEntityDetail &detail : *reply->data->data) {
        if (!detail.spuId)
            return -1;
        const QString spuId = *detail.spuId;
        cache.addGoodsDetailByMap(spuId, std::move(detail));
    }
    return cache.skuCount();
}

qsizetype readAndCacheBy(bool fromText, const std::string &text)
{
    return fromText ? readAndCacheFromText(text) : readAndCache(text);
}

void readAndCacheCase(benchmark::State &state, bool fromText)
{
    const std::string &text = catalogueReply(int(state.range(0)));
    for (auto _ : state) {
        const qsizetype skus = readAndCacheBy(fromText, text);
        if (skus != state.range(0)) {
            state.SkipWithError("the catalogue was not read whole");
            return;
        }
    }
    CacheService::instance().clear();
    state.counters["MB"] = double(text.size()) / 1e6;
    state.counters["peak_MB"] = peakOfOwnRun(fromText ? "text" : "read", state.range(0));
}

void BM_ReadAndCacheCatalogue(benchmark::State &state) { readAndCacheCase(state, false); }
BENCHMARK(BM_ReadAndCacheCatalogue)->Arg(benchSize(20000, 400))->Arg(benchSize(100000, 2000))->Unit(benchmark::kMillisecond)->MinTime(benchMinTime(2.0));

void BM_ReadAndCacheCatalogueFromText(benchmark::State &state) { readAndCacheCase(state, true); }
BENCHMARK(BM_ReadAndCacheCatalogueFromText)->Arg(benchSize(20000, 400))->Arg(benchSize(100000, 2000))->Unit(benchmark::kMillisecond)->MinTime(benchMinTime(2.0));

void BM_PlainNlohmannParse(benchmark::State &state)
{
    const std::string &text = catalogueReply(int(state.range(0)));
    for (auto _ : state) {
        nlohmann::json plain = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(plain);
    }
    state.counters["peak_MB"] = peakOfOwnRun("plain", state.range(0));
}
BENCHMARK(BM_PlainNlohmannParse)->Arg(benchSize(20000, 400))->Arg(benchSize(100000, 2000))->Unit(benchmark::kMillisecond)->MinTime(benchMinTime(2.0));

void BM_SyncRoadReadAndCache(benchmark::State &state)
{
    const int skus = int(state.range(0));
    listReply(skus);
    detailReplies(skus);
    for (auto _ : state) {
        // The catalogue of the iteration before leaves untimed: the road is the read, the fill and
        // the look-ups made ready.
        state.PauseTiming();
        CacheService::instance().clear();
        state.ResumeTiming();
        if (syncRoad(skus) != skus) {
            state.SkipWithError("the catalogue was not read whole, or its look-ups were not made");
            return;
        }
    }
    CacheService::instance().clear();
    state.counters["replies"] = double(detailReplies(skus).size() + 1);
    if (skus == 100000)
        state.counters["sync_growth_MB"] = peakOfOwnRun("sync", skus);
}
BENCHMARK(BM_SyncRoadReadAndCache)->Arg(benchSize(20000, 400))->Arg(benchSize(100000, 2000))->Unit(benchmark::kMillisecond)->MinTime(benchMinTime(2.0));

void plainParseRoad(const QByteArray &list, const std::vector<QByteArray> &details);

void BM_SyncRoadPlainParse(benchmark::State &state)
{
    const int skus = int(state.range(0));
    const QByteArray &list = listReply(skus);
    const std::vector<QByteArray> &details = detailReplies(skus);
    for (auto _ : state)
        plainParseRoad(list, details);
}

// The plain parse of the sync's texts, the anchor of the road.
void plainParseRoad(const QByteArray &list, const std::vector<QByteArray> &details)
{
    nlohmann::json plain = nlohmann::json::parse(list.begin(), list.end());
    benchmark::DoNotOptimize(plain);
    for (const QByteArray &text : details) {
        nlohmann::json detail = nlohmann::json::parse(text.begin(), text.end());
        benchmark::DoNotOptimize(detail);
    }
}
BENCHMARK(BM_SyncRoadPlainParse)->Arg(benchSize(20000, 400))->Arg(benchSize(100000, 2000))->Unit(benchmark::kMillisecond)->MinTime(benchMinTime(2.0));

// The load average over the last minute (/proc/loadavg); NaN when it cannot be read.
double catalogueRunLoad()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    if (!load.open(QIODevice::ReadOnly))
        return std::numeric_limits<double>::quiet_NaN();
    bool ok = false;
    const double value = load.readAll().split(' ').value(0).toDouble(&ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

// The cores this process may run on, and the machine's.
int catalogueRunCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof(set), &set) == 0 ? CPU_COUNT(&set) : -1;
}
int catalogueMachineCores() { return int(sysconf(_SC_NPROCESSORS_ONLN)); }

double medianOfPasses(std::vector<double> values)
{
    if (values.empty())
        return std::numeric_limits<double>::quiet_NaN();
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The first pass of the road in a fresh process, as at login, against the plain parse's first pass:
// processes of the one and the other taking turns (five of each; one in short mode), their medians
// compared.
void BM_SyncRoadFirstPass(benchmark::State &state)
{
    const qint64 skus = state.range(0);
    const int passes = int(benchRepetitions(5));
    std::vector<double> road;
    std::vector<double> plain;
    state.counters["load_1min"] = catalogueRunLoad();
    for (auto _ : state) {
        for (int pass = 0; pass < passes; ++pass) {
            road.push_back(coldOfOwnRun("road", skus));
            plain.push_back(coldOfOwnRun("plain", skus));
            if (std::isnan(road.back()) || std::isnan(plain.back())) {
                state.SkipWithError("a first pass did not run through");
                return;
            }
        }
    }
    state.counters["road_ms"] = medianOfPasses(road);
    state.counters["plain_ms"] = medianOfPasses(plain);
    state.counters["ratio"] = medianOfPasses(road) / medianOfPasses(plain);
    state.counters["cores"] = catalogueRunCores();
    state.SetLabel(std::to_string(passes) + " processes each, interleaved; cores " + std::to_string(catalogueRunCores())
                   + " of " + std::to_string(catalogueMachineCores()));
}
// Its own five processes each are its repetitions: a repetition of the case would run five more.
BENCHMARK(BM_SyncRoadFirstPass)->Arg(benchSize(20000, 400))->Arg(benchSize(100000, 2000))->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

// The 100k catalogue as the data sync leaves it, and codes to scan: random SKUs' codes across the
// whole catalogue, one in eight unknown, the shared code now and then.
struct ScannedCatalogue {
    std::vector<QString> codes;
    bool ready = false;

    ScannedCatalogue()
    {
        const int skus = int(benchSize(100000, 2000));
        if (syncRoad(skus) != skus)
            return;
        std::mt19937 random(20240501);
        std::uniform_int_distribution<int> sku(0, skus - 1);
        for (int i = 0; i < 8192; ++i) {
            const int kind = i % 64;
            codes.push_back(kind == 7 ? QStringLiteral("6900000000000")
                            : i % 8 == 3 ? QStringLiteral("6%1").arg(sku(random) + 500000000)
                                         : QString::fromStdString(barcodeOf(sku(random))));
        }
        ready = true;
    }
};

void BM_BarcodeLookUp(benchmark::State &state)
{
    ScannedCatalogue catalogue;
    if (!catalogue.ready) {
        state.SkipWithError("the catalogue was not read whole");
        return;
    }
    CacheService &cache = CacheService::instance();
    (void)cache.getSkuByBarcode(catalogue.codes[0]); // the codes of the sync are taken in by the first scan
    std::size_t i = 0;
    for (auto _ : state) {
        const QString &code = catalogue.codes[i++ % catalogue.codes.size()];
        benchmark::DoNotOptimize(cache.getSkuByBarcode(code));
        benchmark::DoNotOptimize(cache.getSpuIdBySkuBarcode(code));
    }
    state.SetLabel("100k SKUs, random codes, a pair of look-ups per iteration");
    cache.clear();
}
BENCHMARK(BM_BarcodeLookUp)->Unit(benchmark::kMicrosecond);

void BM_GoodsPushThenScan(benchmark::State &state)
{
    ScannedCatalogue catalogue;
    if (!catalogue.ready) {
        state.SkipWithError("the catalogue was not read whole");
        return;
    }
    CacheService &cache = CacheService::instance();
    const std::vector<QByteArray> &details = detailReplies(int(benchSize(100000, 2000)));
    (void)cache.getSkuByBarcode(catalogue.codes[0]);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> goods(0, int(details.size()) - 1);
    std::size_t i = 0;
    for (auto _ : state) {
        const int spu = goods(random);
        cache.deleteGoodsDetail(QString::fromStdString(spuIdOf(spu)));
        if (!readAndCacheDetail(details[std::size_t(spu)])) {
            state.SkipWithError("the detail did not read");
            return;
        }
        benchmark::DoNotOptimize(cache.getSkuByBarcode(catalogue.codes[i++ % catalogue.codes.size()]));
    }
    if (cache.skuCount() != benchSize(100000, 2000))
        state.SkipWithError("the catalogue lost SKUs");
    state.SetLabel("100k SKUs: detail dropped, read and cached again, then a scan");
    cache.clear();
}
BENCHMARK(BM_GoodsPushThenScan)->Unit(benchmark::kMicrosecond);

using namespace PrintJobBuilder;

const QString invoiceUrl = QStringLiteral("https://invoice.example/q/202405010042?sign=ab12cd34");

PrintContent fortyLineReceipt(bool withQr = true)
{
    QList<QList<ContentList>> rows;
    rows.append({styled(text(QStringLiteral("Ombrix 超市 Supermarket")), "2", "1", true)});
    rows.append({divided(text(QStringLiteral("订单号"), QStringLiteral("202405010042")))});
    while (rows.size() < 38)
        rows.append(goodsRow(QStringLiteral("农夫山泉 550ml"), QStringLiteral("x2"), QStringLiteral("4.00")));
    rows.append({text(QStringLiteral("合计 Total"), QStringLiteral("￥144.00"))});
    if (withQr)
        rows.append({element(QStringLiteral("electronicInvoiceUrl"), QString(), invoiceUrl)});
    return job(rows);
}

void BM_ReceiptWithInvoiceQr(benchmark::State &state)
{
    const PrintContent ticket = fortyLineReceipt();
    for (auto _ : state) {
        auto bytes = PrinterUtils::instance().generatorEscPosNow(ticket, QStringLiteral("2"), QStringLiteral("0"),
                                                                  QStringLiteral("1"));
        benchmark::DoNotOptimize(bytes);
    }
    state.SetLabel("40 lines, 80 mm, invoice QR");
}
BENCHMARK(BM_ReceiptWithInvoiceQr)->Unit(benchmark::kMicrosecond);

// The QR picture as it was drawn before: 32-bit pixels on a white fill, the module of each pixel
// found by two divisions.
QImage perPixelQrPicture(const QString &text, int px)
{
    const QByteArray utf8 = text.toUtf8();
    QRcode *code = QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_L);
    const int modules = code->width;
    QImage img(px, px, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 0; y < px; ++y) {
        const int my = y * modules / px;
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < px; ++x) {
            const int mx = x * modules / px;
            if (code->data[my * modules + mx] & 1)
                line[x] = qRgb(0, 0, 0);
        }
    }
    QRcode_free(code);
    return img;
}

// The bit image as it was drawn before: a pixel read and a list entry per dot, packed afterwards.
QByteArray perPixelImage(const QImage &picture)
{
    const QImage src = picture.convertToFormat(QImage::Format_RGB32);
    const int rotatedWidth = src.height();
    const int rotatedHeight = src.width();
    const int widened = rotatedWidth + 24 - (rotatedWidth % 24);
    QByteArray out;
    for (int sliceX = 0; sliceX < widened; sliceX += 24) {
        QList<int> values;
        values.reserve(24 * rotatedHeight);
        for (int y = 0; y < rotatedHeight; ++y)
            for (int x = sliceX; x < sliceX + 24; ++x) {
                if (x >= rotatedWidth) {
                    values.append(0);
                    continue;
                }
                const QRgb p = src.pixel(y, x);
                values.append(qGray(255 - qRed(p), 255 - qGreen(p), 255 - qBlue(p)));
            }
        for (qsizetype i = 0; i < values.size(); i += 8) {
            int b = 0;
            for (int j = 0; j < 8; ++j)
                b = (b << 1) | (i + j < values.size() && values.at(i + j) > 127 ? 1 : 0);
            out.append(char(b));
        }
    }
    return out;
}

void BM_ReceiptWithInvoiceQrPerPixel(benchmark::State &state)
{
    // The receipt's text lines as today plus the QR code drawn the old way: the same work as the
    // receipt before the bit image was packed from scan lines.
    const PrintContent textOnly = fortyLineReceipt(false);
    for (auto _ : state) {
        auto bytes = PrinterUtils::instance().generatorEscPosNow(textOnly, QStringLiteral("2"), QStringLiteral("0"),
                                                                  QStringLiteral("1"));
        benchmark::DoNotOptimize(bytes);
        benchmark::DoNotOptimize(perPixelImage(perPixelQrPicture(invoiceUrl, 220)));
    }
    state.SetLabel("40 lines, 80 mm, invoice QR drawn per pixel");
}
BENCHMARK(BM_ReceiptWithInvoiceQrPerPixel)->Unit(benchmark::kMicrosecond);

// "--peak-of=read:N" / "text:N" / "plain:N": one read of the N-SKU reply, then the high-water mark in MB.
int peakOf(std::string_view what)
{
    const size_t colon = what.find(':');
    const int skus = std::stoi(std::string(what.substr(colon + 1)));
    const std::string_view how = what.substr(0, colon);
    if (how == "sync") {
        std::printf("%.1f\n", syncRoadGrowthMegabytes(skus));
        return 0;
    }
    const std::string &text = catalogueReply(skus);
    if (how == "read" || how == "text") {
        if (readAndCacheBy(how == "text", text) != skus)
            return 1;
    } else {
        nlohmann::json plain = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(plain);
    }
    std::printf("%.1f\n", peakMegabytes());
    return 0;
}

// "--cold-of=road:N" / "plain:N": the texts of the N-SKU sync made, then one pass timed, in ms.
int coldOf(std::string_view what)
{
    const size_t colon = what.find(':');
    const int skus = std::stoi(std::string(what.substr(colon + 1)));
    const QByteArray &list = listReply(skus);
    const std::vector<QByteArray> &details = detailReplies(skus);
    const bool road = what.substr(0, colon) == "road";
    const auto start = std::chrono::steady_clock::now();
    if (road) {
        if (syncRoad(skus) != skus)
            return 1;
    } else {
        plainParseRoad(list, details);
    }
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("%.3f\n", took.count());
    return 0;
}

double ratio(const BenchFigures &f, const std::string &a, const std::string &b) { return f.seconds(a) / f.seconds(b); }

} // namespace

CASHIER_BENCH_PROGRAM_MAIN(argc, argv)
{
    TempHomeApplication app(argc, argv);
    constexpr std::string_view peakFlag = "--peak-of=";
    if (argc == 2 && std::string_view(argv[1]).starts_with(peakFlag))
        return peakOf(std::string_view(argv[1]).substr(peakFlag.size()));
    constexpr std::string_view coldFlag = "--cold-of=";
    if (argc == 2 && std::string_view(argv[1]).starts_with(coldFlag))
        return coldOf(std::string_view(argv[1]).substr(coldFlag.size()));

    std::vector<BenchTarget> targets;
    for (const std::string skus : {"20000", "100000"}) {
        const std::string k = skus == "20000" ? "20k" : "100k";
        targets.push_back({"data sync road (list + details + look-ups ready) " + k + " SKUs / plain parse", "x",
                           [=](const BenchFigures &f) {
                               return ratio(f, "BM_SyncRoadReadAndCache/" + skus, "BM_SyncRoadPlainParse/" + skus);
                           },
                           0.35});
        targets.push_back({"data sync road, first pass of a process (as at login) " + k + " SKUs / plain parse's", "x",
                           [=](const BenchFigures &f) {
                               return f.counter("BM_SyncRoadFirstPass/" + skus, "ratio");
                           },
                           0.35});
    }
    // One reply held at a time, as the running program holds them; both indexes made.
    targets.push_back(caseCounterTarget("footprint growth over the data sync's road at 100k SKUs",
                                        "BM_SyncRoadReadAndCache/100000", "sync_growth_MB", "MB", 180));
    // The bulk shape: the decoded road is printed above for comparison only.
    const std::string name = "BM_ReadAndCacheCatalogueFromText";
    for (const std::string skus : {"20000", "100000"}) {
        const std::string k = skus == "20000" ? "20k" : "100k";
        targets.push_back({"one reply, read (pipeline, from text) + cache " + k + " SKUs / plain parse", "x",
                           [=](const BenchFigures &f) { return ratio(f, name + "/" + skus, "BM_PlainNlohmannParse/" + skus); },
                           0.5});
        targets.push_back({"peak memory, one reply read (pipeline, from text) + cache " + k + " SKUs", "MB",
                           [=](const BenchFigures &f) { return f.counter(name + "/" + skus, "peak_MB"); },
                           skus == "20000" ? 100.0 : 300.0});
    }
    const std::vector<BenchTarget> others = {
        {"barcode look-up at 100k SKUs, random codes", "us",
         [](const BenchFigures &f) { return f.seconds("BM_BarcodeLookUp") / 2 * 1e6; }, 5},
        {"goods push at 100k SKUs until the next scan answers", "us",
         [](const BenchFigures &f) { return f.seconds("BM_GoodsPushThenScan") * 1e6; }, 1000},
        {"40-line receipt with invoice QR / the same drawn per pixel (3x faster)", "x",
         [](const BenchFigures &f) { return ratio(f, "BM_ReceiptWithInvoiceQr", "BM_ReceiptWithInvoiceQrPerPixel"); }, 1.0 / 3},
    };
    targets.insert(targets.end(), others.begin(), others.end());
    std::printf("machine: %d of %d cores usable, load average %.2f as the run began\n", catalogueRunCores(), catalogueMachineCores(),
                catalogueRunLoad());
    const int status = runBenchmarksWithTargets(argc, argv, targets);
    std::printf("machine: load average %.2f as the run ended\n", catalogueRunLoad());
    return status;
}
