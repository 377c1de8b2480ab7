// The dine-in ordering cart's recalculation on every count change: the sum of 100 lines (a quarter
// of them set meals with add-ons and practices) and the customer-screen JSON of the whole cart,
// handed to a recording customer screen. Target: well within one 16 ms frame.
#include "bench_targets.h"
#include "module/after_payment_home/order_meal/after_shopping_trolley_logic.h"
#include "module/config/order_meal_hooks.h"
#include "pub/entity/request/place_order_request_entity.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

GoodsInfo benchLine(int i)
{
    GoodsInfo line;
    line.itemId = QStringLiteral("71765800000%1").arg(i);
    line.spuId = QStringLiteral("SPU%1").arg(i % 50);
    line.skuId = QStringLiteral("SKU%1").arg(i);
    line.skuName = QStringLiteral("双人套餐 %1").arg(i);
    line.num = 2;
    line.price = 3000;
    line.spuType = i % 4 == 0 ? QStringLiteral("3") : QStringLiteral("0");
    AttachInfo honey(QStringLiteral("加料"), 50, QStringLiteral("A1"), QStringLiteral("PA"));
    line.attachList = QList<AttachInfo>{honey, honey};
    line.methodList = QList<MethodInfo>{MethodInfo(QStringLiteral("M1"), QStringLiteral("少辣"), 100)};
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

void BM_OrderingCartRecalculation(benchmark::State &state)
{
    int argc = 1;
    char name[] = "ordering_cart_bench";
    char *argv[] = {name};
    QCoreApplication app(argc, argv);
    qint64 bytes = 0;
    OrderMealHooks::instance().sendToCustomerScreen = [&](const QString &, const QVariantMap &arguments) {
        bytes += arguments.size();
    };
    OrderMealHooks::instance().writePriceDisplay = [](const QString &) {};
    AfterShoppingTrolleyLogic cart;
    for (int i = 0; i < 100; ++i)
        cart.goodsList.push_back(benchLine(i));
    for (auto _ : state) {
        cart.updateGoodsNum(1, true, 50);
        benchmark::DoNotOptimize(cart.cartAmount);
    }
    benchmark::DoNotOptimize(bytes);
}
BENCHMARK(BM_OrderingCartRecalculation)->Unit(benchmark::kMillisecond);

// The body of placing that cart as an order: every line's JSON and the request text. Target: well
// within one 16 ms frame, since it runs between the tap and the request.
void BM_PlaceOrderBody(benchmark::State &state)
{
    QList<GoodsInfo> lines;
    for (int i = 0; i < 100; ++i)
        lines.push_back(benchLine(i));
    qsizetype size = 0;
    for (auto _ : state) {
        const PlaceOrderRequestEntity request({.busiOrderId = QStringLiteral("B1"),
                                               .deviceId = QStringLiteral("88"),
                                               .goodsList = PlaceOrderRequestEntity::goodsLines(lines),
                                               .isPrintGuestOrder = QStringLiteral("1"),
                                               .isPrintProductionOrder = QStringLiteral("0"),
                                               .merchId = QStringLiteral("M1"),
                                               .remark = QStringLiteral("少盐"),
                                               .shopId = QStringLiteral("S1"),
                                               .tableId = QStringLiteral("T1")});
        size += placeOrderRequestEntityToJson(request).size();
    }
    benchmark::DoNotOptimize(size);
}
BENCHMARK(BM_PlaceOrderBody)->Unit(benchmark::kMillisecond);

} // namespace

// Targets: each within one 16 ms frame (a count change, the place-order tap).
CASHIER_BENCHMARK_MAIN(caseTimeTarget("dine-in cart of 100 lines recalculated", "BM_OrderingCartRecalculation", "ms", 16),
                       caseTimeTarget("place-order body of 100 lines", "BM_PlaceOrderBody", "ms", 16));
