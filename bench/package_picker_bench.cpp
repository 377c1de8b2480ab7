// The set-meal goods picker over a large shop: 200 classifications of 50 SKUs each, with 200 SKUs
// already chosen (one in every classification of the first hundred, another in the second hundred).
//
// BM_CountEveryClassification: the per-classification counters built anew for the whole list, as
//   each load of the picker does.
// BM_SelectAllThenClearEveryClassification: "select all" and its undo on every classification in
//   turn, as a manager sweeping the list would.
#include "bench_main.h"
#include "module/commodity_manager/add_package/pickers/select_fixed_commodity_logic.h"

#include <benchmark/benchmark.h>

namespace package_picker_bench {

constexpr int kClassifications = 200;
constexpr int kSkusEach = 50;
constexpr int kChosen = 200;

using GroupRows = SelectFixedCommodityLogic::GroupRows;
using GoodsDetail = SelectFixedCommodityLogic::GoodsDetail;

GoodsDetail sku(int classification, int index)
{
    GoodsDetail row;
    row.skuId = QStringLiteral("k%1_%2").arg(classification).arg(index);
    row.skuName = QStringLiteral("套餐菜 %1-%2").arg(classification).arg(index);
    row.priceRange = QStringLiteral("12.50");
    row.status = QStringLiteral("0");
    return row;
}

// The picker as the load leaves it, without the server: the classifications and the chosen goods.
struct Picker {
    Picker()
    {
        QList<GroupRows> groups;
        for (int c = 0; c < kClassifications; ++c) {
            GroupRows group;
            group.groupId = QStringLiteral("g%1").arg(c);
            group.groupName = QStringLiteral("分类 %1").arg(c);
            QList<GoodsDetail> rows;
            for (int i = 0; i < kSkusEach; ++i)
                rows << sku(c, i);
            group.goodsLists = rows;
            groups << group;
        }
        logic.goodsGroupList = groups;
        for (int n = 0; n < kChosen; ++n)
            logic.selectedGoodsList << sku(n % kClassifications, n / kClassifications);
        count();
    }
    void count()
    {
        logic.goodsDetailInfoList.clear();
        for (GroupRows &group : *logic.goodsGroupList)
            logic.initMenuDetailInfoItemCount(group);
    }
    SelectFixedCommodityLogic logic;
};

void BM_CountEveryClassification(benchmark::State &state)
{
    Picker picker;
    for (auto _ : state) {
        picker.count();
        benchmark::DoNotOptimize(picker.logic.goodsDetailInfoList.size());
    }
    int chosen = 0;
    for (const GoodsDetailInfo &info : picker.logic.goodsDetailInfoList)
        chosen += info.selectedCount;
    state.counters["chosen"] = double(chosen);
}
BENCHMARK(BM_CountEveryClassification)->Unit(benchmark::kMillisecond);

void BM_SelectAllThenClearEveryClassification(benchmark::State &state)
{
    Picker picker;
    const QList<GoodsDetail> chosen = picker.logic.selectedGoodsList;
    for (auto _ : state) {
        // Every round starts from the same 200 chosen goods.
        state.PauseTiming();
        picker.logic.selectedGoodsList = chosen;
        picker.count();
        state.ResumeTiming();
        for (int c = 0; c < kClassifications; ++c) {
            picker.logic.changeCurIndex(c);
            picker.logic.selectedAll();
            picker.logic.selectedAll();
        }
        benchmark::DoNotOptimize(picker.logic.selectedGoodsList.size());
    }
    state.counters["chosenBefore"] = double(chosen.size());
}
BENCHMARK(BM_SelectAllThenClearEveryClassification)->Unit(benchmark::kMillisecond);

} // namespace package_picker_bench

// Counting the whole list stays well within a frame; sweeping "select all" over every
// classification, 400 taps' worth of work, within a tenth of a second.
CASHIER_TEMP_HOME_BENCHMARK_MAIN(caseTimeTarget("counters of 200 classifications x 50 SKUs",
                                                "BM_CountEveryClassification", "ms", 16),
                                 caseTimeTarget("select all and clear over 200 classifications",
                                                "BM_SelectAllThenClearEveryClassification", "ms", 100));
