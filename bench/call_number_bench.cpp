// The current call list on its hot paths: the keypad's search over a long day's list (2,000 rows),
// and reading a 200-row list reply whose rows carry their orders with goods lines, each order
// decoded from its text as the rows are drawn.
#include "bench_main.h"
#include "module/call_food_pick_up/call_food_pick_up_list_view_logic.h"
#include "pub/entity/call_number/call_food_pick_up_call_number_model.h"

#include <benchmark/benchmark.h>

using entity::Json;

namespace {

std::string numberOf(int i) { return std::string(1, char('A' + i % 26)) + std::to_string(100 + i); }

void BM_SearchTwoThousandRows(benchmark::State &state)
{
    CallFoodPickUpListViewLogic logic;
    for (int i = 0; i < 2000; ++i) {
        CallFoodPickUpListViewLogic::Detail row;
        row.busiOrderId = QStringLiteral("B%1").arg(i);
        row.callNumber = QString::fromStdString(numberOf(i));
        logic.refreshListCallNumber(row);
    }
    for (auto _ : state) {
        logic.searchCallNumber(QStringLiteral("35"));
        benchmark::DoNotOptimize(logic.shownCount());
    }
    if (logic.callNumberList().size() != 2000 || logic.shownCount() == 0)
        state.SkipWithError("the rows were not searched");
}
BENCHMARK(BM_SearchTwoThousandRows)->Unit(benchmark::kMicrosecond);

Json listReply()
{
    Json rows = Json::array();
    for (int i = 0; i < 200; ++i) {
        Json goods = Json::array();
        for (int g = 0; g < 4; ++g)
            goods.push_back({{"skuNum", 1 + g}, {"spuName", "牛肉面" + std::to_string(g)}, {"payPrice", "1800"},
                             {"supplies", Json::array({{{"spuName", "加蛋"}, {"skuNum", 1}, {"payPrice", 200}}})},
                             {"methodList", Json::array({{{"spuName", "微辣"}, {"skuNum", 1}}})}});
        const Json detail = {{"no", "NO" + std::to_string(i)}, {"serviceType", "2"}, {"goodsDetailVOList", goods}};
        rows.push_back({{"busiOrderId", "B" + std::to_string(i)}, {"callDetail", detail.dump()},
                        {"callNumber", numberOf(i)}, {"callNumberId", "CN" + std::to_string(i)}, {"callStatus", "0"},
                        {"orderTime", 1767241800000}, {"serviceType", "2"}, {"shopId", "S1"}});
    }
    return {{"retCode", "00"}, {"retMsg", "ok"}, {"detail", rows}, {"total", 200}};
}

void BM_ReadTwoHundredRowReply(benchmark::State &state)
{
    const Json reply = listReply();
    qsizetype drawn = 0;
    for (auto _ : state) {
        auto read = CallFoodPickUpCallNumberModel::fromJson(reply);
        if (!read || !read->detail) {
            state.SkipWithError("the reply does not read");
            return;
        }
        qsizetype lines = 0;
        for (const auto &row : *read->detail)
            if (const auto goods = CallFoodPickUpCallNumberDetailModel::goodsOfCallDetail(row.callDetail))
                lines += goods->size();
        drawn = lines;
        benchmark::DoNotOptimize(drawn);
    }
    if (drawn != 800)
        state.SkipWithError("the goods lines were not read");
}
BENCHMARK(BM_ReadTwoHundredRowReply)->Unit(benchmark::kMillisecond);

} // namespace

// Targets: a search runs on the keypad's debounce within one 16 ms frame (2 ms leaves the rest to
// the redraw); a full day's reply of 200 rows reads within 20 ms.
CASHIER_QT_BENCHMARK_MAIN(caseTimeTarget("search 2,000 call-number rows", "BM_SearchTwoThousandRows", "ms", 2),
                          caseTimeTarget("read a 200-row call-number reply", "BM_ReadTwoHundredRowReply", "ms", 20));
