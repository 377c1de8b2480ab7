// The cart line records on the paths a selling screen runs on every cart change: reading and writing
// a calculated cart of 100 lines (set meals, add-ons, methods, discounts and server sums), and the
// amount plus the three missing-choice tags of 200 lines against a warm goods cache, reached through
// the program's own wiring.
#include "bench_targets.h"
#include "global/app_service_hooks.h"
#include "pub/entity/base/base_result.h"
#include "pub/entity/cart/return_goods_calculate_entity.h"
#include "pub/service/cache_service.h"

#include <benchmark/benchmark.h>

using entity::Json;

namespace {

// The index goes only into the ids, so each record has its own strings while the amounts stay the
// same and agree with each other: 3000 less the total discount of 200 leaves 2800.
Json discount(int i)
{
    return Json{{"discountPrice", 100},
                {"discountPriceTotal", 200},
                {"discountRemark", "满减"},
                {"discountType", "2"},
                {"discountTypeDesc", "满减"},
                {"uniqueId", "D" + std::to_string(i)},
                {"goodsList", Json::array({Json{{"allDiscountPriceSum", 100}, {"allOriginalPriceSum", 3000},
                                                {"name", "套餐"}, {"spuId", "SPU" + std::to_string(i)},
                                                {"uuid", "UU" + std::to_string(i)}}})},
                {"originalPrice", 3000},
                {"realPrice", 2800},
                {"sort", 1}};
}

Json attach(int i) { return Json{{"skuId", "A" + std::to_string(i)}, {"spuId", "PA"}, {"name", "加料"}, {"num", 1}, {"price", 50}}; }
Json method(int i) { return Json{{"methodId", "M" + std::to_string(i % 3)}, {"name", "少辣"}, {"price", 100}}; }

Json line(int i)
{
    const std::string n = std::to_string(i);
    // The same item goes into the fixed and the optional list below, so each line carries two
    // nested items with an add-on and a method of their own, whatever its spuType.
    Json item = {{"skuId", "F" + n}, {"spuId", "SPU" + std::to_string(i % 50)}, {"skuName", "薯条"}, {"num", 2},
                 {"addPrice", 300}, {"attachList", Json::array({attach(i)})}, {"methodList", Json::array({method(i)})},
                 {"languageSkuName", "Fries"},
                 {"multiSkuLanguageList", Json::array({Json{{"language", "en_US"}, {"value", "Fries"}}})}};
    // The values vary by position: every fourth line has spuType "3", and odd lines have a
    // discount sum of 300 where even ones have 0. passThroughFiled is a string that itself holds
    // JSON text, so its quotes are escaped when the cart is dumped.
    return Json{{"skuId", "K" + n},
                {"uniqueId", "U" + n},
                {"itemId", "7176580000" + n},
                {"skuName", "双人套餐"},
                {"spuId", "SPU" + std::to_string(i % 50)},
                {"groupId", "G1"},
                {"num", 2},
                {"spuType", i % 4 == 0 ? "3" : "0"},
                {"price", 3000},
                {"vipPrice", 2800},
                {"fixedSkuList", Json::array({item})},
                {"optionalSkuList", Json::array({item})},
                {"attachList", Json::array({attach(i), attach(i + 1)})},
                {"methodList", Json::array({method(i)})},
                {"discountList", Json::array({discount(i)})},
                {"cashierGoodsDiscount", {{"discountType", "6"}, {"goodsRate", 90}}},
                {"statisticGoods", {{"allOriginalPriceSum", 7800}, {"allDiscountPriceTotalSum", i % 2 ? 300 : 0},
                                    {"allRealPriceSum", 7500}, {"allGoodsNum", 2}, {"allShowPriceSum", 7500}}},
                {"latestStockNum", 12.5},
                {"remark", "先上汤"},
                {"tagAndGroupIdList", Json::array({"T1", "G1"})},
                {"languageSkuName", "Set for two"},
                {"multiSkuLanguageList", Json::array({Json{{"language", "en_US"}, {"value", "Set for two"}}})},
                {"multiSpuLanguageList", Json::array({Json{{"language", "en_US"}, {"value", "Set for two"}}})},
                {"isFixedPrice", "0"},
                {"passThroughFiled", R"({"isMust":true,"verificationRecordId":"VR","attachGroupIdList":["AG"],"methodGroupIdList":[]})"}};
}

// The totals are constants that fit 100 lines: 100 x 7800 = 780000, 100 x 7500 = 750000 and 100 x
// 2 = 200 goods. With another line count they no longer match the goods list.
Json calculatedCart(int lines)
{
    Json goods = Json::array();
    for (int i = 0; i < lines; ++i)
        goods.push_back(line(i));
    return Json{{"retCode", "00"},
                {"retMsg", "ok"},
                {"detail",
                 {{"goodsList", goods},
                  {"discountList", Json::array({discount(0)})},
                  {"allStatisticGoods", {{"allOriginalPriceSum", 780000}, {"allGoodsNum", 200}}},
                  {"activity", {{"activityId", "ACT"}, {"used", 1}}},
                  {"orderRealAmt", 750000},
                  {"seqId", 1765800000123},
                  {"serviceFeeList", Json::array({Json{{"num", 2}, {"amt", 300}, {"name", "茶位费"}}})}}}};
}

void BM_ReadCalculatedCart(benchmark::State &state)
{
    // The cart is built and dumped once, outside the timing; each pass then pays for parsing the
    // text as well as for filling the records.
    const std::string text = calculatedCart(100).dump();
    for (auto _ : state) {
        auto reply = entity::BaseResult<ReturnGoodsCalculateEntity>::retFromJson(Json::parse(text));
        benchmark::DoNotOptimize(reply);
    }
    state.SetBytesProcessed(state.iterations() * qint64(text.size()));
}
BENCHMARK(BM_ReadCalculatedCart)->Unit(benchmark::kMicrosecond);

void BM_WriteCalculatedCart(benchmark::State &state)
{
    auto reply = entity::BaseResult<ReturnGoodsCalculateEntity>::retFromJson(calculatedCart(100));
    // SkipWithError does not leave the function by itself, so the return is what keeps the
    // dereferences below from running on an empty result.
    if (!reply || !reply->data || !reply->data->detail) {
        state.SkipWithError("the cart does not read");
        return;
    }
    // The record is read once before the loop, so the passes time only building the JSON tree and
    // dumping it to text.
    const ReturnGoodsCalculateDetail detail = *reply->data->detail;
    qint64 bytes = 0;
    for (auto _ : state) {
        const std::string text = detail.toJson().dump();
        bytes += qint64(text.size());
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_WriteCalculatedCart)->Unit(benchmark::kMicrosecond);

// 200 lines of 50 cached goods, each with a required method group and a required add-on group, half
// of them without server sums so that the own-price rules run as well.
void BM_ShowPriceAndTags(benchmark::State &state)
{
    // The hooks and the cached goods are set up before the loop, so their cost stays out of the
    // measured time.
    AppServiceHooks::install();
    CacheService &cache = CacheService::instance();
    // The keys SPU0 to SPU49 are the ids line() produces, so each cached goods serves four of the
    // 200 lines, such as 3, 53, 103 and 153 for SPU3.
    for (int p = 0; p < 50; ++p) {
        // Each goods has two property values, a required method group and a required add-on group.
        // Among the 200 lines only 0, 6 and 7 carry A0 or A7, while two lines in three carry M0 or
        // M1.
        auto detail = GoodsSpuEntityDetail::fromJson(Json{
            {"spuPropertyList", Json::array({Json{{"spuPropertyValueList", Json::array({Json{{"propValue", "大"}}, Json{{"propValue", "小"}}})}}})},
            {"spuMethodList", Json::array({Json{{"isRequired", "1"}, {"methodLists", Json::array({Json{{"methodId", "M0"}}, Json{{"methodId", "M1"}}})}}})},
            {"spuAttachList", Json::array({Json{{"isRequired", "1"}, {"attachVos", Json::array({Json{{"skuId", "A0"}}, Json{{"skuId", "A7"}}})}}})}});
        cache.addGoodsDetailByMap(QStringLiteral("SPU%1").arg(p), *detail);
    }
    QList<GoodsInfo> lines;
    for (int i = 0; i < 200; ++i) {
        auto read = GoodsInfo::fromJson(line(i));
        if (!read) {
            state.SkipWithError("a line does not read");
            return;
        }
        if (i % 2)
            read->statisticGoods.reset();
        if (i % 3 == 0)
            read->skuId.reset();
        lines.push_back(std::move(*read));
    }
    for (auto _ : state) {
        qint64 sum = 0;
        int tags = 0;
        // The prices and tag flags are added up and the totals handed to DoNotOptimize, so the
        // compiler cannot drop the calls as unused.
        for (const GoodsInfo &l : lines) {
            sum += l.getShowPrice();
            tags += int(l.isShowProPertyTag()) + int(l.isShowMethodTag()) + int(l.isShowAttachTag());
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(tags);
    }
    // An item is one line, so the reported rate is lines per second, with 200 lines to a pass.
    state.SetItemsProcessed(state.iterations() * lines.size());
}
BENCHMARK(BM_ShowPriceAndTags)->Unit(benchmark::kMicrosecond);

} // namespace

// Targets: these run on every cart change, between the tap and the cart's redraw within one 16 ms
// frame; each may take at most the 2 ms the program aims at for one step of a cart's answer.
CASHIER_BENCHMARK_MAIN(caseTimeTarget("read a 100-line calculated cart", "BM_ReadCalculatedCart", "ms", 2),
                       caseTimeTarget("write a 100-line calculated cart", "BM_WriteCalculatedCart", "ms", 2),
                       caseTimeTarget("amounts and missing-choice tags of 200 lines", "BM_ShowPriceAndTags", "ms", 2));
