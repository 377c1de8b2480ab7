// The data-sync dialog's catalogue load: the goods groups, then every goods detail in its
// sequential batches, with each server reply arriving 30 ms after the request (a stand-in
// repository answers on a real timer). Catalogues of 100, 1,000 and 5,000 goods; the time is
// dominated by the number of batches times the reply delay, so a regression in the batching shows
// at once.
#include "bench_main.h"
#include "module/app_bar/progress_dialog_logic.h"
#include "net/repository/goods_api.h"
#include "pub/service/cache_service.h"

#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>
#include <QTimer>
#include <benchmark/benchmark.h>

namespace {

constexpr int replyDelayMs = 30;

class DelayedCatalogue final : public GoodsApi {
public:
    int goods = 0;
    long details = 0;

    QCoro::Task<std::optional<ListGoodsSpu>> getListGoodsSpuNet(Text) override
    {
        co_await _delay();
        GoodsSpuTotal group;
        group.groupId = QStringLiteral("g1");
        group.groupType = QStringLiteral("1");
        QList<SpuList> spus;
        spus.reserve(goods);
        for (int i = 0; i < goods; ++i) {
            SpuList spu;
            spu.spuId = QStringLiteral("spu-%1").arg(i);
            spu.spuName = QStringLiteral("牛肉面 %1").arg(i);
            spus << spu;
        }
        group.spuList = spus;
        ListGoodsSpu reply;
        reply.rows = QList<GoodsSpuTotal>{group};
        co_return reply;
    }
    QCoro::Task<std::optional<GoodsSpuEntity>> queryGoodsSpuNet(Text spuId) override
    {
        co_await _delay();
        ++details;
        GoodsSpuEntityDetail detail;
        detail.spuId = spuId;
        detail.spuName = QStringLiteral("牛肉面");
        goods_spu::SkuList sku;
        sku.skuId = spuId.value_or(QString()) + QStringLiteral("-1");
        sku.salePrice = 1800;
        detail.skuList = QList{sku};
        GoodsSpuEntity reply;
        reply.detail = detail;
        co_return reply;
    }

private:
    static QCoro::Task<> _delay()
    {
        QTimer timer;
        timer.setSingleShot(true);
        timer.start(replyDelayMs);
        co_await timer;
    }
};

void BM_GoodsSyncWithDelayedReplies(benchmark::State &state)
{
    DelayedCatalogue repository;
    repository.goods = int(state.range(0));
    GoodsApi::install(&repository);
    for (auto _ : state) {
        CacheService::instance().clear();
        ProgressDialogLogic logic;
        bool closed = false;
        QObject::connect(&logic, &ProgressDialogLogic::closeRequested, &logic, [&closed] { closed = true; });
        logic.syncInfo();
        while (!closed)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    GoodsApi::install(nullptr);
    state.counters["details"] = double(repository.details) / double(state.iterations());
}
BENCHMARK(BM_GoodsSyncWithDelayedReplies)->ArgsProduct({benchArgs({100, 1000, 5000})})->Iterations(benchIterations(1))->Unit(benchmark::kMillisecond);

} // namespace

namespace {
// The sync's time over the replies' own: the groups' reply, then one reply time per batch, and the
// pause that shows the full bar before the dialog closes.
BenchTarget syncOverReplies(int goods)
{
    const int batches = (goods + ProgressDialogLogic::batchSize(goods) - 1) / ProgressDialogLogic::batchSize(goods);
    const double repliesSeconds = (double(1 + batches) * replyDelayMs + ProgressDialogLogic::closeDelayMs) / 1e3;
    return {"data sync of " + std::to_string(goods) + " goods / the replies' own time", "x",
            [goods, repliesSeconds](const BenchFigures &f) {
                return f.seconds("BM_GoodsSyncWithDelayedReplies/" + std::to_string(goods)) / repliesSeconds;
            },
            1.1};
}
} // namespace

// Targets: the cashier waits for the sync; the server's reply times (and the closing pause) are what
// it must take, and the program's batching and cache writes add at most a tenth to them.
CASHIER_QT_BENCHMARK_MAIN(syncOverReplies(100), syncOverReplies(1000), syncOverReplies(5000))
