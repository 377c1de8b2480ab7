// The goods browser of a large shop: 3,000 goods in 50 groups. A stock push of 500 entries against
// 2,000 live stock marks (the cache update, the badge clearing, the reload from the cache and every
// mark's event), and the rebuild of the groups and tabs from the cache.
#include "bench_main.h"
#include "pub/widget/navigation/controller_registry.h"
#include "module/cashier/cashier_mqtt_utils.h"
#include "module/cashier/list_goods_spu_controller.h"
#include "module/cashier/spu_stock_info_state.h"
#include "global/app_service_hooks.h"
#include "pub/manager/shop_manager.h"
#include "pub/service/cache_service.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int browserGoodsCount = 3000;
constexpr int browserGroupCount = 50;
constexpr int markCount = 2000;
constexpr int pushEntries = 500;

void fillBrowserCache()
{
    QList<GoodsSpuTotal> groups;
    for (int g = 0; g < browserGroupCount; ++g)
        groups.push_back(GoodsSpuTotal(QStringLiteral("G%1").arg(g), QStringLiteral("Group %1").arg(g), {},
                                       QStringLiteral("1")));
    for (int p = 0; p < browserGoodsCount; ++p) {
        SpuList spu;
        spu.spuId = QStringLiteral("SPU%1").arg(p);
        spu.spuName = QStringLiteral("Goods %1").arg(p);
        spu.latestStockNum = entity::Number(qint64(100));
        spu.spuDefSalePrice = 1200;
        spu.unitName = QStringLiteral("bowl");
        groups[p % browserGroupCount].spuList->push_back(spu);
    }
    cacheService().clear();
    cacheService().setCacheTabInfo(groups);
}

ListGoodsSpuController *openBrowser()
{
    ShopManager::instance()._shopBusinessModeType = ShopBusinessModeType::dinner;
    AppServiceHooks::install();
    ControllerRegistry::instance().put(QStringLiteral("ListGoodsSpuController"), QStringLiteral("after"), 5);
    return qobject_cast<ListGoodsSpuController *>(
        ControllerRegistry::instance().find(QStringLiteral("ListGoodsSpuController"), QStringLiteral("after")));
}

MqttGoodsContent stockPush(int round)
{
    MqttGoodsContent content;
    std::vector<SpuStockList> entries;
    for (int i = 0; i < pushEntries; ++i) {
        SpuStockList entry;
        entry.spuId = QStringLiteral("SPU%1").arg((i * 6) % browserGoodsCount);
        entry.stockNum = MqttJson::Json(50 + (round + i) % 40);
        entries.push_back(entry);
    }
    content.spuStockList = std::move(entries);
    return content;
}

void BM_StockPushWithLiveMarks(benchmark::State &state)
{
    fillBrowserCache();
    ListGoodsSpuController *browser = openBrowser();
    QObject home;
    CashierMqttUtils::routeBusEvents(&home);
    std::vector<std::unique_ptr<SpuStockInfoState>> marks;
    for (int i = 0; i < markCount; ++i) {
        marks.push_back(std::make_unique<SpuStockInfoState>());
        marks.back()->setSpuId(QStringLiteral("SPU%1").arg(i));
    }
    int round = 0;
    for (auto _ : state) {
        // Counts in the cart first, so that the clearing has work to do.
        browser->goodsChangeListener(TabBarBadgeEvent(false, 2, true, QStringLiteral("SPU0"), QStringLiteral("G0")));
        CashierMqttUtils::mqttRefreshGoods(stockPush(round++));
        QCoreApplication::processEvents(); // the bus delivers the stock events and the reload
    }
    state.SetItemsProcessed(state.iterations() * pushEntries);
    ControllerRegistry::instance().releaseOwner(5);
    QCoreApplication::processEvents();
}
BENCHMARK(BM_StockPushWithLiveMarks)->Unit(benchmark::kMillisecond);

void BM_RebuildGroupsAndTabs(benchmark::State &state)
{
    fillBrowserCache();
    ListGoodsSpuController *browser = openBrowser();
    for (auto _ : state) {
        browser->progressDialogRefreshGoodsNext();
        benchmark::DoNotOptimize(browser->tabs().size());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.SetItemsProcessed(state.iterations() * browserGoodsCount);
    ControllerRegistry::instance().releaseOwner(5);
    QCoreApplication::processEvents();
}
BENCHMARK(BM_RebuildGroupsAndTabs)->Unit(benchmark::kMicrosecond);

} // namespace

// Targets: a push and a rebuild run on the UI thread while the cashier works; each within one
// 16 ms frame, so that the goods pane never stalls.
CASHIER_QT_BENCHMARK_MAIN(caseTimeTarget("goods browser: 500-entry stock push, 2,000 marks", "BM_StockPushWithLiveMarks", "ms", 16),
                          caseTimeTarget("goods browser: groups and tabs rebuilt, 3,000 goods", "BM_RebuildGroupsAndTabs", "ms", 16))
