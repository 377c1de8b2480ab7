// The sold-out page with a catalogue of 50 groups of 100 goods each.
//
// BM_ReadCatalogue: the groups reply read into its records and turned into group tabs and the
// grid cards of every group.
// BM_SearchSellClearGoods: one search over the 5,000 goods (by SKU name or pinyin code, any case).
// BM_FirstFrame: the catalogue pane built with a group of 100 cards, until its first frame.
// BM_KeptAliveGroupSwitch: another group chosen once both groups' pages are alive, until the frame.
#include "bench_main.h"
#include "fake_clock.h"
#include "intl/messages.h"
#include "module/sell_celar/sell_clear/sell_clear_logic.h"
#include "pub/entity/base/record_meta.h"
#include "pub/res/screen_scale.h"
#include "pub/widget/state_view/net_state_view_logic.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>

CASHIER_BENCH_IMPORT_QML_PLUGIN(CashierPlugin)
CASHIER_BENCH_IMPORT_QML_PLUGIN(CashierSellClearPlugin)

namespace sell_clear_bench {

using entity::Json;

std::string reply(int groups, int perGroup)
{
    Json rows = Json::array();
    for (int g = 0; g < groups; ++g) {
        Json goods = Json::array();
        for (int i = 0; i < perGroup; ++i) {
            const std::string n = std::to_string(g * perGroup + i);
            goods.push_back({{"skuId", "k" + n}, {"spuId", "p" + n}, {"skuName", "宫保鸡丁 " + n}, {"spuName", "宫保鸡丁 " + n},
                             {"spuPinyinCode", "gbjd" + n}, {"unitName", "份"}, {"spuType", i % 4 == 0 ? "2" : "0"},
                             {"latestStockNum", i % 3 == 0 ? Json(0) : Json(nullptr)}});
        }
        rows.push_back({{"groupId", "g" + std::to_string(g)}, {"groupName", "分组 " + std::to_string(g)},
                        {"stockIsNotNullNum", perGroup / 3}, {"goodsLists", goods}});
    }
    return Json{{"retCode", "00"}, {"retMsg", "ok"}, {"rows", rows}}.dump();
}

void BM_ReadCatalogue(benchmark::State &state)
{
    Messages::install();
    const std::string text = reply(50, 100);
    SellClearLogic logic;
    for (auto _ : state) {
        auto record = PackageGoodsSelectionList::fromJson(Json::parse(text));
        logic.applyGroups(record->rows.value_or(QList<SellClearLogic::GroupRows>{}));
        benchmark::DoNotOptimize(logic.tabObjects().size());
        for (int g = 0; g < 50; ++g)
            benchmark::DoNotOptimize(logic.goodsCards(g, 0));
    }
}
BENCHMARK(BM_ReadCatalogue)->Unit(benchmark::kMillisecond);

void BM_SearchSellClearGoods(benchmark::State &state)
{
    Messages::install();
    SellClearLogic logic;
    auto record = PackageGoodsSelectionList::fromJson(Json::parse(reply(50, 100)));
    logic.applyGroups(record->rows.value_or(QList<SellClearLogic::GroupRows>{}));
    for (auto _ : state) {
        logic.updateSpuList(QStringLiteral("GBJD12"));
        benchmark::DoNotOptimize(logic.searchResults().size());
    }
}
BENCHMARK(BM_SearchSellClearGoods)->Unit(benchmark::kMillisecond);

// The catalogue pane of the sold-out page (chips, arrows, kept-alive group pages) in a window of
// 1920 x 1080, over a logic that holds `groups` groups of 100 goods.
struct Pane {
    // The loaded state reaches the view after a short pause on the program's clock; this clock
    // runs it out at once (its timers are the page's only ones on that clock).
    FakeClock clock;
    SellClearLogic logic;
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    std::unique_ptr<QQuickWindow> window;

    explicit Pane(int groups)
    {
        auto record = PackageGoodsSelectionList::fromJson(Json::parse(reply(groups, 100)));
        logic.applyGroups(record->rows.value_or(QList<SellClearLogic::GroupRows>{}));
        logic.netState()->postRepositoryLoadedState();
        clock.advance(NetStateViewLogic::loadedDelayMs);
        ScreenScale::instance().setWindowWidth(1920);
        engine.addImportPath(QStringLiteral("qrc:/"));
    }
    bool open()
    {
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Cashier\nimport Cashier.Kit\nimport Cashier.SellClear\n"
                          "SellClearRightView { width: 1920 * 643 / 960; height: 1000 }",
                          QUrl(QStringLiteral("file:///bench/SellClearPane.qml")));
        root.reset(component.create());
        auto *item = qobject_cast<QQuickItem *>(root.get());
        if (!item)
            return false;
        item->setProperty("logic", QVariant::fromValue(&logic));
        window = std::make_unique<QQuickWindow>();
        window->resize(1920, 1080);
        item->setParentItem(window->contentItem());
        window->show();
        QCoreApplication::processEvents();
        // The offscreen platform swaps no frame by itself: a grab renders the scene at once.
        benchmark::DoNotOptimize(window->grabWindow());
        return true;
    }
    int cards() const { return count(qobject_cast<QQuickItem *>(root.get())); }
    static int count(QQuickItem *item)
    {
        if (!item)
            return 0;
        int n = item->objectName().startsWith(QLatin1String("sellClearCard_")) && item->isVisible() ? 1 : 0;
        for (QQuickItem *child : item->childItems())
            n += count(child);
        return n;
    }
};

void BM_FirstFrame(benchmark::State &state)
{
    Messages::install();
    int cards = 0;
    for (auto _ : state) {
        Pane pane(1);
        if (!pane.open()) {
            state.SkipWithError("the pane failed to load");
            return;
        }
        state.PauseTiming();
        cards = pane.cards();
        state.ResumeTiming();
    }
    if (cards == 0)
        state.SkipWithError("the pane showed no card");
    state.counters["cards"] = cards;
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond)->Iterations(benchIterations(10));

void BM_KeptAliveGroupSwitch(benchmark::State &state)
{
    Messages::install();
    Pane pane(2);
    if (!pane.open()) {
        state.SkipWithError("the pane failed to load");
        return;
    }
    // Both pages alive before the measure.
    pane.logic.setIndex(1);
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(pane.window->grabWindow());
    int index = 1;
    for (auto _ : state) {
        index = 1 - index;
        pane.logic.setIndex(index);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(pane.window->grabWindow());
    }
}
BENCHMARK(BM_KeptAliveGroupSwitch)->Unit(benchmark::kMillisecond)->Iterations(benchIterations(30));

} // namespace sell_clear_bench

// The page's catalogue is drawn within a frame budget of work; a search keeps up with typing; a
// group switch of the kept-alive pages fits a frame.
CASHIER_GUI_BENCHMARK_MAIN(caseTimeTarget("5,000 goods read into groups, chips and cards", "BM_ReadCatalogue", "ms", 300),
                          caseTimeTarget("a search over 5,000 goods", "BM_SearchSellClearGoods", "ms", 20),
                          caseTimeTarget("first frame of a 100-card page", "BM_FirstFrame", "ms", 500),
                          caseTimeTarget("a kept-alive group switch, until the frame", "BM_KeptAliveGroupSwitch", "ms", 16));
