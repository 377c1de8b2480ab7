// The table grid of "/table" with 300 tiles drawn offscreen at 1920 x 1080.
//
// BM_MinuteRebuildFrame: the clock value moves to the next minute; the time until the next frame
// is drawn (every elapsed-time text on screen rebuilt and rendered).
// BM_IdleCpuBetweenMinutes: one second of the event loop with the app-wide timer running and
// nothing else happening; the counter "cpu_percent" is the process CPU time over that second.
#include "bench_main.h"
#include "fake_clock.h"
#include "pub/widget/navigation/controller_registry.h"
#include "module/after_payment_home/table/list_cashier_table_logic.h"
#include "net/apis.h"
#include "net/net_ui_hooks.h"
#include "pub/manager/app_global_timer_manager.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <ctime>

CASHIER_BENCH_IMPORT_QML_PLUGIN(CashierPlugin)
// The table screen's views live in the dine-in module.
CASHIER_BENCH_IMPORT_QML_PLUGIN(CashierDineInPlugin)

namespace table_tiles_bench {

class OnTableScreen final : public NetUiHooks {
public:
    QString currentRoute() const override { return QStringLiteral("/table"); }
};

// One area of `count` tables (list mode: the all-areas page first), opened and to-settle tables
// with a start time so that their tiles carry a timer.
void fillTables(ListCashierTableLogic *logic, int count)
{
    logic->stateGroups.clear();
    logic->areaGroups.clear();
    TableStateDate all(QStringLiteral("All"), std::nullopt);
    TableStateDate hall(QStringLiteral("Hall"), QStringLiteral("A1"));
    TableAreaGroup allArea, hallArea;
    const QString codes[] = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    for (int i = 0; i < count; ++i) {
        auto t = std::make_shared<TableInfo>();
        t->tableId = QStringLiteral("T%1").arg(i);
        t->codeDesc = QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0'));
        t->areaId = QStringLiteral("A1");
        t->tableStatus = codes[i % 4];
        t->peopleNum = 4;
        t->peopleNowNum = 2;
        t->updateTime = qint64(i) * 60000;
        t->settleAmount = 100 * i;
        hall.allList << t;
        *hall.listOf(*t->tableStatus) << t;
        hallArea.tableCodeList << t;
    }
    all.allList = hall.allList;
    all.freeList = hall.freeList;
    all.orderingList = hall.orderingList;
    all.toSettleList = hall.toSettleList;
    all.toClearList = hall.toClearList;
    allArea.tableCodeList = hallArea.tableCodeList;
    logic->stateGroups << all << hall;
    logic->areaGroups << allArea << hallArea;
    logic->setIndex(0);
}

struct TileScreen {
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    std::unique_ptr<QQuickWindow> window;
    int tiles = 0;

    bool open()
    {
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Cashier\nimport Cashier.Kit\nimport Cashier.Intl\nimport Cashier.DineIn\n"
                          "CashierTableCoreBodyGridView { width: 1920 * 912 / 1080; height: 1000; u: 1920 / 1080;"
                          " logic: Controllers.find(\"ListCashierTableLogic\") }",
                          QUrl(QStringLiteral("file:///bench/TableTiles.qml")));
        root.reset(component.create());
        auto *item = qobject_cast<QQuickItem *>(root.get());
        if (!item) {
            for (const QQmlError &e : component.errors())
                fprintf(stderr, "%s\n", qPrintable(e.toString()));
            return false;
        }
        window = std::make_unique<QQuickWindow>();
        window->resize(1920, 1080);
        item->setParentItem(window->contentItem());
        window->show();
        waitFrame();
        tiles = countTiles(item);
        return true;
    }
    static int countTiles(QQuickItem *item)
    {
        int n = item->objectName().startsWith(QLatin1String("tableCard_")) ? 1 : 0;
        for (QQuickItem *child : item->childItems())
            n += countTiles(child);
        return n;
    }
    void waitFrame()
    {
        QEventLoop loop;
        QObject::connect(window.get(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
    }
};

ListCashierTableLogic *tableScreen()
{
    // Nothing answers here: the load the controller starts fails and the tables are filled below.
    Apis::setBaseUrl(QStringLiteral("http://127.0.0.1:9/"));
    ListCashierTableLogic::registerType();
    ControllerRegistry::instance().put(QStringLiteral("ListCashierTableLogic"), QString(), ControllerRegistry::appOwner);
    auto *logic = ListCashierTableLogic::to();
    for (int i = 0; i < 50; ++i)
        QCoreApplication::processEvents();
    fillTables(logic, 300);
    return logic;
}

void BM_MinuteRebuildFrame(benchmark::State &state)
{
    OnTableScreen hooks;
    NetUiHooks::install(&hooks);
    FakeClock clock;
    clock.setNow(QDateTime::fromMSecsSinceEpoch(400 * 60000));
    tableScreen();
    TileScreen screen;
    if (!screen.open()) {
        state.SkipWithError("the grid failed to load");
        return;
    }
    AppGlobalTimerManager &timer = AppGlobalTimerManager::instance();
    for (auto _ : state) {
        clock.advance(60000);
        timer.tick();
        // The offscreen platform swaps no frame by itself: a grab renders the changed scene at once.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(screen.window->grabWindow());
    }
    state.counters["tiles_built"] = screen.tiles;
    NetUiHooks::install(nullptr);
}
BENCHMARK(BM_MinuteRebuildFrame)->Unit(benchmark::kMillisecond)->Iterations(benchIterations(30));

double processCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

void BM_IdleCpuBetweenMinutes(benchmark::State &state)
{
    OnTableScreen hooks;
    NetUiHooks::install(&hooks);
    tableScreen();
    TileScreen screen;
    if (!screen.open()) {
        state.SkipWithError("the grid failed to load");
        return;
    }
    AppGlobalTimerManager::instance().startTimer();
    double percent = 0;
    for (auto _ : state) {
        const double cpu = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        QEventLoop loop;
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        loop.exec();
        percent = 100.0 * (processCpuSeconds() - cpu) / (double(wall.nsecsElapsed()) / 1e9);
    }
    state.counters["cpu_percent"] = percent;
    NetUiHooks::install(nullptr);
}
BENCHMARK(BM_IdleCpuBetweenMinutes)->Unit(benchmark::kMillisecond)->Iterations(benchIterations(3));

} // namespace table_tiles_bench

// Targets: the minute's rebuild within one 16 ms frame; between minutes the register idles at
// 2 % CPU or less (a fanless till runs all day, and idle work drains a laptop till's battery).
CASHIER_GUI_BENCHMARK_MAIN(caseTimeTarget("table grid of 300 tiles, the minute's rebuild frame", "BM_MinuteRebuildFrame", "ms", 16),
                           caseCounterTarget("table grid idle between minutes, CPU", "BM_IdleCpuBetweenMinutes", "cpu_percent", "%", 2))
