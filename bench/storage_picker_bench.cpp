// The storage picker with a shop of 5,000 storable goods in 50 groups.
//
// BM_SearchStorableGoods: the picker's search by name or pinyin code over all 5,000 goods (what runs once the
// typed text rests).
// BM_DecodeIntoGroupsTabsAndPages: the goods selection reply read into its records, handed to the
// picker (groups, one tab each, the group bar) and every group page's tiles built.
#include "bench_main.h"
#include "intl/messages.h"
#include "module/access/picker/access_label_logic.h"
#include "module/access/picker/access_list_spu_logic.h"
#include "pub/entity/base/record_meta.h"
#include "pub/widget/navigation/controller_registry.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace storage_picker_bench {

using entity::Json;

constexpr int kGroups = 50;
constexpr int kGoodsPerGroup = 100;

std::string reply()
{
    Json groups = Json::array();
    for (int g = 0; g < kGroups; ++g) {
        Json goods = Json::array();
        for (int i = 0; i < kGoodsPerGroup; ++i) {
            const std::string n = std::to_string(g * kGoodsPerGroup + i);
            goods.push_back({{"skuId", "k" + n}, {"spuId", "p" + n}, {"spuName", "精酿啤酒 " + n}, {"skuName", "精酿啤酒 " + n},
                             {"spuPinyinCode", "jnpj" + n}, {"priceRange", "18.00"}, {"unitName", "瓶"}, {"spuType", "0"},
                             {"propValue", "330ml"}});
        }
        groups.push_back({{"groupId", "g" + std::to_string(g)}, {"groupName", "分组 " + std::to_string(g)},
                          {"goodsLists", goods}});
    }
    return Json{{"retCode", "00"}, {"retMsg", "ok"}, {"total", kGroups}, {"rows", groups}}.dump();
}

// The reply read into its record; none when it does not read.
std::optional<PackageGoodsSelectionList> decoded(const std::string &text)
{
    auto read = PackageGoodsSelectionList::fromJson(Json::parse(text));
    if (!read)
        return std::nullopt;
    return std::move(*read);
}

// The picker as its page makes it, without the load from the server: the bars it hands its tabs to
// are registered as the page's binding has them.
struct Picker {
    Picker()
    {
        Messages::install();
        AccessSingleLabelLogic::registerType();
        AccessMultilineLabelLogic::registerType();
        auto &registry = ControllerRegistry::instance();
        registry.put(QString::fromLatin1(AccessSingleLabelLogic::typeName), QString(), ControllerRegistry::appOwner);
        registry.put(QString::fromLatin1(AccessMultilineLabelLogic::typeName), QString(), ControllerRegistry::appOwner);
    }
    AccessListSpuLogic logic;
};

void BM_SearchStorableGoods(benchmark::State &state)
{
    Picker picker;
    picker.logic.applyGoods(decoded(reply()));
    // By pinyin code, ignoring case and the blanks around: the 111 goods whose number starts with 9.
    for (auto _ : state) {
        picker.logic.updateSpuList(QStringLiteral(" JNPJ9 "));
        benchmark::DoNotOptimize(picker.logic.searchResults().size());
    }
    state.counters["found"] = double(picker.logic.searchResults().size());
}
BENCHMARK(BM_SearchStorableGoods)->Unit(benchmark::kMillisecond);

void BM_DecodeIntoGroupsTabsAndPages(benchmark::State &state)
{
    Picker picker;
    const std::string text = reply();
    for (auto _ : state) {
        picker.logic.applyGoods(decoded(text));
        qsizetype tiles = 0;
        for (int page = 0; page < picker.logic.tabList().size(); ++page)
            tiles += picker.logic.goodsRows(page, picker.logic.revision()).size();
        benchmark::DoNotOptimize(tiles);
        // The tabs of the previous round go with the events.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_DecodeIntoGroupsTabsAndPages)->Unit(benchmark::kMillisecond);

} // namespace storage_picker_bench

// The search answers within a frame's budget of the typing; a shop's whole catalogue is ready to
// pick from well within half a second.
CASHIER_TEMP_HOME_BENCHMARK_MAIN(caseTimeTarget("search over 5,000 storable goods", "BM_SearchStorableGoods", "ms", 16),
                                 caseTimeTarget("5,000 goods decoded into groups, tabs and pages",
                                                "BM_DecodeIntoGroupsTabsAndPages", "ms", 300));
