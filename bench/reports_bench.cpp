// The reports' list tabs on a large shop's figures: a goods reply of 5,000 lines read and its seven
// totals summed (with the exact quantity sums), and a stall search over 200 stalls of 50 goods.
#include "bench_main.h"
#include "module/management/management_dishes_logic.h"
#include "module/management/management_notch_logic.h"
#include "pub/widget/text_editing_controller.h"

#include <benchmark/benchmark.h>

using entity::Json;

namespace {

Json goodsLine(int i)
{
    const std::string n = std::to_string(i);
    return {{"spuName", "商品" + n}, {"spuId", n}, {"isAttact", i % 7 ? "0" : "1"}, {"saleNumNew", std::to_string(i % 13) + ".5"},
            {"refundNumNew", i % 11 ? "0" : "1"}, {"saleAmount", std::to_string(1000 + i)}, {"refundAmount", "0"},
            {"totalDiscountAmount", "10"}, {"storeTaxIncome", "5"}, {"businessIncome", std::to_string(990 + i)}};
}

void BM_ReadGoodsReplyAndTotals(benchmark::State &state)
{
    Json rows = Json::array();
    for (int i = 0; i < 5000; ++i)
        rows.push_back(goodsLine(i));
    const Json reply = {{"rows", rows}, {"total", 5000}};
    ManagementDishesLogic logic;
    for (auto _ : state) {
        auto read = ManagementDishesEntity::fromJson(reply);
        if (!read) {
            state.SkipWithError("the reply does not read");
            return;
        }
        logic.setStatistics(std::move(*read));
        benchmark::DoNotOptimize(logic.incomeTotal());
    }
    if (!logic.saleNumTotal().summed() || logic.statisticsEntity()->rows->size() != 5000)
        state.SkipWithError("the totals were not summed");
}
BENCHMARK(BM_ReadGoodsReplyAndTotals)->Unit(benchmark::kMillisecond);

void BM_StallSearch(benchmark::State &state)
{
    Json stalls = Json::array();
    for (int s = 0; s < 200; ++s) {
        Json goods = Json::array();
        for (int g = 0; g < 50; ++g)
            goods.push_back(goodsLine(s * 50 + g));
        stalls.push_back({{"stallName", (s % 10 ? "Stall " : "Grill ") + std::to_string(s)}, {"saleNumNew", "12.5"},
                          {"refundNumNew", "0"}, {"businessIncome", "50000"}, {"spuList", goods}});
    }
    auto read = ManagementNotchEntity::fromJson(Json{{"rows", stalls}});
    if (!read) {
        state.SkipWithError("the reply does not read");
        return;
    }
    ManagementNotchLogic logic;
    logic.createSearchField();
    logic.notchController()->setText(QStringLiteral("Grill"));
    // The search as the tab runs it at a reply, then the blocks the list draws.
    for (auto _ : state) {
        logic.setStatistics(*read);
        benchmark::DoNotOptimize(logic.blocks());
    }
    if (logic.searchRows().size() != 20)
        state.SkipWithError("the search did not keep the 20 grills");
}
BENCHMARK(BM_StallSearch)->Unit(benchmark::kMillisecond);

} // namespace

// Target: a reply is applied between its arrival and the list's redraw; 20 ms keeps the tab
// responsive on the largest shops.
CASHIER_QT_BENCHMARK_MAIN(caseTimeTarget("read a 5,000-line goods reply and its totals", "BM_ReadGoodsReplyAndTotals", "ms", 20),
                          caseTimeTarget("stall search over 200 stalls of 50 goods", "BM_StallSearch", "ms", 20));
