// The fast-food goods browser of a large shop: 3,000 goods in 60 groups. The display list with its
// "all" group, one count change with the tabs rebuilt, the bar widths of 200 tabs and the recount
// of a 60-line cart after a reload (its 20 ms steps run on a fake clock).
#include "bench_main.h"
#include "fake_clock.h"
#include "intl/messages.h"
#include "module/quick_meal/goods/quick_meal_goods_browser_state.h"
#include "module/quick_meal/goods/quick_meal_goods_notifier.h"
#include "pub/service/cache_service.h"
#include "utils/app_clock.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

constexpr int quickMealGoodsCount = 3000;
constexpr int quickMealGroupCount = 60;
constexpr int tabCount = 200;
constexpr int cartLines = 60;

void fillQuickMealCache()
{
    QList<GoodsSpuTotal> groups;
    for (int g = 0; g < quickMealGroupCount; ++g)
        groups.push_back(GoodsSpuTotal(QStringLiteral("G%1").arg(g), QStringLiteral("Group %1").arg(g), {},
                                       QStringLiteral("1")));
    for (int p = 0; p < quickMealGoodsCount; ++p) {
        SpuList spu;
        spu.spuId = QStringLiteral("SPU%1").arg(p);
        spu.spuName = QStringLiteral("Goods %1").arg(p);
        spu.spuDefSalePrice = 1200;
        groups[p % quickMealGroupCount].spuList->push_back(spu);
    }
    cacheService().clear();
    cacheService().setCacheTabInfo(groups);
    Messages::install();
}

void BM_DisplayListWithAll(benchmark::State &state)
{
    fillQuickMealCache();
    for (auto _ : state)
        benchmark::DoNotOptimize(QuickMealGoodsNotifier::oriGoodsSpuTotalListDeal(cacheService().goodsGroupList()));
    state.SetItemsProcessed(state.iterations() * quickMealGoodsCount);
}
BENCHMARK(BM_DisplayListWithAll)->Unit(benchmark::kMicrosecond);

void BM_CountChangeWithTabs(benchmark::State &state)
{
    fillQuickMealCache();
    QuickMealGoodsNotifier::instance().updateListGoodsSpu();
    QuickMealGoodsBrowserState browser; // rebuilds its tabs on every change
    int i = 0;
    for (auto _ : state) {
        const int g = i++ % quickMealGoodsCount;
        QuickMealGoodsNotifier::instance().updateGoodsSpuTotalItem(
            TabBarBadgeEvent(false, 1, true, QStringLiteral("SPU%1").arg(g), QStringLiteral("G%1").arg(g % quickMealGroupCount)));
        benchmark::DoNotOptimize(browser.tabCount());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_CountChangeWithTabs)->Unit(benchmark::kMicrosecond);

void BM_BarWidthsOf200Tabs(benchmark::State &state)
{
    QList<qreal> widths;
    QVariantList tabs;
    std::vector<std::unique_ptr<TabInfo>> owned;
    for (int t = 0; t < tabCount; ++t) {
        widths.push_back(70 + (t * 13) % 60);
        owned.push_back(std::make_unique<TabInfo>(QStringLiteral("T%1").arg(t), QString(), 34, widths.last()));
        tabs.push_back(QVariant::fromValue<QObject *>(owned.back().get()));
    }
    QuickMealMultipleLineState wrapped;
    wrapped.setProperty("availableWidth", 640.0);
    QuickMealSingleLineState single;
    single.setProperty("viewportWidth", 640.0);
    for (auto _ : state) {
        wrapped.initData(tabs, 3);
        benchmark::DoNotOptimize(wrapped.next(0));
        benchmark::DoNotOptimize(single.next(0, tabs));
    }
    state.SetItemsProcessed(state.iterations() * tabCount);
}
BENCHMARK(BM_BarWidthsOf200Tabs)->Unit(benchmark::kMicrosecond);

void BM_RecountOf60Lines(benchmark::State &state)
{
    fillQuickMealCache();
    QuickMealGoodsNotifier::instance().updateListGoodsSpu();
    QList<GoodsInfo> lines;
    for (int l = 0; l < cartLines; ++l) {
        GoodsInfo line;
        line.spuId = QStringLiteral("SPU%1").arg(l * 37 % quickMealGoodsCount);
        line.groupId = QStringLiteral("G%1").arg(l * 37 % quickMealGoodsCount % quickMealGroupCount);
        line.num = 1 + l % 3;
        lines.push_back(line);
    }
    FakeClock clock;
    AppClock::setSource(&clock);
    for (auto _ : state) {
        auto task = UpdateGoodsSpuTotalItemNotifier::instance().updateGoodsSpuTotalItem(lines);
        for (int step = 0; step < cartLines; ++step) {
            clock.advance(UpdateGoodsSpuTotalItemNotifier::stepMs);
            QCoreApplication::processEvents();
        }
    }
    AppClock::setSource(nullptr);
    state.SetItemsProcessed(state.iterations() * cartLines);
}
BENCHMARK(BM_RecountOf60Lines)->Unit(benchmark::kMillisecond);

} // namespace

// Targets: each within one 16 ms frame (the browser redraws after each of them).
CASHIER_QT_BENCHMARK_MAIN(caseTimeTarget("fast-food display list with its all group", "BM_DisplayListWithAll", "ms", 16),
                          caseTimeTarget("fast-food count change with the tabs rebuilt", "BM_CountChangeWithTabs", "ms", 16),
                          caseTimeTarget("bar widths of 200 tabs", "BM_BarWidthsOf200Tabs", "ms", 16),
                          caseTimeTarget("recount of a 60-line cart after a reload", "BM_RecountOf60Lines", "ms", 16))
