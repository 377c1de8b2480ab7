// The takeaway order list on the path of every load: reading a 20-row listDeliveryOrder page and
// the counts reply into their records and applying both to the list controller (rows replaced,
// first row selected, five counts). And the pending tab's one-second countdown over 200 orders
// waiting for acceptance: every row's remaining time and the cards rebuilt, as each tick does.
#include "bench_main.h"
#include "module/takeaway/take_away_list_logic.h"
#include "module/takeaway/take_away_list_tab_state.h"
#include "pub/widget/navigation/controller_registry.h"
#include "utils/app_clock.h"
#include "pub/entity/order/sum_delivery_status.h"
#include "pub/entity/takeaway/take_away_detail_list.h"

#include <benchmark/benchmark.h>

using entity::Json;

namespace {

Json takeawayListPage()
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
    const Json page = takeawayListPage();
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

// 200 orders placed a minute ago, still waiting for acceptance: no tick of the run reaches zero.
Json pendingPage(int count)
{
    const QString placed = AppClock::now().addSecs(-60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    Json rows = Json::array();
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        rows.push_back({{"daySeq", n}, {"busiOrderId", "P2026121500" + n}, {"deliveryTime", "2026-12-15 12:40:00"},
                        {"orderTime", placed.toStdString()}, {"status", "0"}, {"deliveryType", std::to_string(1 + i % 4)},
                        {"userName", "王先生"}, {"userPhone", "138****0000"}, {"realAmt", "3600"}});
    }
    return {{"retCode", "00"}, {"retMsg", "ok"}, {"rows", rows}, {"total", count}};
}

void BM_PendingCountdownTick(benchmark::State &state)
{
    constexpr int owner = -700001;
    TakeAwayListLogic::registerType();
    ControllerRegistry &registry = ControllerRegistry::instance();
    registry.put(QString::fromLatin1(TakeAwayListLogic::typeName), QString(), owner);
    TakeAwayListLogic *logic = TakeAwayListLogic::to();
    auto page = TakeAwayDetailList::fromJson(pendingPage(200));
    if (!logic || !page) {
        state.SkipWithError("the pending page does not read");
        return;
    }
    logic->applyListReply(true, *page);
    {
        TakeAwayListTabState tab;
        tab.setTabIndex(0);
        for (auto _ : state) {
            tab.tick();
            benchmark::DoNotOptimize(tab.cards().size());
        }
        if (tab.cards().size() != 200)
            state.SkipWithError("the tab does not show the 200 orders");
    }
    registry.releaseOwner(owner);
}
BENCHMARK(BM_PendingCountdownTick)->Unit(benchmark::kMicrosecond);

} // namespace

// Target: a page and its counts are read and applied between the replies and the list's redraw,
// within one 16 ms frame; 2 ms leaves the rest of the frame to the cards.
// The countdown ticks every second on the pending tab and redraws its cards: a tick over 200 orders
// stays within one 16 ms frame.
CASHIER_QT_BENCHMARK_MAIN(caseTimeTarget("read and apply a 20-row takeaway page with its counts",
                                         "BM_ReadAndApplyTakeawayPage", "ms", 2),
                          caseTimeTarget("one countdown tick over 200 pending takeaway orders",
                                         "BM_PendingCountdownTick", "ms", 16));
