// The title bar's goods search over a supermarket catalogue: 20,000 and 100,000 SKUs (5,000 and
// 25,000 goods of 4 SKUs each; Chinese names with a number, names in the interface language, pinyin
// codes, full for half the goods and initials for the other half, and barcodes). Each iteration
// is one keystroke: the search that runs for the text typed so far, the prefixes of a text in
// turn (SearchStateNotifier::updateSpuList, the goods then shown through the result model).
// - BM_SearchTypedName / Pinyin / Initials: a goods name, its full pinyin, its initials.
// - BM_SearchBarcode: whole barcodes of random SKUs.
// - BM_SearchAfterGoodsChange: a goods record replaced in the cache (a push), then a keystroke.
// Target: at most 2 ms a keystroke at 100k SKUs, each case. The figures are microseconds a key.
#include "bench_targets.h"
#include "module/product_search/search_state_notifier.h"
#include "pub/service/cache_service.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr int skusPerGoods = 4;

QString barcodeOf(int spu, int sku) { return QStringLiteral("69%1%2").arg(spu, 9, 10, QLatin1Char('0')).arg(sku); }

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

// The catalogue of `skuCount` SKUs in the cache, filled once per size.
void fillCatalogue(int skuCount)
{
    static int filled = 0;
    if (filled == skuCount)
        return;
    filled = skuCount;
    CacheService &cache = CacheService::instance();
    cache.clear();
    QList<SpuList> spus;
    for (int p = 0; p < skuCount / skusPerGoods; ++p) {
        const SpuList spu = goodsRecord(p);
        spus << spu;
        GoodsSpuEntityDetail detail;
        detail.spuId = spu.spuId;
        QList<goods_spu::SkuList> skus;
        for (int k = 0; k < skusPerGoods; ++k) {
            goods_spu::SkuList sku;
            sku.skuId = QStringLiteral("SKU%1-%2").arg(p).arg(k);
            sku.spuId = spu.spuId;
            sku.skuBarcode = barcodeOf(p, k);
            skus << sku;
        }
        detail.skuList = skus;
        cache.addGoodsDetailByMap(*spu.spuId, detail);
    }
    cache.setCacheTabInfo(QList{GoodsSpuTotal(QStringLiteral("G"), QStringLiteral("All"), spus, QStringLiteral("1"))});
}

// Keystrokes: the prefixes of `typed`, one per iteration, in turn.
void typeKeyByKey(benchmark::State &state, const QString &typed)
{
    fillCatalogue(int(state.range(0)));
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    qsizetype key = 0;
    qsizetype matched = 0;
    for (auto _ : state) {
        search.updateSpuList(typed.left(key % typed.size() + 1));
        matched += search.count();
        ++key;
    }
    if (matched == 0)
        state.SkipWithError("nothing matched");
    state.counters["matches_per_key"] = double(matched) / double(std::max<qsizetype>(key, 1));
    search.clear();
}

void BM_SearchTypedName(benchmark::State &state) { typeKeyByKey(state, QStringLiteral("牛肉面1234")); }
void BM_SearchTypedPinyin(benchmark::State &state) { typeKeyByKey(state, QStringLiteral("niuroumian1234")); }
void BM_SearchTypedInitials(benchmark::State &state) { typeKeyByKey(state, QStringLiteral("nrm1233")); }
BENCHMARK(BM_SearchTypedName)->Arg(20000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchTypedPinyin)->Arg(20000)->Arg(100000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SearchTypedInitials)->Arg(20000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_SearchBarcode(benchmark::State &state)
{
    const int skus = int(state.range(0));
    fillCatalogue(skus);
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    std::mt19937 random(11);
    std::uniform_int_distribution<int> goods(0, skus / skusPerGoods - 1);
    qsizetype matched = 0;
    for (auto _ : state) {
        search.updateSpuList(barcodeOf(goods(random), 2));
        matched += search.count();
    }
    if (matched == 0)
        state.SkipWithError("nothing matched");
    search.clear();
}
BENCHMARK(BM_SearchBarcode)->Arg(20000)->Arg(100000)->Unit(benchmark::kMicrosecond);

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
        search.updateSpuList(typed.left(key % typed.size() + 1));
        ++key;
    }
    search.clear();
}
BENCHMARK(BM_SearchAfterGoodsChange)->Arg(20000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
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
    return runBenchmarksWithTargets(argc, argv, targets);
}
