// The stall goods picker over a large shop: 10,000 goods in 100 groups of 100.
//
// BM_ReopenWithHalfBound: an opening whose reply lists every goods while 5,000 of them are bound
//   already (the counters built, the bound ones ticked), as reopening the picker for a stall does.
// BM_SelectAllAndClear: the bottom row ticking everything, then nothing.
// BM_GroupTogglesOverHalfBound: the tick button of every group in turn, twice (ticking the rest of
//   the group, then unticking it), with 5,000 goods ticked from the opening.
// BM_SummariesOf200Stalls: the tiles' texts of a kitchen stall list of 200 stalls, each with three
//   printers, five areas and two tickets (one in five without any, so the fallbacks show too), as
//   every rebuild of the list makes them. The list comes once from the fake merchant server.
#include "bench_main.h"
#include "module/config_manager/booth/booth_edit_menu_detail_logic.h"
#include "module/config_manager/booth/booth_kitchen_logic.h"

#include "fake_merchant_server.h"
#include "net/api_client_manager.h"
#include "net/apis.h"
#include "net/local/sp_manager.h"
#include "net/real_ip_collector.h"
#include "intl/messages.h"
#include "pub/widget/navigation/controller_registry.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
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

using BenchJson = nlohmann::ordered_json;

BenchJson stallRows()
{
    BenchJson rows = BenchJson::array();
    for (int s = 0; s < 200; ++s) {
        BenchJson stall = {{"stallId", "st" + std::to_string(s)}, {"stallName", "档口 " + std::to_string(s)}, {"stallType", "1"}};
        if (s % 5 != 0) {
            BenchJson devices = BenchJson::array();
            for (int d = 0; d < 3; ++d)
                devices.push_back({{"deviceId", "d" + std::to_string(d)}, {"deviceName", "后厨打印机 " + std::to_string(d)}});
            BenchJson areas = BenchJson::array();
            for (int a = 0; a < 5; ++a)
                areas.push_back({{"areaId", "a" + std::to_string(a)}, {"areaName", "大厅 " + std::to_string(a)}});
            stall["deviceInfos"] = devices;
            stall["areaInfos"] = areas;
            stall["ticketMaps"] = BenchJson::array({{{"ticketId", "t1"}, {"ticketName", "后厨总单"}, {"printNum", 1}},
                                                    {{"ticketId", "t2"}, {"ticketName", "后厨分单"}, {"printNum", 2}}});
        }
        rows.push_back(stall);
    }
    return rows;
}

void BM_SummariesOf200Stalls(benchmark::State &state)
{
    QCoro::waitFor(SpManager::getInstance());
    Messages::install();
    FakeMerchantServer server;
    server.listen(FakeMerchantServer::Scheme::Http);
    server.setDefaultReply(FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), {{"rows", stallRows()}}));
    Apis::setBaseUrl(server.baseUrl());
    ApiClientManager::_resetForTests();
    RealIpCollector::instance()._systemLookup =
        [](const QString &host) -> QCoro::Task<std::expected<QStringList, QString>> { co_return QStringList{host}; };
    BoothKitchenLogic::registerType();
    ControllerRegistry::instance().put(QString::fromLatin1(BoothKitchenLogic::typeName), QString(), ControllerRegistry::appOwner);
    BoothKitchenLogic *logic = BoothKitchenLogic::to();
    // The list loads once, on the event loop.
    for (int i = 0; i < 100000 && logic->loadsAnswered() == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    if (logic->getItemCount() != 200) {
        state.SkipWithError("the stall list did not load");
        return;
    }
    for (auto _ : state) {
        const QVariantList tiles = logic->tiles();
        benchmark::DoNotOptimize(tiles.size());
    }
    state.counters["stalls"] = double(logic->getItemCount());
    ApiClientManager::_resetForTests();
}
BENCHMARK(BM_SummariesOf200Stalls)->Unit(benchmark::kMillisecond);

} // namespace stall_picker_bench

// Reopening and the bottom row stay within a frame; 200 group taps within a tenth of a second; the
// texts of a whole stall list within a frame, as the list rebuilds on every load.
CASHIER_TEMP_HOME_BENCHMARK_MAIN(caseTimeTarget("reopening over 10,000 goods with 5,000 bound",
                                                "BM_ReopenWithHalfBound", "ms", 16),
                                 caseTimeTarget("select all and clear over 10,000 goods", "BM_SelectAllAndClear",
                                                "ms", 16),
                                 caseTimeTarget("200 group taps over 10,000 goods with 5,000 bound",
                                                "BM_GroupTogglesOverHalfBound", "ms", 100),
                                 caseTimeTarget("tile texts of 200 stalls", "BM_SummariesOf200Stalls", "ms", 16));
