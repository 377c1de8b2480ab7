// The goods-storage page with one order of 10,000 stored goods lines.
//
// BM_ReadLines: the stored-goods reply read into its records.
// BM_TakeOutAndCleanUpLists: the lines replaced in the manager and the take-out and clean-up
// dialogs' rows built from them (every third line has nothing left and is left out).
#include "bench_main.h"
#include "intl/messages.h"
#include "module/access/manager/access_manager_main_logic.h"
#include "pub/entity/base/record_meta.h"

#include <benchmark/benchmark.h>

namespace goods_storage_bench {

using entity::Json;

std::string reply(int count)
{
    Json rows = Json::array();
    for (int i = 0; i < count; ++i)
        rows.push_back({{"storeSkuId", "s" + std::to_string(i)}, {"skuName", "精酿啤酒 " + std::to_string(i)},
                        {"unitName", "瓶"}, {"storeNum", "12"}, {"takeOutNum", "2"},
                        {"surplusNum", i % 3 == 0 ? "0" : (i % 3 == 1 ? "10" : "0.5")}, {"expiredCleanupNum", "0"}});
    return Json{{"retCode", "00"}, {"retMsg", "ok"}, {"total", count}, {"rows", rows}}.dump();
}

void BM_ReadLines(benchmark::State &state)
{
    const std::string text = reply(10000);
    for (auto _ : state)
        benchmark::DoNotOptimize(AccessManagerListStoreSku::fromJson(Json::parse(text)));
}
BENCHMARK(BM_ReadLines)->Unit(benchmark::kMillisecond);

void BM_TakeOutAndCleanUpLists(benchmark::State &state)
{
    Messages::install();
    const auto record = AccessManagerListStoreSku::fromJson(Json::parse(reply(10000)));
    const QList<AccessManagerSingleStoreSku> rows = record ? record->rows.value_or(QList<AccessManagerSingleStoreSku>{})
                                                           : QList<AccessManagerSingleStoreSku>{};
    AccessManagerMainLogic manager;
    for (auto _ : state) {
        manager.replaceOrderSkuList(rows);
        benchmark::DoNotOptimize(manager.takeOutRows());
        benchmark::DoNotOptimize(manager.expiredCleanRows());
    }
}
BENCHMARK(BM_TakeOutAndCleanUpLists)->Unit(benchmark::kMillisecond);

} // namespace goods_storage_bench

// Opening an order of 10,000 lines stays well below half a second of work.
CASHIER_QT_BENCHMARK_MAIN(caseTimeTarget("10,000 stored goods lines read", "BM_ReadLines", "ms", 300),
                          caseTimeTarget("take-out and clean-up rows of 10,000 lines", "BM_TakeOutAndCleanUpLists", "ms", 150));
