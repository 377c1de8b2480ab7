// The fast-food cart calculation round without the network: serialising the request of a 60-line
// cart (a third of the lines set meals with add-ons and practices), and reading and applying the
// server's answer of the same size as the request pipeline reads a record reply (calculation,
// price display, customer screen, lines). Targets: the answer within one 16 ms frame; aim: each
// well under 2 ms.
#include "bench_targets.h"
#include "module/config/order_meal_hooks.h"
#include "module/quick_meal/quick_meal_operation_panel_utils.h"
#include "module/quick_meal/quick_meal_providers.h"

#include "bench_main.h"
#include "net/api_client_manager.h"

namespace {

GoodsInfo quickMealBenchLine(int i)
{
    GoodsInfo line;
    line.itemId = QStringLiteral("81765800000%1").arg(i);
    line.uniqueId = QStringLiteral("U%1").arg(i);
    line.spuId = QStringLiteral("SPU%1").arg(i % 20);
    line.skuId = QStringLiteral("SKU%1").arg(i);
    line.skuName = QStringLiteral("快餐套餐 %1").arg(i);
    line.num = 1;
    line.price = 2800;
    line.spuType = i % 3 == 0 ? QStringLiteral("3") : QStringLiteral("0");
    AttachInfo egg(QStringLiteral("加蛋"), 200, QStringLiteral("A1"), QStringLiteral("PA"));
    line.attachList = QList<AttachInfo>{egg};
    line.methodList = QList<MethodInfo>{MethodInfo(QStringLiteral("M1"), QStringLiteral("少辣"), 0)};
    StatisticGoods sums;
    sums.allRealPriceSum = 3000;
    sums.allGoodsNum = 1;
    line.statisticGoods = sums;
    if (i % 3 == 0) {
        SubGoodsInfo item;
        item.skuId = QStringLiteral("F%1").arg(i);
        item.skuName = QStringLiteral("可乐");
        item.num = 1;
        item.attachList = line.attachList;
        line.fixedSkuList = QList<SubGoodsInfo>{item, item};
        line.optionalSkuList = QList<SubGoodsInfo>{item};
    }
    return line;
}

QList<GoodsInfo> quickMealBenchCart()
{
    QList<GoodsInfo> lines;
    for (int i = 0; i < 60; ++i)
        lines.push_back(quickMealBenchLine(i));
    return lines;
}

void BM_QuickMealSerialiseRequest(benchmark::State &state)
{
    QuickMealCartState::instance().resetShoppingTrolleyGoodsInfoList(quickMealBenchCart());
    qint64 seq = 1765800000000;
    for (auto _ : state) {
        const QString body = requestGoodsCalculateToJson(QuickMealOperationPanelUtils::buildCalculateRequest(++seq));
        benchmark::DoNotOptimize(body.size());
    }
}
BENCHMARK(BM_QuickMealSerialiseRequest)->Unit(benchmark::kMicrosecond);

void BM_QuickMealReadAndApplyAnswer(benchmark::State &state)
{
    qint64 messages = 0;
    OrderMealHooks::instance().sendToCustomerScreen = [&](const QString &, const QVariantMap &) { ++messages; };
    OrderMealHooks::instance().writePriceDisplay = [](const QString &) {};
    AllStatisticGoods totals;
    totals.allGoodsNum = 60;
    totals.allRealPriceSum = 180000;
    const ReturnGoodsCalculateDetail answer({.allStatisticGoods = totals, .goodsList = quickMealBenchCart(), .orderRealAmt = 180000});
    nlohmann::ordered_json reply = {{"retCode", "00"}, {"retMsg", "ok"}, {"detail", answer.toJson()}};
    const QByteArray text = QByteArray::fromStdString(reply.dump());
    for (auto _ : state) {
        auto read = ApiClientManager::readRecordReply<ReturnGoodsCalculateEntity>(text);
        if (!read || !read->data || !read->data->detail || !read->data->detail->goodsList) {
            state.SkipWithError("the answer did not read");
            return;
        }
        const ReturnGoodsCalculateDetail &detail = *read->data->detail;
        QuickMealOperationPanelUtils::applyAnswer(detail, false, false);
        QuickMealOperationPanelUtils::applyAnswerLines(*detail.goodsList);
        benchmark::DoNotOptimize(QuickMealCartState::instance().goodsCount());
    }
    benchmark::DoNotOptimize(messages);
}
BENCHMARK(BM_QuickMealReadAndApplyAnswer)->Unit(benchmark::kMicrosecond);

} // namespace

CASHIER_BENCH_PROGRAM_MAIN(argc, argv)
{
    QCoreApplication app(argc, argv);
    const std::vector<BenchTarget> targets = {
        {"fast-food answer read and applied, 60 lines, within a frame", "ms",
         [](const BenchFigures &f) { return f.seconds("BM_QuickMealReadAndApplyAnswer") * 1e3; }, 16},
        {"fast-food answer read and applied, 60 lines (aim)", "ms",
         [](const BenchFigures &f) { return f.seconds("BM_QuickMealReadAndApplyAnswer") * 1e3; }, 2},
        {"fast-food request serialised, 60 lines (aim)", "ms",
         [](const BenchFigures &f) { return f.seconds("BM_QuickMealSerialiseRequest") * 1e3; }, 2},
    };
    return runBenchmarksWithTargets(argc, argv, targets);
}
