// The takeaway order list on the path of every load: reading a 20-row listDeliveryOrder page and
// the counts reply into their records and applying both to the list controller (rows replaced,
// first row selected, five counts).
#include "bench_main.h"
#include "module/takeaway/take_away_list_logic.h"
#include "pub/entity/order/sum_delivery_status.h"
#include "pub/entity/takeaway/take_away_detail_list.h"

#include <benchmark/benchmark.h>

using entity::Json;

namespace {

Json listPage()
{
    Json rows = Json::array();
    for (int i = 0; i < 20; ++i) {
        const std::string n = std::to_string(i);
        rows.push_back({{"daySeq", n}, {"busiOrderId", "T2026121500" + n}, {"deliveryTime", "2026-12-15 12:40:00"},
                        {"orderTime", "2026-12-15 12:00:00"}, {"status", i % 2 ? "0" : "1"},
                        {"deliveryType", std::to_string(1 + i % 4)}, {"acceptOrderTime", "2026-12-15 12:01:00"},
                        {"userName", "王先生"}, {"userPhone", "138****0000"}, {"amt", "3800"}, {"payType", "1"},
                        {"oldStatus", "0"}, {"refundStatus", ""}, {"finishTime", ""}, {"realAmt", "3600"},
                        {"isSelfDelivery", false}, {"prepareTime", "2026-12-15 12:20:00"}});
    }
    return {{"retCode", "00"}, {"retMsg", "ok"}, {"limit", 20}, {"offset", 0}, {"rows", rows}, {"total", 60}};
}

Json counts()
{
    Json rows = Json::array();
    for (const char *status : {"0", "1", "3", "4", "8"})
        rows.push_back({{"status", status}, {"num", 12}});
    return {{"retCode", "00"}, {"retMsg", "ok"}, {"rows", rows}, {"total", 5}};
}

void BM_ReadAndApplyTakeawayPage(benchmark::State &state)
{
    const Json page = listPage();
    const Json sums = counts();
    TakeAwayListLogic logic;
    for (auto _ : state) {
        auto list = TakeAwayDetailList::fromJson(page);
        auto numbers = SumDeliveryStatus::fromJson(sums);
        if (!list || !numbers) {
            state.SkipWithError("the replies do not read");
            return;
        }
        logic.applyCounts(*numbers);
        logic.applyListReply(true, *list);
        benchmark::DoNotOptimize(logic.rowCount());
    }
    if (logic.rowCount() != 20 || logic.selectedOrderId().isEmpty() || logic.refundCount() != 12)
        state.SkipWithError("the replies were not applied");
}
BENCHMARK(BM_ReadAndApplyTakeawayPage)->Unit(benchmark::kMicrosecond);

} // namespace

// Target: a page and its counts are read and applied between the replies and the list's redraw,
// within one 16 ms frame; 2 ms leaves the rest of the frame to the cards.
CASHIER_QT_BENCHMARK_MAIN(caseTimeTarget("read and apply a 20-row takeaway page with its counts",
                                         "BM_ReadAndApplyTakeawayPage", "ms", 2));
