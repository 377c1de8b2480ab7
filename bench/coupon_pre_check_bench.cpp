// The coupon pre-check body of a large sale: 100 member coupons, each with goods links, time
// windows and shops, and 50 goods lines, written as the JSON text the request sends. The coupons
// are read from their server form once, as the coupon page delivers them.
#include "bench_targets.h"
#include "pub/entity/member/request_coupon_pre_check.h"

#include <benchmark/benchmark.h>

namespace coupon_pre_check_bench {

entity::Json benchCouponJson(int i)
{
    const std::string n = std::to_string(i);
    entity::Json links = entity::Json::array();
    for (int k = 0; k < 4; ++k)
        links.push_back({{"skuName", "商品" + std::to_string(k)}, {"price", 1800 + k}, {"skuId", "K" + std::to_string(k)},
                         {"groupName", "饮品"}, {"groupId", "G1"}});
    return {{"applicableChannel", {"1", "2", "3"}},
            {"applicableGoodsLinkId", links},
            {"applicableGoodsLinkType", "1"},
            {"applicableGoodsRange", "1"},
            {"applicableTime", {{{"start", "10:00"}, {"end", "14:00"}}, {{"start", "17:00"}, {"end", "21:00"}}}},
            {"applicableWeek", {"1", "2", "3", "4", "5"}},
            {"couponAmount", 500 + i},
            {"couponCode", "CODE" + n},
            {"couponEntityId", "CE" + n},
            {"couponName", "满50减5 #" + n},
            {"couponType", "0001"},
            {"effectiveTimeEnd", "2026-12-31 23:59:59"},
            {"effectiveTimeStart", "2026-12-01 00:00:00"},
            {"isThreshold", "1"},
            {"lowerThreshold", 5000},
            {"merchId", "M1"},
            {"shopId", "S1"},
            {"status", "1"},
            {"applicableShopList", {{{"shopId", "S1"}, {"shopName", "一号店"}}}}};
}

RequestCouponPreCheck benchRequest()
{
    RequestCouponPreCheck request;
    QList<CouponEntity> coupons;
    for (int i = 0; i < 100; ++i)
        coupons.append(*CouponEntity::fromJson(benchCouponJson(i)));
    QList<RequestCouponPreCheck::Goods> lines;
    for (int i = 0; i < 50; ++i) {
        RequestCouponPreCheck::Goods line;
        line.skuId = QStringLiteral("K%1").arg(i);
        line.groupId = QStringLiteral("G%1").arg(i % 5);
        line.realAmount = QString::number(1800 + i * 10);
        lines.append(line);
    }
    request.goodsList = lines;
    request.couponEntityList = coupons;
    request.merchId = QStringLiteral("M1");
    request.shopId = QStringLiteral("S1");
    return request;
}

void BM_PreCheckBody(benchmark::State &state)
{
    const RequestCouponPreCheck loaded = benchRequest();
    const QList<CouponEntity> coupons = *loaded.couponEntityList;
    const QList<RequestCouponPreCheck::Goods> lines = *loaded.goodsList;
    std::size_t bytes = 0;
    for (auto _ : state) {
        // As the benefits controller does for every page of coupons: the request of the page and
        // the sale's goods lines, then its JSON text.
        RequestCouponPreCheck request;
        request.goodsList = lines;
        request.couponEntityList = coupons;
        request.merchId = loaded.merchId;
        request.shopId = loaded.shopId;
        const QString body = requestGoodsCalculateToJson(request);
        bytes += std::size_t(body.size());
        benchmark::DoNotOptimize(body);
    }
    state.SetBytesProcessed(std::int64_t(bytes));
    state.counters["coupons"] = double(coupons.size());
    state.counters["lines"] = double(lines.size());
}
BENCHMARK(BM_PreCheckBody);

} // namespace coupon_pre_check_bench

// Target: the body is written on the UI thread when the coupon page opens or a coupon is ticked;
// within one 16 ms frame the tap shows no stall.
CASHIER_BENCHMARK_MAIN(caseTimeTarget("coupon pre-check body, 100 coupons and 50 lines", "BM_PreCheckBody", "ms", 16));
