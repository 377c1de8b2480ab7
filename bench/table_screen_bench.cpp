// The table screen's work on a large shop: one status update with its counters over 500 tables,
// one search over 1,000 tables, and the amounts left to pay of 100 tables to settle, previewed at
// once against the fake merchant server on loopback. The controller holds the tables as a load
// would leave them.
#include "bench_main.h"
#include "module/after_payment_home/table/list_cashier_table_logic.h"
#include "module/after_payment_home/table/table_search_logic.h"

#include "fake_merchant_server.h"
#include "temp_home.h"

#include "pub/widget/navigation/controller_registry.h"
#include "intl/messages.h"
#include "net/api_client_manager.h"
#include "net/apis.h"
#include "net/local/sp_keys.h"
#include "net/local/sp_manager.h"
#include "net/real_ip_collector.h"

#include <QCoro/QCoroTask>
#include <QStandardPaths>

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace table_screen_bench {

// List mode with `areas` areas of `perArea` tables, the statuses spread over the four codes.
ListCashierTableLogic *benchShop(int areas, int perArea)
{
    // Nothing answers here: the load the controller starts fails at once and changes nothing.
    Apis::setBaseUrl(QStringLiteral("http://127.0.0.1:9/"));
    ListCashierTableLogic::registerType();
    TableSearchLogic::registerType();
    auto &registry = ControllerRegistry::instance();
    registry.put(QStringLiteral("TableSearchLogic"), QString(), ControllerRegistry::appOwner);
    registry.put(QStringLiteral("ListCashierTableLogic"), QString(), ControllerRegistry::appOwner);
    auto *logic = ListCashierTableLogic::to();
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
    logic->stateGroups.clear();
    logic->areaGroups.clear();
    TableStateDate all(Messages::text(QStringLiteral("all")), std::nullopt);
    const QString codes[] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    QList<TableStateDate> groups;
    for (int a = 0; a < areas; ++a) {
        const QString areaId = QStringLiteral("A%1").arg(a);
        TableStateDate g(QStringLiteral("Area %1").arg(a), areaId);
        for (int t = 0; t < perArea; ++t) {
            auto table = std::make_shared<TableInfo>();
            table->tableId = QStringLiteral("T%1-%2").arg(a).arg(t);
            table->codeDesc = QStringLiteral("Bar%1").arg(a * perArea + t);
            table->areaId = areaId;
            table->areaName = g.groupName;
            table->peopleNum = t % 12;
            table->tableStatus = codes[t % 4];
            table->settleAmount = 100 * t;
            g.allList << table;
            *g.listOf(*table->tableStatus) << table;
        }
        all.allList += g.allList;
        all.freeList += g.freeList;
        all.orderingList += g.orderingList;
        all.toSettleList += g.toSettleList;
        all.toClearList += g.toClearList;
        groups << g;
    }
    logic->stateGroups << all << groups;
    return logic;
}

void BM_StatusUpdateWithCountersOver500Tables(benchmark::State &state)
{
    ListCashierTableLogic *logic = benchShop(10, 50);
    const TablePtr table = logic->stateGroups[5].allList[21];
    const QString codes[] = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("1")};
    int i = 0;
    for (auto _ : state) {
        logic->_upDateTableByTableId(codes[i++ % 4], table, 3);
        benchmark::DoNotOptimize(logic->toSettleCount);
    }
}
BENCHMARK(BM_StatusUpdateWithCountersOver500Tables);

void BM_SearchOver1000Tables(benchmark::State &state)
{
    benchShop(10, 100);
    TableSearchLogic *search = TableSearchLogic::to();
    for (auto _ : state) {
        search->updateSpuList(QStringLiteral("Bar3"));
        benchmark::DoNotOptimize(search->resultList.size());
    }
}
BENCHMARK(BM_SearchOver1000Tables);

void BM_BatchOf100Previews(benchmark::State &state)
{
    QStandardPaths::setTestModeEnabled(true);
    TempHome home;
    QCoro::waitFor(SpManager::getInstance());
    QCoro::waitFor(SpManager::putBool(QString::fromLatin1(SpKeys::tableRemainAmountSwitch), true));
    // 400 tables, a quarter of them to settle, each with its order.
    ListCashierTableLogic *logic = benchShop(4, 100);
    for (const TablePtr &table : logic->stateGroups.first().toSettleList)
        table->busiOrderId = QStringLiteral("B-") + *table->tableId;
    FakeMerchantServer server;
    server.listen(FakeMerchantServer::Scheme::Http);
    server.setDefaultReply(FakeReply::envelope(QStringLiteral("00"), QStringLiteral("ok"), {{"remainUnpaidAmount", 2050}}));
    Apis::setBaseUrl(server.baseUrl());
    ApiClientManager::_resetForTests();
    RealIpCollector::instance()._systemLookup =
        [](const QString &host) -> QCoro::Task<std::expected<QStringList, QString>> { co_return QStringList{host}; };
    for (auto _ : state) {
        QCoro::waitFor(logic->calculateAllSettleAmounts());
        benchmark::DoNotOptimize(logic->settleAmountTotal);
    }
    if (logic->stateGroups.first().toSettleList.size() != 100 || logic->settleAmountTotal != 100 * 2050)
        state.SkipWithError("not every preview of the 100 tables to settle answered");
    ApiClientManager::_resetForTests();
}
BENCHMARK(BM_BatchOf100Previews)->Unit(benchmark::kMillisecond);

} // namespace table_screen_bench

// Targets: the status update and the search run on the UI thread: each within one 16 ms frame.
// The previews of 100 tables answer a settle the cashier waits for: within half a second against
// the server on loopback, so that the program's own share never shows.
CASHIER_QT_BENCHMARK_MAIN(caseTimeTarget("status update with counters over 500 tables", "BM_StatusUpdateWithCountersOver500Tables", "ms", 16),
                          caseTimeTarget("search over 1,000 tables", "BM_SearchOver1000Tables", "ms", 16),
                          caseTimeTarget("settle previews of 100 tables", "BM_BatchOf100Previews", "ms", 500))
