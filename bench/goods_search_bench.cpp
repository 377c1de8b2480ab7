// The goods search box over a catalogue of 10,000 goods with 20,000 SKUs (Chinese and Latin
// names, pinyin codes, barcodes): the search that runs after each pause of typing, for a text
// typed one key at a time and for a whole barcode. Target: at most 2 ms per search.
#include "module/product_search/search_state_notifier.h"
#include "pub/service/cache_service.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int searchSpuCount = 10000;
constexpr int searchSkusPerSpu = 2;

QString searchBarcodeOf(int spu, int sku) { return QStringLiteral("69%1%2").arg(spu, 9, 10, QLatin1Char('0')).arg(sku); }

void fillSearchCatalogue()
{
    static bool filled = false;
    if (filled)
        return;
    filled = true;
    const QStringList dishes{QStringLiteral("牛肉面"), QStringLiteral("鸡蛋饭"), QStringLiteral("奶茶"), QStringLiteral("饺子")};
    const QStringList pinyin{QStringLiteral("niuroumian"), QStringLiteral("jidanfan"), QStringLiteral("naicha"),
                             QStringLiteral("jiaozi")};
    QList<SpuList> spus;
    for (int p = 0; p < searchSpuCount; ++p) {
        SpuList spu;
        spu.spuId = QStringLiteral("SPU%1").arg(p);
        spu.spuName = dishes.at(p % 4) + QString::number(p);
        spu.languageSpuName = QStringLiteral("Dish number %1").arg(p);
        spu.spuPinyinCode = pinyin.at(p % 4) + QString::number(p);
        spus << spu;
        GoodsSpuEntityDetail detail;
        detail.spuId = spu.spuId;
        QList<goods_spu::SkuList> skus;
        for (int k = 0; k < searchSkusPerSpu; ++k) {
            goods_spu::SkuList sku;
            sku.skuId = QStringLiteral("SKU%1_%2").arg(p).arg(k);
            sku.spuId = spu.spuId;
            sku.skuBarcode = searchBarcodeOf(p, k);
            skus << sku;
        }
        detail.skuList = skus;
        CacheService::instance().addGoodsDetailByMap(*spu.spuId, detail);
    }
    CacheService::instance().setCacheTabInfo(
        QList{GoodsSpuTotal(QStringLiteral("G"), QStringLiteral("All"), spus, QStringLiteral("1"))});
}

void BM_SearchTypedKeyByKey(benchmark::State &state)
{
    fillSearchCatalogue();
    const QString typed = QStringLiteral("niuroumian12");
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    int keys = 0;
    for (auto _ : state) {
        for (int i = 1; i <= typed.size(); ++i)
            search.updateSpuList(typed.left(i));
        keys += int(typed.size());
        benchmark::DoNotOptimize(search.count());
    }
    state.counters["per_key_us"] = benchmark::Counter(double(keys), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_SearchTypedKeyByKey)->Unit(benchmark::kMillisecond);

void BM_SearchFullBarcode(benchmark::State &state)
{
    fillSearchCatalogue();
    const QString barcode = searchBarcodeOf(searchSpuCount - 1, 1);
    SearchStateNotifier &search = SearchStateNotifier::searchStateProvider();
    for (auto _ : state) {
        search.updateSpuList(barcode);
        benchmark::DoNotOptimize(search.count());
    }
}
BENCHMARK(BM_SearchFullBarcode)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
