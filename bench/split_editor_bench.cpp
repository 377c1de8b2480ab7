// The bill pane of the split editor with 26 bills drawn offscreen at 1920 x 1080.
//
// BM_StripScrollFrame: the strip moves by one step; the time until the frame is drawn.
// BM_SelectCardFrame: another card becomes current; the time until the frame is drawn.
// Targets: each within one 16 ms frame.
#include "bench_main.h"
#include "bench_targets.h"
#include "module/aa_pay/provider/aa_pay_providers.h"
#include "pub/res/screen_scale.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>

// Times redraws of a bill pane built from QML, driving the real view through the program's shared
// state. Each case first fills the AaPayProviders singleton with bills, then opens a Pane over it,
// so the views find their data when they are created. An iteration changes one thing, lets the
// event loop deliver it and grabs the window, which makes the measured time include rendering. The
// main function sets up the offscreen platform and compares the two cases with their limits.
CASHIER_BENCH_IMPORT_QML_PLUGIN(CashierPlugin)
// The split views live in the dine-in checkout's module.
CASHIER_BENCH_IMPORT_QML_PLUGIN(CashierDineInCheckoutPlugin)

namespace split_editor_bench {

// Replaces the bills in the singleton, which outlives a case, so each case calls this before
// opening its pane and does not inherit the other's state.
void fillBills(int count)
{
    QList<BillData> bills;
    for (int i = 0; i < count; ++i) {
        BillData bill;
        bill.billId = QStringLiteral("bill-%1").arg(i + 1);
        bill.billName = QString::number(i + 1);
        QList<GoodsInfo> lines;
        for (int j = 0; j < 4; ++j) {
            GoodsInfo line;
            line.itemId = QStringLiteral("i-%1-%2").arg(i).arg(j);
            line.languageSkuName = QStringLiteral("宫保鸡丁 %1").arg(j);
            line.price = 1200 + j * 100;
            line.num = 1;
            lines << line;
        }
        bill.goodsList = lines;
        bill.goodsAmount = 5000;
        bill.packageFeeAmount = 200;
        bill.billAmount = 5200;
        bill.totalAmount = 5200;
        // Every fifth bill gets status "1": with 26 bills these are i = 0, 5, 10, 15, 20 and 25,
        // so the strip draws both statuses.
        bill.payStatus = i % 5 == 0 ? QStringLiteral("1") : QStringLiteral("0");
        bills << bill;
    }
    AaPayProviders &p = AaPayProviders::instance();
    const AaBillList list = AaPayProviders::makeBills(bills);
    p.setAaPayGoodsList({});
    p.setOrderBillList(list);
    p.setOldOrderBillList(list);
    // The selection goes back to 1, the value from which BM_SelectCardFrame starts counting.
    p.setBillSwitchOrder(1);
}

// Member order matters: destruction runs backwards, so the window goes first, then the QML tree,
// and the engine last, after the objects it created. The strip pointer owns nothing and is valid
// only while root lives.
struct Pane {
    QQmlEngine engine;
    std::unique_ptr<QObject> root;
    std::unique_ptr<QQuickWindow> window;
    QQuickItem *strip = nullptr;

    bool open()
    {
        ScreenScale::instance().setWindowWidth(1920);
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Cashier\nimport Cashier.Kit\nimport Cashier.Intl\nimport Cashier.DineInCheckout\n"
                          "Item { width: 1920; height: 1024; SplitGoodsViewState { id: e }\n"
                          " BillView { objectName: \"pane\"; width: 1920 * 797 / 1080; height: 1024; editor: e } }",
                          QUrl(QStringLiteral("file:///bench/SplitEditorStrip.qml")));
        root.reset(component.create());
        auto *item = qobject_cast<QQuickItem *>(root.get());
        // A QML error makes create() return null, and the cast then gives null too, so a broken
        // import ends here.
        if (!item)
            return false;
        window = std::make_unique<QQuickWindow>();
        window->resize(1920, 1080);
        // This sets the visual parent only; root still owns the item.
        item->setParentItem(window->contentItem());
        window->show();
        strip = find(item, QStringLiteral("billViewStrip"));
        return strip != nullptr;
    }
    // Depth-first search through visual children, testing the item itself first; the item must not
    // be null.
    static QQuickItem *find(QQuickItem *item, const QString &name)
    {
        if (item->objectName() == name)
            return item;
        for (QQuickItem *child : item->childItems())
            if (QQuickItem *found = find(child, name))
                return found;
        return nullptr;
    }
};

void BM_StripScrollFrame(benchmark::State &state)
{
    fillBills(26);
    Pane pane;
    if (!pane.open()) {
        state.SkipWithError("the pane failed to load");
        return;
    }
    const qreal maxX = pane.strip->property("contentWidth").toReal() - pane.strip->width();
    qreal x = 0;
    for (auto _ : state) {
        // Steps by 400 and returns to 0 when the next step would pass the end: with maxX 1000, x
        // runs 400, 800, 0.
        x = x + 400 > maxX ? 0 : x + 400;
        pane.strip->setProperty("contentX", x);
        QCoreApplication::processEvents();
        // The offscreen platform swaps no frame by itself: a grab renders the changed scene at once.
        benchmark::DoNotOptimize(pane.window->grabWindow());
    }
    state.counters["cards"] = 26;
}
BENCHMARK(BM_StripScrollFrame)->Unit(benchmark::kMillisecond)->Iterations(benchIterations(30));

void BM_SelectCardFrame(benchmark::State &state)
{
    fillBills(26);
    Pane pane;
    if (!pane.open()) {
        state.SkipWithError("the pane failed to load");
        return;
    }
    int i = 1;
    for (auto _ : state) {
        // Cycles through 1 to 25, starting with 2; 25 % 25 + 1 gives 1 again. The value differs
        // from the previous one each time, so no iteration sets the current card anew.
        i = i % 25 + 1;
        AaPayProviders::instance().setBillSwitchOrder(i);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(pane.window->grabWindow());
    }
}
BENCHMARK(BM_SelectCardFrame)->Unit(benchmark::kMillisecond)->Iterations(benchIterations(30));

} // namespace split_editor_bench

CASHIER_BENCH_PROGRAM_MAIN(argc, argv)
{
    // Must precede QGuiApplication, which loads the platform plugin in its constructor; a platform
    // already set in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QGuiApplication app(argc, argv);
    // Figures come in seconds and limits are in milliseconds, hence the factor: 0.012 s becomes
    // 12, under 16. Cases are looked up by name, so renaming a benchmark function means changing
    // its string here.
    const std::vector<BenchTarget> targets = {
        {"split editor, another card chosen, 26 bills, until the frame", "ms",
         [](const BenchFigures &f) { return f.seconds("BM_SelectCardFrame") * 1e3; }, 16},
        {"split editor, strip moved one step, 26 bills, until the frame", "ms",
         [](const BenchFigures &f) { return f.seconds("BM_StripScrollFrame") * 1e3; }, 16},
    };
    return runBenchmarksWithTargets(argc, argv, targets);
}
