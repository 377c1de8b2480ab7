// The title bar's goods search over a supermarket catalogue: 20,000 and 100,000 SKUs (5,000 and
// 25,000 goods of 4 SKUs each; Chinese names with a number, names in the interface language, pinyin
// codes, full for half the goods and initials for the other half, and barcodes). Each iteration
// is one keystroke: the search that runs for the text typed so far, the prefixes of a text in
// turn (SearchStateNotifier::updateSpuList, the goods then shown through the result model).
// - BM_SearchTypedName / Pinyin / Initials: a goods name, its full pinyin, its initials.
// - BM_SearchBarcode: whole barcodes of random SKUs.
// - BM_SearchAfterGoodsChange: a goods record replaced in the cache (a push), then a keystroke.
// - BM_SearchEveryGoods: keys whose matches are every goods.
// - BM_FirstScanAndSearchAfterSync: the first scan and keystroke after the data sync's road.
// Each key reads the cards of one screen of result rows (24), as a shown result panel does.
// Targets: at most 2 ms a keystroke at 100k SKUs, each case (the figures are microseconds a key);
// 1 ms a key matching every goods, and 1 ms the worst key of each typed text; 2 ms the first scan and the first search after a 100k sync,
// whose longest stretch without a frame stays within 16 ms.
#include "bench_targets.h"
#include "module/product_search/search_state_notifier.h"
#include "pub/service/cache_service.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <random>

namespace {

constexpr int skusPerGoods = 4;

QString searchBarcodeOf(int spu, int sku) { return QStringLiteral("69%1%2").arg(spu, 9, 10, QLatin1Char('0')).arg(sku); }

const QStringList dishes{QStringLiteral("牛肉面"), QStringLiteral("鸡蛋饭"), QStringLiteral("奶茶"), QStringLiteral("饺子"),
                         QStringLiteral("矿泉水"), QStringLiteral("薯片"), QStringLiteral("酸奶"), QStringLiteral("面包")};
const QStringList pinyin{QStringLiteral("niuroumian"), QStringLiteral("jidanfan"), QStringLiteral("naicha"),
                         QStringLiteral("jiaozi"), QStringLiteral("kuangquanshui"), QStringLiteral("shupian"),
                         QStringLiteral("suannai"), QStringLiteral("mianbao")};
const QStringList initials{QStringLiteral("NRM"), QStringLiteral("JDF"), QStringLiteral("NC"), QStringLiteral("JZ"),
                           QStringLiteral("KQS"), QStringLiteral("SP"), QStringLiteral("SN"), QStringLiteral("MB")};

SpuList goodsRecord(int p)
{
    SpuList spu;
    spu.spuId = QStringLiteral("SPU%1-0").arg(p);
    spu.spuName = dishes.at(p % 8) + QString::number(p);
    spu.languageSpuName = QStringLiteral("Goods number %1").arg(p);
    spu.spuPinyinCode = (p % 2 ? initials.at(p % 8) : pinyin.at(p % 8)) + QString::number(p);
    spu.spuDefSalePrice = 1200;
    return spu;
}

// The size of the catalogue in the cache (0: another one).
int filled = 0;

GoodsSpuEntityDetail detailRecord(const SpuList &spu, int p)
{
    GoodsSpuEntityDetail detail;
    detail.spuId = spu.spuId;
    QList<goods_spu::SkuList> skus;
    for (int k = 0; k < skusPerGoods; ++k) {
        goods_spu::SkuList sku;
        sku.skuId = QStringLiteral("SKU%1-%2").arg(p).arg(k);
        sku.spuId = spu.spuId;
        sku.skuBarcode = searchBarcodeOf(p, k);
        skus << sku;
    }
    detail.skuList = skus;
    return detail;
}

// The catalogue of `skuCount` SKUs in the cache, filled once per size.
void fillCatalogue(int skuCount)
{
    if (filled == skuCount)
        return;
    filled = skuCount;
    CacheService &cache = CacheService::instance();
    cache.clear();
    QList<SpuList> spus;
    for (int p = 0; p < skuCount / skusPerGoods; ++p) {
        const SpuList spu = goodsRecord(p);
        spus << spu;
        cache.addGoodsDetailByMap(*spu.spuId, detailRecord(spu, p));
    }
    cache.setCacheTabInfo(QList{GoodsSpuTotal(QStringLiteral("G"), QStringLiteral("All"), spus, QStringLiteral("1"))});
}

// The rows of one screen of a result panel.
constexpr int screenRows = 24;

// One keystroke as the title bar's search takes it: the search for the text, then the cards of the
// rows a shown result panel reads.
void keystroke(SearchStateNotifier &search, const QString &text)
{
    search.updateSpuList(text);
    const QAbstractItemModel &rows = *search.resultModel();
    const int card = rows.roleNames().key("modelData");
    const int shown = std::min(rows.rowCount(), screenRows);
    for (int row = 0; row < shown; ++row)
        benchmark::DoNotOptimize(rows.data(rows.index(row, 0), card));
}

// The median of some figures (sorts them).
double medianOf(std::vector<double> &figures)
{
    std::sort(figures.begin(), figures.end());
    return figures[figures.size() / 2];
}

// Keystrokes: the prefixes of `typed`, one per iteration, in turn. Each key is timed alone: the
// counters give the median key, the worst key (the prefix whose median is the highest: a thread
// put aside by a busy machine lengthens one key, not a prefix's every turn) and the single
// slowest keystroke.
void typeKeyByKey(benchmark::State &state, const QString &typed)
{
    fillCatalogue(int(state.range(0)));
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    qsizetype key = 0;
    qsizetype matched = 0;
    std::vector<std::vector<double>> byPrefix(std::size_t(typed.size()));
    for (auto _ : state) {
        const qsizetype prefix = key % typed.size();
        const auto start = std::chrono::steady_clock::now();
        keystroke(search, typed.left(prefix + 1));
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        byPrefix[std::size_t(prefix)].push_back(took.count() * 1e6);
        matched += search.count();
        ++key;
    }
    if (matched == 0)
        state.SkipWithError("nothing matched");
    state.counters["matches_per_key"] = double(matched) / double(std::max<qsizetype>(key, 1));
    std::vector<double> all;
    double worst = 0;
    for (std::vector<double> &times : byPrefix) {
        if (times.empty())
            continue;
        all.insert(all.end(), times.begin(), times.end());
        worst = std::max(worst, medianOf(times));
    }
    if (!all.empty()) {
        state.counters["median_key_us"] = medianOf(all);
        state.counters["worst_key_us"] = worst;
        state.counters["slowest_keystroke_us"] = all.back();
    }
    search.clear();
}

void BM_SearchTypedName(benchmark::State &state) { typeKeyByKey(state, QStringLiteral("牛肉面1234")); }
void BM_SearchTypedPinyin(benchmark::State &state) { typeKeyByKey(state, QStringLiteral("niuroumian1234")); }
void BM_SearchTypedInitials(benchmark::State &state) { typeKeyByKey(state, QStringLiteral("nrm1233")); }
BENCHMARK(BM_SearchTypedName)->Arg(benchSize(20000, 400))->Arg(benchSize(100000, 2000))->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchTypedPinyin)->Arg(benchSize(20000, 400))->Arg(benchSize(100000, 2000))->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchTypedInitials)->Arg(benchSize(20000, 400))->Arg(benchSize(100000, 2000))->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SearchBarcode(benchmark::State &state)
{
    const int skus = int(state.range(0));
    fillCatalogue(skus);
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    std::mt19937 random(11);
    std::uniform_int_distribution<int> goods(0, skus / skusPerGoods - 1);
    qsizetype matched = 0;
    for (auto _ : state) {
        keystroke(search, searchBarcodeOf(goods(random), 2));
        matched += search.count();
    }
    if (matched == 0)
        state.SkipWithError("nothing matched");
    search.clear();
}
BENCHMARK(BM_SearchBarcode)->Arg(benchSize(20000, 400))->Arg(benchSize(100000, 2000))->Unit(benchmark::kMicrosecond);

// Keys that match every goods (each goods' name in the interface language starts so): the whole
// result list is rebuilt at each key.
void BM_SearchEveryGoods(benchmark::State &state) { typeKeyByKey(state, QStringLiteral("Goods number")); }
BENCHMARK(BM_SearchEveryGoods)->Arg(benchSize(20000, 400))->Arg(benchSize(100000, 2000))->UseManualTime()->Unit(benchmark::kMicrosecond);

// The data sync's road at 100k SKUs as the sync dialog takes it (the goods list, then the details
// in batches of 20 replies with a slice of the look-ups' work after each batch, then the slices
// left, a turn of the event loop each), and then the cashier's first scan and first keystroke;
// beside it the same sync without the slices.
// The iteration's time is the first scan and the first search; the counters give each, the longest
// slice of the look-ups' work (and the longest CPU time of one), the longest stretch of the
// details phase without a turn of the event loop (a frame of the dialog: a batch of replies read
// and a slice) and the list reply's read.
constexpr qint64 syncSliceUs = 4000; // the sync dialog's slice
constexpr int syncBatch = 20;        // replies the sync dialog has in flight at once

// The CPU time of the calling thread so far, in milliseconds: a slice far longer than its CPU time
// waited for the processor (a busy machine), not for its own work.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

void BM_FirstScanAndSearchAfterSync(benchmark::State &state)
{
    const int skus = int(state.range(0));
    // 0: the sync leaves every index to the first look-up (the anchor of the case).
    const bool sliced = state.range(1) != 0;
    const int goodsCount = skus / skusPerGoods;
    std::mt19937 random(17);
    std::uniform_int_distribution<int> goods(0, goodsCount - 1);
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    double scanSum = 0;
    double searchSum = 0;
    double longestStretch = 0;
    double longestSlice = 0;
    double longestSliceCpu = 0;
    double listReply = 0;
    for (auto _ : state) {
        CacheService &cache = CacheService::instance();
        search.clear();
        cache.clear();
        filled = 0;
        QList<SpuList> spus;
        spus.reserve(goodsCount);
        for (int p = 0; p < goodsCount; ++p)
            spus << goodsRecord(p);
        QList<GoodsSpuEntityDetail> details;
        details.reserve(goodsCount);
        for (int p = 0; p < goodsCount; ++p)
            details << detailRecord(spus.at(p), p);
        const auto timed = [](double &longest, auto &&work) {
            const auto start = std::chrono::steady_clock::now();
            work();
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            longest = std::max(longest, took.count());
        };
        const auto slice = [&] {
            const double cpuBefore = threadCpuMs();
            timed(longestSlice, [&] { cache.prepareLookups(syncSliceUs); });
            longestSliceCpu = std::max(longestSliceCpu, threadCpuMs() - cpuBefore);
        };
        timed(listReply, [&] {
            cache.setCacheTabInfo(QList{GoodsSpuTotal(QStringLiteral("G"), QStringLiteral("All"), spus,
                                                      QStringLiteral("1"))});
        });
        for (int from = 0; from < goodsCount; from += syncBatch)
            timed(longestStretch, [&] {
                for (int p = from; p < std::min(goodsCount, from + syncBatch); ++p)
                    cache.addGoodsDetailByMap(*spus.at(p).spuId, std::move(details[p]));
                if (sliced)
                    slice();
            });
        while (sliced && !cache.lookupsPrepared())
            timed(longestStretch, slice);
        const int p = goods(random);
        const auto start = std::chrono::steady_clock::now();
        const CacheService::SkuPtr sku = cache.getSkuByBarcode(searchBarcodeOf(p, 1));
        const auto scanned = std::chrono::steady_clock::now();
        search.updateSpuList(QStringLiteral("牛"));
        const auto searched = std::chrono::steady_clock::now();
        if (!sku || search.count() == 0)
            state.SkipWithError("the first scan or search found nothing");
        const std::chrono::duration<double> scan = scanned - start;
        const std::chrono::duration<double> keystroke = searched - scanned;
        scanSum += scan.count();
        searchSum += keystroke.count();
        state.SetIterationTime(scan.count() + keystroke.count());
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["first_scan_ms"] = scanSum / n * 1e3;
    state.counters["first_search_ms"] = searchSum / n * 1e3;
    state.counters["longest_stretch_ms"] = longestStretch;
    state.counters["longest_slice_ms"] = longestSlice;
    state.counters["longest_slice_cpu_ms"] = longestSliceCpu;
    state.counters["list_reply_ms"] = listReply;
    search.clear();
    CacheService::instance().clear();
    filled = 0;
}
BENCHMARK(BM_FirstScanAndSearchAfterSync)->Args({benchSize(100000, 2000), 1})->Args({benchSize(100000, 2000), 0})->Iterations(benchIterations(3))->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SearchAfterGoodsChange(benchmark::State &state)
{
    const int skus = int(state.range(0));
    fillCatalogue(skus);
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    std::mt19937 random(13);
    std::uniform_int_distribution<int> goods(0, skus / skusPerGoods - 1);
    const QString typed = QStringLiteral("niuroumian1234");
    qsizetype key = 0;
    for (auto _ : state) {
        CacheService::instance().updateSpuInfo(goodsRecord(goods(random)));
        keystroke(search, typed.left(key % typed.size() + 1));
        ++key;
    }
    search.clear();
}
BENCHMARK(BM_SearchAfterGoodsChange)->Arg(benchSize(20000, 400))->Arg(benchSize(100000, 2000))->Unit(benchmark::kMicrosecond);

} // namespace

CASHIER_BENCH_PROGRAM_MAIN(argc, argv)
{
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    std::vector<BenchTarget> targets;
    for (const char *name : {"BM_SearchTypedName", "BM_SearchTypedPinyin", "BM_SearchTypedInitials", "BM_SearchBarcode",
                             "BM_SearchAfterGoodsChange"}) {
        const std::string key = std::string(name) + "/100000";
        targets.push_back({std::string(name).substr(3) + " at 100k SKUs, a keystroke", "us",
                           [key](const BenchFigures &f) { return f.seconds(key) * 1e6; }, 2000});
    }
    // A key whose matches are every goods, in the list shown under the search box: half a frame
    // for the rest of the keystroke's work.
    targets.push_back(caseTimeTarget("a key matching every goods at 100k SKUs", "BM_SearchEveryGoods/100000", "us", 1000));
    // The worst key of a typed text, its search and the rows of one screen: within the same 1 ms.
    for (const char *name : {"BM_SearchEveryGoods", "BM_SearchTypedName", "BM_SearchTypedPinyin", "BM_SearchTypedInitials"})
        targets.push_back(caseCounterTarget(std::string("worst key of ") + (name + 9) + " at 100k SKUs",
                                            std::string(name) + "/100000", "worst_key_us", "us", 1000));
    // The first scan and keystroke after a 100k sync wait for no index: no more than any other.
    targets.push_back(caseCounterTarget("first scan after a 100k sync", "BM_FirstScanAndSearchAfterSync/100000/1",
                                        "first_scan_ms", "ms", 2));
    targets.push_back(caseCounterTarget("first search after a 100k sync", "BM_FirstScanAndSearchAfterSync/100000/1",
                                        "first_search_ms", "ms", 2));
    targets.push_back(caseCounterTarget("longest slice of the look-ups' work in a 100k sync",
                                        "BM_FirstScanAndSearchAfterSync/100000/1", "longest_slice_ms", "ms", 16));
    targets.push_back(caseCounterTarget("longest stretch of a 100k sync's details without a frame",
                                        "BM_FirstScanAndSearchAfterSync/100000/1", "longest_stretch_ms", "ms", 16));
    return runBenchmarksWithTargets(argc, argv, targets);
}
