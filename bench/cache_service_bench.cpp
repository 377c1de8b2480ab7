// The goods cache after login: building it from a catalogue of 5,000 goods (40 groups, 4 SKUs each,
// so 20,000 SKUs in the index) and the barcode look-ups a scanner makes, worst case being a code no
// cached SKU carries (the whole index is walked) and a code carried only by the last SKU.
#include "bench_targets.h"
#include "pub/service/cache_service.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int spuCount = 5000;
constexpr int skusPerSpu = 4;
constexpr int cacheGroupCount = 40;

struct Catalogue {
    QList<GoodsSpuTotal> groups;
    QList<GoodsSpuEntityDetail> details;
};

QString cacheBarcodeOf(int spu, int sku) { return QStringLiteral("69%1%2").arg(spu, 8, 10, QLatin1Char('0')).arg(sku); }

const Catalogue &catalogue()
{
    static const Catalogue c = [] {
        Catalogue out;
        for (int g = 0; g < cacheGroupCount; ++g)
            out.groups.push_back(GoodsSpuTotal(QStringLiteral("G%1").arg(g), QStringLiteral("Group %1").arg(g), {},
                                               QStringLiteral("1")));
        for (int p = 0; p < spuCount; ++p) {
            const QString spuId = QStringLiteral("SPU%1").arg(p);
            SpuList spu;
            spu.spuId = spuId;
            spu.spuName = QStringLiteral("Goods %1").arg(p);
            spu.latestStockNum = entity::Number(qint64(100));
            spu.spuDefSalePrice = 1200;
            out.groups[p % cacheGroupCount].spuList->push_back(spu);

            GoodsSpuEntityDetail detail;
            detail.spuId = spuId;
            detail.spuName = spu.spuName;
            QList<goods_spu::SkuList> skus;
            for (int k = 0; k < skusPerSpu; ++k) {
                goods_spu::SkuList sku;
                sku.skuId = QStringLiteral("SKU%1_%2").arg(p).arg(k);
                sku.spuId = spuId;
                sku.skuName = QStringLiteral("Size %1").arg(k);
                sku.skuBarcode = cacheBarcodeOf(p, k);
                sku.salePrice = 1200 + k * 100;
                sku.latestStockNum = entity::Number(qint64(25));
                skus.push_back(sku);
            }
            detail.skuList = skus;
            out.details.push_back(detail);
        }
        return out;
    }();
    return c;
}

void fill(CacheService &cache)
{
    const Catalogue &c = catalogue();
    cache.setCacheTabInfo(c.groups);
    for (const GoodsSpuEntityDetail &detail : c.details)
        cache.addGoodsDetailByMap(*detail.spuId, detail);
}

void BM_BuildCacheFrom5000Spus(benchmark::State &state)
{
    catalogue();
    CacheService &cache = CacheService::instance();
    for (auto _ : state) {
        cache.clear();
        fill(cache);
        benchmark::DoNotOptimize(cache.skuCount());
    }
    state.counters["skus"] = double(cache.skuCount());
    state.SetItemsProcessed(state.iterations() * spuCount);
}
BENCHMARK(BM_BuildCacheFrom5000Spus)->Unit(benchmark::kMillisecond);

void BM_BarcodeLookUpNoMatch(benchmark::State &state)
{
    CacheService &cache = CacheService::instance();
    cache.clear();
    fill(cache);
    const QString missing = QStringLiteral("6999999999999");
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.getSkuByBarcode(missing));
    state.counters["skus"] = double(cache.skuCount());
}
BENCHMARK(BM_BarcodeLookUpNoMatch)->Unit(benchmark::kMicrosecond);

void BM_BarcodeLookUpLastSku(benchmark::State &state)
{
    CacheService &cache = CacheService::instance();
    cache.clear();
    fill(cache);
    const QString last = cacheBarcodeOf(spuCount - 1, skusPerSpu - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.getSkuByBarcode(last));
}
BENCHMARK(BM_BarcodeLookUpLastSku)->Unit(benchmark::kMicrosecond);

void BM_SpuIdsByBarcodeNoMatch(benchmark::State &state)
{
    CacheService &cache = CacheService::instance();
    cache.clear();
    fill(cache);
    const QString missing = QStringLiteral("6999999999999");
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.getSpuIdBySkuBarcode(missing));
}
BENCHMARK(BM_SpuIdsByBarcodeNoMatch)->Unit(benchmark::kMicrosecond);

} // namespace

// Targets: a barcode look-up within the program's 5 us a look-up (the catalogue's target, so
// that a scanner's burst never waits on the cache), the worst cases included; the cache of
// 20,000 SKUs built within 100 ms, which the cashier does not notice after a login.
CASHIER_BENCHMARK_MAIN(caseTimeTarget("goods cache of 20k SKUs built", "BM_BuildCacheFrom5000Spus", "ms", 100),
                       caseTimeTarget("barcode look-up, no SKU carries it", "BM_BarcodeLookUpNoMatch", "us", 5),
                       caseTimeTarget("barcode look-up, the last SKU", "BM_BarcodeLookUpLastSku", "us", 5),
                       caseTimeTarget("goods ids by barcode, no SKU carries it", "BM_SpuIdsByBarcodeNoMatch", "us", 5));
