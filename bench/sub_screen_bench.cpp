// One 200-line cart reaching the customer screen: the line of the link decoded, the state's
// handler, the rows the pages read, and one offscreen frame of the order page. Target: under 50 ms.
#include "bench_main.h"
#include "global/sub_window_manager.h"
#include "sub_screen/sub_screen_widget_state.h"
#include "sub_screen/sub_window_channel.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QtQml/qqmlextensionplugin.h>

CASHIER_BENCH_IMPORT_QML_PLUGIN(CashierPlugin)

namespace {

QByteArray cartLine()
{
    QVariantList lines;
    // Every row carries one method and one fixed item, so nested lists are decoded for each of the
    // 200. Quantities cycle 1, 2, 3 and prices run from 1000 to 1199; row 4, for example, has num
    // 2 and price 1004.
    for (int i = 0; i < 200; ++i)
        lines << QVariantMap{{QStringLiteral("skuName"), QStringLiteral("商品%1").arg(i)},
                             {QStringLiteral("num"), 1 + i % 3},
                             {QStringLiteral("price"), 1000 + i},
                             {QStringLiteral("methodList"), QVariantList{QVariantMap{{QStringLiteral("name"), QStringLiteral("微辣")}}}},
                             {QStringLiteral("fixedSkuList"), QVariantList{QVariantMap{{QStringLiteral("skuName"), QStringLiteral("可乐")}}}}};
    return SubWindowManager::encode(QStringLiteral("goodsList"),
                                    {{QStringLiteral("goodsList"), lines}, {QStringLiteral("orderRealAmt"), 250000}}, 1);
}

void BM_goodsListToFrame(benchmark::State &s)
{
    // The channel and the state are declared before the view because the QML holds pointers to
    // both: locals are destroyed in reverse order, so the view goes first.
    SubWindowChannel channel(1, {});
    SubScreenWidgetState state;
    state.setLocaleSwitch([](const QString &, const QString &) {});
    state.initState(&channel);
    // Handed straight to the handler, not through the channel, so the display type is set before
    // the page is created and stays outside the timing.
    state._handleMethodCallback(QStringLiteral("subConfigJson"),
                                {{QStringLiteral("subConfigJson"), QVariantMap{{QStringLiteral("orderDisplayType"), QStringLiteral("2")}}}});
    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    // Must precede setSource, which creates the root object with these values.
    view.setInitialProperties({{QStringLiteral("channel"), QVariant::fromValue(&channel)},
                               {QStringLiteral("subState"), QVariant::fromValue(&state)}});
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1920, 1080);
    view.setSource(QUrl(QStringLiteral("qrc:/Cashier/sub_screen/SubWinApp.qml")));
    view.show();
    // Encoded once outside the loop, so the sender's work is not measured.
    const QByteArray line = cartLine();
    for (auto _ : s) {
        // No events are processed between these two calls, so the grabbed frame shows only what
        // handleLine changes before it returns. The grab renders at once and reads the image back,
        // which counts in the time too.
        channel.handleLine(line);
        benchmark::DoNotOptimize(view.grabWindow());
    }
}
BENCHMARK(BM_goodsListToFrame)->Unit(benchmark::kMillisecond);

} // namespace

// Target: under 50 ms (see above).
CASHIER_GUI_BENCHMARK_MAIN(caseTimeTarget("200-line cart to the customer screen's frame", "BM_goodsListToFrame", "ms", 50))
