// The pay-first cart taking a calculated answer of 100 lines (a quarter of them set meals with
// add-ons and practices): the lines replace the cart's, the whole answer goes to a recording
// customer screen as JSON and the cart redraws. Target: well within one 16 ms frame.
#include "bench_targets.h"
#include "module/advance_payment_home/logic/advance_shopping_trolley_logic.h"
#include "module/config/order_meal_hooks.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

GoodsInfo advanceBenchLine(int i)
{
    GoodsInfo line;
    line.itemId = QStringLiteral("81765800000%1").arg(i);
    line.uniqueId = QStringLiteral("U%1").arg(i);
    line.spuId = QStringLiteral("SPU%1").arg(i % 50);
    line.skuId = QStringLiteral("SKU%1").arg(i);
    line.skuName = QStringLiteral("双人套餐 %1").arg(i);
    line.num = 2;
    line.price = 3000;
    line.spuType = i % 4 == 0 ? QStringLiteral("3") : QStringLiteral("0");
    AttachInfo honey(QStringLiteral("加料"), 50, QStringLiteral("A1"), QStringLiteral("PA"));
    line.attachList = QList<AttachInfo>{honey, honey};
    line.methodList = QList<MethodInfo>{MethodInfo(QStringLiteral("M1"), QStringLiteral("少辣"), 100)};
    StatisticGoods sums;
    sums.allRealPriceSum = 6300;
    sums.allGoodsNum = 2;
    line.statisticGoods = sums;
    if (i % 4 == 0) {
        SubGoodsInfo item;
        item.skuId = QStringLiteral("F%1").arg(i);
        item.skuName = QStringLiteral("薯条");
        item.num = 2;
        item.attachList = line.attachList;
        item.methodList = line.methodList;
        line.fixedSkuList = QList<SubGoodsInfo>{item, item};
        line.optionalSkuList = QList<SubGoodsInfo>{item};
    }
    return line;
}

void BM_AdvanceCartTakesCalculatedAnswer(benchmark::State &state)
{
    int argc = 1;
    char name[] = "advance_cart_bench";
    char *argv[] = {name};
    QCoreApplication app(argc, argv);
    qint64 messages = 0;
    OrderMealHooks::instance().sendToCustomerScreen = [&](const QString &, const QVariantMap &) { ++messages; };
    OrderMealHooks::instance().writePriceDisplay = [](const QString &) {};
    QList<GoodsInfo> lines;
    for (int i = 0; i < 100; ++i)
        lines.push_back(advanceBenchLine(i));
    AllStatisticGoods totals;
    totals.allGoodsNum = 200;
    totals.allRealPriceSum = 630000;
    ReturnGoodsCalculateDetail detail({.allStatisticGoods = totals, .goodsList = lines, .orderRealAmt = 630000});
    AdvanceShoppingTrolleyLogic cart;
    for (auto _ : state) {
        cart.updateAllGoods(detail);
        benchmark::DoNotOptimize(cart.goodsList.size());
    }
    benchmark::DoNotOptimize(messages);
}
BENCHMARK(BM_AdvanceCartTakesCalculatedAnswer)->Unit(benchmark::kMillisecond);

} // namespace

// Target: the answer taken and drawn within one 16 ms frame, the cart being on the frame's road.
CASHIER_BENCHMARK_MAIN(caseTimeTarget("pay-first cart takes a 100-line calculated answer", "BM_AdvanceCartTakesCalculatedAnswer",
                                      "ms", 16));
