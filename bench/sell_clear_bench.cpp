// The sold-out page with a catalogue of 50 groups of 100 goods each.
//
// BM_ReadCatalogue: the groups reply read into its records and turned into chips and grid cards.
// BM_Search: one search over the 5,000 goods (by SKU name or pinyin code, any case).
#include "bench_main.h"
#include "intl/messages.h"
#include "module/sell_celar/sell_clear/sell_clear_logic.h"
#include "pub/entity/base/record_meta.h"

#include <benchmark/benchmark.h>

namespace sell_clear_bench {

using entity::Json;

std::string reply(int groups, int perGroup)
{
    Json rows = Json::array();
    for (int g = 0; g < groups; ++g) {
        Json goods = Json::array();
        for (int i = 0; i < perGroup; ++i) {
            const std::string n = std::to_string(g * perGroup + i);
            goods.push_back({{"skuId", "k" + n}, {"spuId", "p" + n}, {"skuName", "宫保鸡丁 " + n}, {"spuName", "宫保鸡丁 " + n},
                             {"spuPinyinCode", "gbjd" + n}, {"unitName", "份"}, {"spuType", i % 4 == 0 ? "2" : "0"},
                             {"latestStockNum", i % 3 == 0 ? Json(0) : Json(nullptr)}});
        }
        rows.push_back({{"groupId", "g" + std::to_string(g)}, {"groupName", "分组 " + std::to_string(g)},
                        {"stockIsNotNullNum", perGroup / 3}, {"goodsLists", goods}});
    }
    return Json{{"retCode", "00"}, {"retMsg", "ok"}, {"rows", rows}}.dump();
}

void BM_ReadCatalogue(benchmark::State &state)
{
    Messages::install();
    const std::string text = reply(50, 100);
    SellClearLogic logic;
    for (auto _ : state) {
        auto record = PackageGoodsSelectionList::fromJson(Json::parse(text));
        logic.applyGroups(record->rows.value_or(QList<SellClearLogic::GroupRows>{}));
        for (int g = 0; g < 50; ++g)
            benchmark::DoNotOptimize(logic.goodsCards(g, 0));
    }
}
BENCHMARK(BM_ReadCatalogue)->Unit(benchmark::kMillisecond);

void BM_Search(benchmark::State &state)
{
    Messages::install();
    SellClearLogic logic;
    auto record = PackageGoodsSelectionList::fromJson(Json::parse(reply(50, 100)));
    logic.applyGroups(record->rows.value_or(QList<SellClearLogic::GroupRows>{}));
    for (auto _ : state) {
        logic.updateSpuList(QStringLiteral("GBJD12"));
        benchmark::DoNotOptimize(logic.searchResults().size());
    }
}
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond);

} // namespace sell_clear_bench

// The page's catalogue is drawn within a frame budget of work; a search keeps up with typing.
CASHIER_QT_BENCHMARK_MAIN(caseTimeTarget("5,000 goods read into groups, chips and cards", "BM_ReadCatalogue", "ms", 300),
                          caseTimeTarget("a search over 5,000 goods", "BM_Search", "ms", 20));
