// The shift statistics board on large replies: the rows of every card built from the page
// controller's records (40 discount kinds of 50 entries, 30 voucher sources of 40 vouchers, and
// long payment, order, credit and refund lists) and the cards placed in their two columns, as the
// board does when the replies arrive.
#include "bench_main.h"
#include "module/change_shift/change_shift_ming_detail_logic.h"
#include "module/change_shift/data_statistics_view.h"
#include "module/change_shift/ming_count_data_view.h"

#include <benchmark/benchmark.h>

using entity::Json;

namespace {

template <class T>
std::optional<T> read(const Json &detail)
{
    auto record = T::fromJson(Json{{"retCode", "00"}, {"detail", detail}});
    return record ? std::optional<T>(*record) : std::nullopt;
}

void fill(ChangeShiftMingDetailLogic &logic)
{
    Json pay = Json::array();
    Json orders = Json::array();
    Json credit = Json::array();
    for (int i = 0; i < 40; ++i) {
        pay.push_back({{"paymentName", "支付方式" + std::to_string(i)}, {"num", i}, {"actualPayAmount", i * 1234}});
        orders.push_back({{"statisticsType", i % 2 ? "1" : "0"}, {"statisticsSubType", i % 3 ? "10" : "00"}, {"num", i}, {"amount", i * 99}});
        credit.push_back({{"type", std::to_string(1 + i % 3)}, {"num", i}, {"amount", i * 10}});
    }
    Json discounts = Json::array();
    for (int k = 0; k < 40; ++k) {
        Json entries = Json::array();
        for (int e = 0; e < 50; ++e)
            entries.push_back({{"discountContent", "满减活动" + std::to_string(e)}, {"num", e}, {"discountAmt", e * 100}});
        discounts.push_back({{"statisticsType", k % 9}, {"num", k}, {"discountAmt", k * 500}, {"discountStatisticsList", entries}});
    }
    Json coupons = Json::array();
    for (int s = 0; s < 30; ++s) {
        Json vouchers = Json::array();
        for (int v = 0; v < 40; ++v)
            vouchers.push_back({{"couponName", "套餐券" + std::to_string(v)}, {"num", v}, {"couponBuyPrice", v * 990}});
        coupons.push_back({{"couponSource", std::to_string(s % 8)}, {"num", s}, {"couponBuyPrice", s * 4000}, {"couponStatisticsList", vouchers}});
    }
    Json refunds = Json::array();
    for (int r = 0; r < 2; ++r) {
        Json lines = Json::array();
        for (int l = 0; l < 20; ++l)
            lines.push_back({{"paymentName", "现金"}, {"amount", l * 30}});
        refunds.push_back({{"type", std::to_string(r)}, {"num", 20}, {"amount", 600}, {"refundOrderStatisticsList", lines}});
    }
    Json members = Json::array({{{"statisticsType", "0"}, {"num", 3}}, {{"statisticsType", "1"}, {"num", 1}},
                                {{"statisticsType", "2"}, {"num", 9}}, {{"statisticsType", "4"}, {"num", 2}}});
    logic.store(read<PayStatisticsEntity>(pay));
    logic.store(read<ShiftOrderStatisticsEntity>(orders));
    logic.store(read<CreditStatisticsEntity>(credit));
    logic.store(read<DiscountStatisticsEntity>(discounts));
    logic.store(read<CouponStatisticsEntity>(coupons));
    logic.store(read<ShiftRefundOrderStatisticsEntity>(refunds));
    logic.store(read<VipStatisticsEntity>(members));
}

void BM_BuildAndPlaceTheBoard(benchmark::State &state)
{
    ChangeShiftMingDetailLogic logic;
    fill(logic);
    qsizetype rows = 0;
    for (auto _ : state) {
        QList<double> heights;
        rows = 0;
        for (const QString &id : MingCountDataView::cardIds()) {
            const std::optional<DataStatisticsView::Card> card = MingCountDataView::card(logic, id);
            const QVariantMap painted = card ? DataStatisticsView::toVariant(*card) : QVariantMap();
            const qsizetype count = painted.value(QStringLiteral("rows")).toList().size();
            rows += count;
            heights << 41.0 * double(count) + 34.0;
        }
        heights << 0.0;
        benchmark::DoNotOptimize(MingCountDataView::placeCards(heights, 10));
    }
    // 41 discount rows a kind plus the heading, 40 vouchers a source plus its summary and more.
    if (rows < 40 * 51 + 30 * 41)
        state.SkipWithError("the cards lack rows");
}
BENCHMARK(BM_BuildAndPlaceTheBoard)->Unit(benchmark::kMillisecond);

} // namespace

// Target: the board's rows are ready well within a frame after the last reply.
CASHIER_QT_BENCHMARK_MAIN(caseTimeTarget("build and place the shift board's eight cards", "BM_BuildAndPlaceTheBoard", "ms", 20));
