// Building a goods line from a cached detail, as a tap on a goods card does: a goods with 20
// variants (the default one picked, the options dialog opened for the newest line) and a set
// meal with fixed and optional items. The dine-in cart is a counting stand-in.
#include "bench_main.h"
#include "module/config/cart_ports.h"
#include "module/config/init_goods_detail.h"
#include "pub/manager/shop_manager.h"
#include "pub/service/cache_service.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <benchmark/benchmark.h>

namespace {

class CountingDineIn final : public DineInCartPort, public DineInOptionsPort {
public:
    CountingDineIn()
    {
        CartPorts::setDineIn(this);
        SellingCartPorts::setDineInOptions(this);
    }
    QList<GoodsInfo> cartLines() const override { return {}; }
    void addGoodsToCart(GoodsInfo line) override { benchmark::DoNotOptimize(line.num); ++added; }
    void raiseNewestLine(int) override {}
    void openSpecificationMethod(std::optional<GoodsInfo>) override {}
    long added = 0;
};

SpuList benchGoods(const QString &spuId, const QString &spuType)
{
    SpuList spu;
    spu.spuId = spuId;
    spu.spuName = spuId;
    spu.spuType = spuType;
    return spu;
}

goods_spu::SkuList benchSku(const QString &id, bool isDefault)
{
    goods_spu::SkuList sku;
    sku.skuId = id;
    sku.skuName = id;
    sku.salePrice = 1200;
    sku.isDefault = isDefault ? QStringLiteral("1") : QStringLiteral("0");
    sku.latestStockNum = qint64(50);
    return sku;
}

void cacheTwentySkus()
{
    GoodsSpuEntityDetail d;
    d.spuId = QStringLiteral("S20");
    d.spuType = QStringLiteral("0");
    QList<goods_spu::SkuList> skus;
    QList<SpuPropertyValueList> values;
    for (int i = 0; i < 20; ++i) {
        skus << benchSku(QStringLiteral("S20-%1").arg(i), i == 7);
        SpuPropertyValueList v;
        v.propValue = QString::number(i);
        values << v;
    }
    d.skuList = skus;
    SpuPropertyList property;
    property.spuPropertyValueList = values;
    d.spuPropertyList = QList{property};
    CacheService::instance().addGoodsDetailByMap(QStringLiteral("S20"), d);
}

void cacheSetMeal()
{
    GoodsSpuEntityDetail d;
    d.spuId = QStringLiteral("SET");
    d.spuType = QStringLiteral("3");
    d.skuList = QList{benchSku(QStringLiteral("SET-1"), true)};
    QList<FixedSkuList> fixed;
    for (int i = 0; i < 4; ++i) {
        FixedSkuList f;
        f.skuId = QStringLiteral("F%1").arg(i);
        f.spuId = QStringLiteral("FS%1").arg(i);
        f.skuNum = 1;
        fixed << f;
    }
    d.fixedSkuList = fixed;
    QList<OptionalGroupList> groups;
    for (int g = 0; g < 3; ++g) {
        OptionalGroupList group;
        group.packageSetId = QStringLiteral("G%1").arg(g);
        group.checkNum = 1;
        QList<goods_spu::SkuList> items;
        for (int i = 0; i < 5; ++i)
            items << benchSku(QStringLiteral("O%1-%2").arg(g).arg(i), i == 0);
        group.skuList = items;
        groups << group;
    }
    d.optionalGroupList = groups;
    CacheService::instance().addGoodsDetailByMap(QStringLiteral("SET"), d);
}

void runLines(benchmark::State &state, const SpuList &goods)
{
    shopManager()._shopBusinessModeType = ShopBusinessModeType::dinner;
    CountingDineIn cart;
    for (auto _ : state)
        benchmark::DoNotOptimize(QCoro::waitFor(InitGoodsDetail::initSpu2GoodsDetail(goods)));
    state.counters["lines"] = double(cart.added);
}

void BM_LineFromCachedDetailWithTwentySkus(benchmark::State &state)
{
    cacheTwentySkus();
    runLines(state, benchGoods(QStringLiteral("S20"), QStringLiteral("0")));
}
BENCHMARK(BM_LineFromCachedDetailWithTwentySkus);

void BM_LineOfACachedSetMeal(benchmark::State &state)
{
    cacheSetMeal();
    runLines(state, benchGoods(QStringLiteral("SET"), QStringLiteral("3")));
}
BENCHMARK(BM_LineOfACachedSetMeal);

} // namespace

// The builder's coroutine is driven by an event loop: one application for the whole run.
// Targets: a tap on a goods card shows its line within one 16 ms frame.
CASHIER_QT_BENCHMARK_MAIN(caseTimeTarget("goods line from a cached detail of 20 variants", "BM_LineFromCachedDetailWithTwentySkus", "ms", 16),
                          caseTimeTarget("goods line of a cached set meal", "BM_LineOfACachedSetMeal", "ms", 16))
