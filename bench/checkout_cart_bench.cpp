// The dine-in checkout's work on each bill reload and tap: decoding a 150-line bill (set meals,
// discounts, 10 split bills), handing its lines to the checkout cart and composing the rows the
// cart view draws; and select-all over 150 lines in batch mode. Target: each well within one
// 16 ms frame.
#include "module/after_account/after_account_shopping_trolley_logic.h"
#include "module/after_payment_home/order_meal/order_meal_hooks.h"
#include "pub/entity/order/return_preview_order_info_entity.h"

#include "bench_main.h"

namespace {

using BenchJson = nlohmann::ordered_json;

BenchJson checkoutBenchLine(int i)
{
    BenchJson line = {{"itemId", "I" + std::to_string(i)}, {"skuName", "双人套餐 " + std::to_string(i)},
                      {"num", 2}, {"price", 3000}, {"spuType", i % 4 == 0 ? "3" : "0"},
                      {"attachList", {{{"name", "加料"}, {"num", 1}, {"price", 50}}}},
                      {"methodList", {{{"name", "少辣"}, {"price", 0}}}},
                      {"cashierGoodsDiscount", {{"discountType", i % 7 == 0 ? "11" : "6"}}}};
    if (i % 4 == 0) {
        const BenchJson item = {{"skuName", "薯条"}, {"num", 2}, {"attachList", line["attachList"]}};
        line["fixedSkuList"] = {item, item};
        line["optionalSkuList"] = {item};
    }
    return line;
}

BenchJson checkoutBenchBill()
{
    BenchJson lines = BenchJson::array();
    for (int i = 0; i < 150; ++i)
        lines.push_back(checkoutBenchLine(i));
    BenchJson bills = BenchJson::array();
    for (int b = 0; b < 10; ++b)
        bills.push_back({{"billId", "b" + std::to_string(b)}, {"goodsList", BenchJson::array({checkoutBenchLine(b)})},
                         {"discountList", {{{"discountTypeDesc", "会员折扣"}, {"discountPriceTotal", 100}}}}});
    return {{"retCode", "00"}, {"busiOrderId", "B1"}, {"goodsList", lines}, {"totalAmount", 450000},
            {"goodsAmount", 460000}, {"totalGoodsAmount", 450000}, {"aABillFlag", "1"}, {"billModelList", bills},
            {"discountList", {{{"discountTypeDesc", "整单折扣"}, {"discountPriceTotal", 10000}}}}};
}

void BM_CheckoutBillReload(benchmark::State &state)
{
    OrderMealHooks::instance().sendToCustomerScreen = [](const QString &, const QVariantMap &) {};
    const std::string text = checkoutBenchBill().dump();
    AfterAccountShoppingTrolleyLogic cart;
    qsizetype rows = 0;
    for (auto _ : state) {
        const auto bill = ReturnPreviewOrderInfoEntity::fromJson(BenchJson::parse(text));
        cart.updateAddGoods(bill->busiOrderId, bill->goodsAmount.value_or(0), bill->goodsList.value_or(QList<GoodsInfo>()),
                            bill->totalGoodsAmount.value_or(0), bill->remark);
        rows += cart.rows().size();
    }
    benchmark::DoNotOptimize(rows);
}
BENCHMARK(BM_CheckoutBillReload)->Unit(benchmark::kMillisecond);

void BM_CheckoutSelectAll(benchmark::State &state)
{
    OrderMealHooks::instance().sendToCustomerScreen = [](const QString &, const QVariantMap &) {};
    const auto bill = ReturnPreviewOrderInfoEntity::fromJson(checkoutBenchBill());
    AfterAccountShoppingTrolleyLogic cart;
    cart.updateAddGoods(bill->busiOrderId, 0, *bill->goodsList, 0, std::nullopt);
    cart.batchOperation();
    bool on = true;
    for (auto _ : state) {
        cart.setInBatchOperationAllSelect(on);
        on = !on;
        benchmark::DoNotOptimize(cart.selectNumValue);
    }
}
BENCHMARK(BM_CheckoutSelectAll)->Unit(benchmark::kMicrosecond);

} // namespace

CASHIER_QT_BENCHMARK_MAIN();
