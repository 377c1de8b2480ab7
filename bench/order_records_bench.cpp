// The order records on the path of every list load: reading a 20-row listCashierOrder page into
// its records and applying it to the records controller (rows replaced, first row selected).
#include "bench_main.h"
#include "module/order_detail/order_detail_main_logic.h"
#include "pub/entity/order/order_detail_main_entity.h"

#include <benchmark/benchmark.h>

using entity::Json;

namespace {

Json orderListPage()
{
    Json rows = Json::array();
    for (int i = 0; i < 20; ++i) {
        const std::string n = std::to_string(i);
        rows.push_back({{"discountAmount", "100"}, {"dishCode", "A" + n}, {"goodOrderNo", "71765800" + n},
                        {"merchId", "M1"}, {"orderAmount", "3800"}, {"orderTime", "2026-12-15 12:00:00"},
                        {"refundAmt", "0"}, {"shopId", "S1"}, {"shopName", "一号店"}, {"shortCode", "10" + n},
                        {"source", "1"}, {"status", i % 3 ? "3" : "1"}, {"totalAmount", "3700"}, {"amt", "3700"},
                        {"serviceType", "1"}, {"phoneNum", "13800000000"}, {"reverseOrderFlag", "0"},
                        {"areaId", "AR1"}, {"tableId", "T" + n}, {"codeDesc", "大厅"}, {"guestNum", 4},
                        {"orderIncome", "3700"}, {"showOrderSource", "1"}});
    }
    return {{"retCode", "00"},
            {"retMsg", "ok"},
            {"detail", {{"discountAmt", "20.00"}, {"orderAmount", "760.00"}, {"orderNum", 60}, {"refundAmt", "0"},
                        {"totalAmt", "740.00"}, {"averagePrice", "37.00"}}},
            {"limit", 20},
            {"offset", 0},
            {"rows", rows},
            {"total", 60}};
}

void BM_ReadAndApplyListPage(benchmark::State &state)
{
    const Json page = orderListPage();
    OrderDetailMainLogic logic;
    for (auto _ : state) {
        auto read = OrderDetailMainEntity::fromJson(page);
        if (!read) {
            state.SkipWithError("the page does not read");
            return;
        }
        logic.applyReply(true, *read);
        benchmark::DoNotOptimize(logic.rowCount());
    }
    if (logic.rowCount() != 20 || logic.selectedOrderNo().isEmpty())
        state.SkipWithError("the page was not applied");
}
BENCHMARK(BM_ReadAndApplyListPage)->Unit(benchmark::kMicrosecond);

} // namespace

// Target: a page is read and applied between the reply and the list's redraw, within one 16 ms
// frame; 2 ms leaves the rest of the frame to the rows.
CASHIER_QT_BENCHMARK_MAIN(caseTimeTarget("read and apply a 20-row order list page", "BM_ReadAndApplyListPage", "ms", 2));
