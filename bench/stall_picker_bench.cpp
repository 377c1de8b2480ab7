// The stall goods picker over a large shop: 10,000 goods in 100 groups of 100.
//
// BM_ReopenWithHalfBound: an opening whose reply lists every goods while 5,000 of them are bound
//   already (the counters built, the bound ones ticked), as reopening the picker for a stall does.
// BM_SelectAllAndClear: the bottom row ticking everything, then nothing.
// BM_GroupTogglesOverHalfBound: the tick button of every group in turn, twice (ticking the rest of
//   the group, then unticking it), with 5,000 goods ticked from the opening.
#include "bench_main.h"
#include "module/config_manager/booth/booth_edit_menu_detail_logic.h"

#include <benchmark/benchmark.h>

namespace stall_picker_bench {

constexpr int kGroups = 100;
constexpr int kGoodsEach = 100;

QList<BoothMenuGoodList> pickerGroups()
{
    QList<BoothMenuGoodList> groups;
    groups.reserve(kGroups);
    for (int g = 0; g < kGroups; ++g) {
        BoothMenuGoodList group;
        group.groupId = QStringLiteral("g%1").arg(g);
        group.groupName = QStringLiteral("分组 %1").arg(g);
        QList<GoodsLists> goods;
        goods.reserve(kGoodsEach);
        for (int i = 0; i < kGoodsEach; ++i) {
            GoodsLists entry;
            entry.spuId = QStringLiteral("spu%1_%2").arg(g).arg(i);
            entry.spuName = QStringLiteral("菜品 %1-%2").arg(g).arg(i);
            entry.priceRange = QStringLiteral("18");
            entry.status = QStringLiteral("1");
            goods << entry;
        }
        group.goodsLists = goods;
        groups << group;
    }
    return groups;
}

// Every other goods of every group: 5,000 ids.
QStringList halfOfTheGoods()
{
    QStringList ids;
    for (int g = 0; g < kGroups; ++g)
        for (int i = 0; i < kGoodsEach; i += 2)
            ids << QStringLiteral("spu%1_%2").arg(g).arg(i);
    return ids;
}

void BM_ReopenWithHalfBound(benchmark::State &state)
{
    const QList<BoothMenuGoodList> groups = pickerGroups();
    const QStringList bound = halfOfTheGoods();
    BoothEditMenuDetailLogic logic;
    for (auto _ : state) {
        logic.prepareOpening(std::nullopt, bound);
        logic.applyGoods(groups);
        benchmark::DoNotOptimize(logic.selectedTotal());
    }
    state.counters["ticked"] = double(logic.selectedTotal());
}
BENCHMARK(BM_ReopenWithHalfBound)->Unit(benchmark::kMillisecond);

void BM_SelectAllAndClear(benchmark::State &state)
{
    BoothEditMenuDetailLogic logic;
    logic.prepareOpening(std::nullopt, {});
    logic.applyGoods(pickerGroups());
    for (auto _ : state) {
        logic.selectedAll();
        logic.selectedAll();
        benchmark::DoNotOptimize(logic.selectedTotal());
    }
    state.counters["goods"] = double(logic.totalCount());
}
BENCHMARK(BM_SelectAllAndClear)->Unit(benchmark::kMillisecond);

void BM_GroupTogglesOverHalfBound(benchmark::State &state)
{
    const QList<BoothMenuGoodList> groups = pickerGroups();
    const QStringList bound = halfOfTheGoods();
    BoothEditMenuDetailLogic logic;
    for (auto _ : state) {
        state.PauseTiming();
        logic.prepareOpening(std::nullopt, bound);
        logic.applyGoods(groups);
        state.ResumeTiming();
        for (int g = 0; g < kGroups; ++g) {
            logic.changeCurIndex(g);
            logic.selectedItemAll();
            logic.selectedItemAll();
        }
        benchmark::DoNotOptimize(logic.selectedTotal());
    }
    state.counters["tickedAfter"] = double(logic.selectedTotal());
}
BENCHMARK(BM_GroupTogglesOverHalfBound)->Unit(benchmark::kMillisecond);

} // namespace stall_picker_bench

// Reopening and the bottom row stay within a frame; 200 group taps within a tenth of a second.
CASHIER_TEMP_HOME_BENCHMARK_MAIN(caseTimeTarget("reopening over 10,000 goods with 5,000 bound",
                                                "BM_ReopenWithHalfBound", "ms", 16),
                                 caseTimeTarget("select all and clear over 10,000 goods", "BM_SelectAllAndClear",
                                                "ms", 16),
                                 caseTimeTarget("200 group taps over 10,000 goods with 5,000 bound",
                                                "BM_GroupTogglesOverHalfBound", "ms", 100));
