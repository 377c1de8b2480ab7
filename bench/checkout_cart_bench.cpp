// The dine-in checkout's work on each bill reload and tap: decoding a 150-line bill (set meals,
// discounts, 10 split bills), handing its lines to the checkout cart and composing the rows the
// cart view draws; select-all over 150 lines in batch mode; and the frame of the cart list
// (150 lines, offscreen at 1920 x 1080) after select-all flips every drawn row. Target: each well
// within one 16 ms frame.
#include "module/after_account/after_account_shopping_trolley_logic.h"
#include "module/config/order_meal_hooks.h"
#include "pub/entity/order/return_preview_order_info_entity.h"
#include "pub/res/screen_scale.h"

#include "bench_main.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>

CASHIER_BENCH_IMPORT_QML_PLUGIN(CashierPlugin)
// The checkout's cart list lives in the dine-in checkout's module.
CASHIER_BENCH_IMPORT_QML_PLUGIN(CashierDineInCheckoutPlugin)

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
        line["optionalSkuList"] = BenchJson::array({item});
    }
    return line;
}

// The bill as the checkout reads it, or the case stopped with the reader's reason.
std::optional<ReturnPreviewOrderInfoEntity> checkoutBenchRead(benchmark::State &state, const BenchJson &json)
{
    auto bill = ReturnPreviewOrderInfoEntity::fromJson(json);
    if (!bill || !bill->goodsList) {
        state.SkipWithError(("the bill does not read: " + (bill ? QStringLiteral("no goods") : bill.error().toString()))
                                .toStdString()
                                .c_str());
        return std::nullopt;
    }
    return std::move(*bill);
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
        const auto bill = checkoutBenchRead(state, BenchJson::parse(text));
        if (!bill)
            return;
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
    const auto bill = checkoutBenchRead(state, checkoutBenchBill());
    if (!bill)
        return;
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

// One frame of the cart list: select-all flips, every drawn row (and set-meal item) redraws.
void BM_CheckoutCartListFrame(benchmark::State &state)
{
    OrderMealHooks::instance().sendToCustomerScreen = [](const QString &, const QVariantMap &) {};
    ScreenScale::instance().setWindowWidth(1920);
    const auto bill = checkoutBenchRead(state, checkoutBenchBill());
    if (!bill)
        return;
    AfterAccountShoppingTrolleyLogic cart;
    cart.updateAddGoods(bill->busiOrderId, 0, *bill->goodsList, 0, std::nullopt);
    cart.batchOperation();

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    // The cart column's share of the width: 283 of 1080.
    component.setData("import QtQuick\nimport Cashier\nimport Cashier.Kit\nimport Cashier.Intl\nimport Cashier.DineInCheckout\n"
                      "AfterAccountShoppingTrolleyGoodsList { width: 1920 * 283 / 1080; height: 900 }",
                      QUrl(QStringLiteral("file:///bench/CheckoutCartList.qml")));
    std::unique_ptr<QObject> root(component.createWithInitialProperties({{QStringLiteral("cart"), QVariant::fromValue(&cart)}}));
    auto *list = qobject_cast<QQuickItem *>(root.get());
    if (!list) {
        // This version of the library keeps the C string itself and reads it when it reports:
        // the text must outlive the run.
        static std::string why;
        why = component.errorString().toStdString();
        state.SkipWithError(why.c_str());
        return;
    }
    QQuickWindow window;
    window.resize(1920, 1080);
    list->setParentItem(window.contentItem());
    window.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window.grabWindow());
    bool on = true;
    for (auto _ : state) {
        cart.setInBatchOperationAllSelect(on);
        on = !on;
        // The offscreen platform swaps no frame by itself: a grab renders the changed scene at once.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window.grabWindow());
    }
    state.counters["lines"] = cart.goodsCount();
}
BENCHMARK(BM_CheckoutCartListFrame)->Unit(benchmark::kMillisecond);

} // namespace

// Targets: each within one 16 ms frame (a bill reload, a tap and the cart list's redraw).
CASHIER_GUI_BENCHMARK_MAIN(caseTimeTarget("checkout: 150-line bill decoded and handed to the cart", "BM_CheckoutBillReload", "ms", 16),
                           caseTimeTarget("checkout: select-all over 150 lines", "BM_CheckoutSelectAll", "ms", 16),
                           caseTimeTarget("checkout: the cart list's frame after select-all", "BM_CheckoutCartListFrame", "ms", 16));
