// The order detail and the refund dialog on a large order: reading a 200-line order detail reply,
// and the refund selection's count and price (500 goods lines of 3 add-ons each and 20 fees, all
// selected) as every stepper and box recomputes them.
#include "bench_main.h"
#include "module/order_detail/refund_dialog_logic.h"
#include "pub/entity/order/order_detail.h"
#include "pub/entity/order/order_detail_goods.h"
#include "pub/entity/order/order_fee_entity.h"

#include <benchmark/benchmark.h>

#include <limits>

using entity::Json;

namespace {

Json detailReply()
{
    Json lines = Json::array();
    for (int i = 0; i < 200; ++i) {
        const std::string n = std::to_string(i);
        lines.push_back({{"goodsId", "G" + n}, {"spuName", "牛肉面 " + n}, {"skuNum", 2}, {"payPrice", "1500"},
                         {"salePrice", "1600"}, {"totalPrice", "3000"}, {"spuType", i % 10 ? "0" : "2"},
                         {"methodList", Json::array({{{"name", "加辣"}, {"price", 0}}})}, {"tagList", Json::array()}});
    }
    Json payments = Json::array({{{"paymentName", "现金"}, {"paymentAmount", "300.00"}, {"payAmount", "300.00"}}});
    return {{"retCode", "00"},
            {"retMsg", "ok"},
            {"detail", {{"busiOrderId", "B1"}, {"status", "3"}, {"checkoutType", "1"}, {"totalAmount", 600000},
                        {"goodsDetailVOList", lines}, {"paymentNameVoList", payments},
                        {"discountList", Json::array({{{"name", "会员折扣"}, {"amt", 500}}})}}}};
}

void BM_ReadOrderDetail(benchmark::State &state)
{
    const Json reply = detailReply();
    for (auto _ : state) {
        auto read = OrderDetail::fromJson(reply);
        if (!read || !read->detail || !read->detail->goodsDetailVOList || read->detail->goodsDetailVOList->size() != 200) {
            state.SkipWithError("the detail does not read");
            return;
        }
        benchmark::DoNotOptimize(read->detail->busiOrderId);
    }
}
BENCHMARK(BM_ReadOrderDetail)->Unit(benchmark::kMicrosecond);

// A dialog with everything offered and selected.
void fill(RefundDialogLogic &logic)
{
    Json rows = Json::array();
    for (int i = 0; i < 500; ++i) {
        const std::string n = std::to_string(i);
        Json supplies = Json::array();
        for (int s = 0; s < 3; ++s)
            supplies.push_back({{"goodsId", "A" + n + "_" + std::to_string(s)}, {"skuNum", 2}, {"payPrice", 100}});
        rows.push_back({{"goodsId", "G" + n}, {"skuNum", 3}, {"payPrice", "500"}, {"supplies", supplies}});
    }
    const auto goods = OrderDetailGoods::fromJson(Json{{"rows", rows}});
    for (const auto &line : *goods->rows)
        logic.refundGoods().append(line);
    Json fees = Json::array();
    for (int f = 0; f < 20; ++f)
        fees.push_back({{"feeId", "F" + std::to_string(f)}, {"feeNum", 2}, {"payPrice", "300"}});
    const auto read = OrderFeeEntity::fromJson(Json{{"detail", {{"orderFeeItemVOList", fees}}}});
    for (const auto &fee : *read->detail->orderFeeItemVOList)
        logic.orderFeeList().append(fee);
    logic.calculateTotalNum();
    logic.selectedAll(true);
}

// A dialog opened for an order with more left to refund than any selection comes to.
OrderDetailDialogs::RefundInputs uncapped()
{
    OrderDetailDialogs::RefundInputs inputs;
    inputs.refundableAmount = std::numeric_limits<qint64>::max();
    return inputs;
}

void BM_CalculateCommitInfo(benchmark::State &state)
{
    RefundDialogLogic logic(uncapped());
    fill(logic);
    for (auto _ : state) {
        logic.calculateCommitInfo();
        benchmark::DoNotOptimize(logic.amount());
    }
    if (!logic.allSelected() || logic.selectedRefundGoods().size() != 2000)
        state.SkipWithError("the selection is not whole");
}
BENCHMARK(BM_CalculateCommitInfo)->Unit(benchmark::kMicrosecond);

void BM_CalculateTotalNum(benchmark::State &state)
{
    RefundDialogLogic logic(uncapped());
    fill(logic);
    for (auto _ : state) {
        logic.calculateTotalNum();
        benchmark::DoNotOptimize(logic.totalNum());
    }
    if (logic.totalNum() != 500 * 3 + 500 * 3 * 2 + 20 * 2)
        state.SkipWithError("the count is wrong");
}
BENCHMARK(BM_CalculateTotalNum)->Unit(benchmark::kMicrosecond);

} // namespace

// Targets: the detail is read between the reply and the pane's redraw, within one 16 ms frame; a
// stepper's recompute leaves half of that frame to the rows it changes.
CASHIER_QT_BENCHMARK_MAIN(caseTimeTarget("read a 200-line order detail", "BM_ReadOrderDetail", "ms", 16),
                          caseTimeTarget("price a 500-line refund selection", "BM_CalculateCommitInfo", "ms", 8),
                          caseTimeTarget("count a 500-line refund order", "BM_CalculateTotalNum", "ms", 8));
