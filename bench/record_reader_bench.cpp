// Reads a goods-list-shaped reply of about 5 MB through the envelope and the generic record reader,
// and reports MB/s of reply text. The record below has the shape of the goods list: paged rows of
// goods with texts, fen prices, flags, texts lists and nested SKU, add-on and practice lists.
#include "bench_targets.h"
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/base/reply_shapes.h"
#include "pub/entity/goods/goods_spu_entity.h"
#include "pub/entity/goods/list_goods_spu.h"
#include "pub/entity/goods/package_goods_selection_list.h"

#include <sys/resource.h>

#include <benchmark/benchmark.h>

using entity::Json;

namespace record_reader_bench {

struct BenchAttach {
    std::optional<QString> attachId;
    std::optional<QString> attachName;
    std::optional<qint64> attachPrice;
    std::optional<qint64> attachNum;
    CASHIER_RECORD(BenchAttach)
};

struct BenchMethod {
    std::optional<QString> methodId;
    std::optional<QString> methodName;
    std::optional<qint64> methodPrice;
    CASHIER_RECORD(BenchMethod)
};

struct BenchSku {
    std::optional<QString> skuId;
    std::optional<QString> skuName;
    std::optional<qint64> sellPrice;
    std::optional<qint64> memberPrice;
    std::optional<QString> latestStockNum;
    std::optional<double> weight;
    std::optional<QString> barCode;
    std::optional<QString> isDefault;
    CASHIER_RECORD(BenchSku)
};

struct BenchGoods {
    std::optional<QString> spuId;
    std::optional<QString> spuName;
    std::optional<QString> spuType;
    std::optional<QString> groupId;
    std::optional<QString> groupName;
    std::optional<QString> unitName;
    std::optional<QString> picUrl;
    std::optional<qint64> sellPrice;
    std::optional<qint64> memberPrice;
    std::optional<qint64> boxPrice;
    std::optional<qint64> sortNum;
    std::optional<qint64> createTime;
    std::optional<qint64> updateTime;
    std::optional<QString> isSoldOut;
    std::optional<QString> isOnSale;
    std::optional<QString> isWeigh;
    std::optional<QString> latestStockNum;
    std::optional<entity::Number> saleMinNum;
    std::optional<bool> isRecommend;
    std::optional<QStringList> tagNames;
    std::optional<QString> remark;
    std::optional<QList<BenchSku>> skuList;
    std::optional<QList<BenchAttach>> attachList;
    std::optional<QList<BenchMethod>> methodList;
    CASHIER_RECORD(BenchGoods)
};

struct BenchGoodsList {
    CASHIER_PAGED_LIST_MEMBERS(BenchGoods, qint64)
    CASHIER_RECORD(BenchGoodsList)
};

CASHIER_RECORD_IMPL(BenchAttach)
{
    static const entity::RecordMeta m("BenchAttach", entity::Style::handWritten, {
        CASHIER_FIELD(attachId), CASHIER_FIELD(attachName), CASHIER_FIELD(attachPrice), CASHIER_FIELD(attachNum),
    });
    return m;
}

CASHIER_RECORD_IMPL(BenchMethod)
{
    static const entity::RecordMeta m("BenchMethod", entity::Style::handWritten, {
        CASHIER_FIELD(methodId), CASHIER_FIELD(methodName), CASHIER_FIELD(methodPrice),
    });
    return m;
}

CASHIER_RECORD_IMPL(BenchSku)
{
    static const entity::RecordMeta m("BenchSku", entity::Style::handWritten, {
        CASHIER_FIELD(skuId), CASHIER_FIELD(skuName), CASHIER_FIELD(sellPrice), CASHIER_FIELD(memberPrice),
        CASHIER_FIELD(latestStockNum), CASHIER_FIELD(weight), CASHIER_FIELD(barCode), CASHIER_FIELD(isDefault),
    });
    return m;
}

CASHIER_RECORD_IMPL(BenchGoods)
{
    static const entity::RecordMeta m("BenchGoods", entity::Style::handWritten, {
        CASHIER_FIELD(spuId), CASHIER_FIELD(spuName), CASHIER_FIELD(spuType), CASHIER_FIELD(groupId),
        CASHIER_FIELD(groupName), CASHIER_FIELD(unitName), CASHIER_FIELD(picUrl), CASHIER_FIELD(sellPrice),
        CASHIER_FIELD(memberPrice), CASHIER_FIELD(boxPrice), CASHIER_FIELD(sortNum), CASHIER_FIELD(createTime),
        CASHIER_FIELD(updateTime), CASHIER_FIELD(isSoldOut), CASHIER_FIELD(isOnSale), CASHIER_FIELD(isWeigh),
        CASHIER_FIELD(latestStockNum), CASHIER_FIELD(saleMinNum), CASHIER_FIELD(isRecommend),
        CASHIER_FIELD(tagNames), CASHIER_FIELD(remark), CASHIER_FIELD(skuList), CASHIER_FIELD(attachList),
        CASHIER_FIELD(methodList),
    });
    return m;
}

CASHIER_RECORD_IMPL(BenchGoodsList)
{
    static const entity::RecordMeta m("BenchGoodsList", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(BenchGoodsList);

} // namespace record_reader_bench

using namespace record_reader_bench;

namespace {

Json goods(int i)
{
    Json g = Json::object();
    const std::string id = std::to_string(i);
    g["spuId"] = "spu-" + id;
    g["spuName"] = "招牌红烧牛肉面 " + id;
    g["spuType"] = i % 7 == 0 ? "2" : "0";
    g["groupId"] = "grp-" + std::to_string(i % 40);
    g["groupName"] = "热销主食";
    g["unitName"] = "份";
    g["picUrl"] = "https://img.example.com/goods/" + id + ".png";
    g["sellPrice"] = 1800 + i % 500;
    g["memberPrice"] = 1600 + i % 500;
    g["boxPrice"] = 100;
    g["sortNum"] = i;
    g["createTime"] = 1714521600000LL + i;
    g["updateTime"] = 1714521600000LL + 2 * i;
    g["isSoldOut"] = "0";
    g["isOnSale"] = "1";
    g["isWeigh"] = i % 7 == 0 ? "1" : "0";
    g["latestStockNum"] = i % 3 == 0 ? Json(nullptr) : Json(std::to_string(i % 100));
    g["saleMinNum"] = i % 2 ? Json(1) : Json(0.5);
    g["isRecommend"] = i % 5 == 0;
    g["tagNames"] = Json::array({"招牌", "辣"});
    g["remark"] = nullptr;
    g["unusedKey"] = "ignored";
    Json skus = Json::array();
    for (int s = 0; s < 3; ++s) {
        skus.push_back({{"skuId", "sku-" + id + "-" + std::to_string(s)},
                        {"skuName", s == 0 ? "小份" : s == 1 ? "中份" : "大份"},
                        {"sellPrice", 1800 + 300 * s},
                        {"memberPrice", 1600 + 300 * s},
                        {"latestStockNum", "99"},
                        {"weight", 0.25 * (s + 1)},
                        {"barCode", "69" + id + std::to_string(s)},
                        {"isDefault", s == 0 ? "1" : "0"}});
    }
    g["skuList"] = std::move(skus);
    Json attaches = Json::array();
    for (int a = 0; a < 2; ++a)
        attaches.push_back({{"attachId", "att-" + std::to_string(a)}, {"attachName", "加蛋"}, {"attachPrice", 200}, {"attachNum", 1}});
    g["attachList"] = std::move(attaches);
    g["methodList"] = Json::array({Json{{"methodId", "m1"}, {"methodName", "少辣"}, {"methodPrice", 0}}});
    return g;
}

const std::string &replyText()
{
    static const std::string text = [] {
        Json rows = Json::array();
        Json reply = {{"retCode", "00"}, {"retMsg", "success"}, {"limit", 10000}, {"offset", 0}};
        std::string out;
        int i = 0;
        // Grow to about 5 MB of reply text.
        while (true) {
            for (int k = 0; k < 500; ++k)
                rows.push_back(goods(i++));
            reply["rows"] = rows;
            reply["total"] = i;
            out = reply.dump();
            if (out.size() >= std::size_t(benchSize(5 * 1024 * 1024, 256 * 1024)))
                break;
        }
        return out;
    }();
    return text;
}

void BM_DecodeAndReadReply(benchmark::State &state)
{
    const std::string &text = replyText();
    for (auto _ : state) {
        const Json reply = Json::parse(text);
        auto result = entity::BaseResult<BenchGoodsList>::retFromJson(reply);
        if (!result || !result->data)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    state.counters["replyMB"] = double(text.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_DecodeAndReadReply)->Unit(benchmark::kMillisecond);

void BM_ReadDecodedReply(benchmark::State &state)
{
    const std::string &text = replyText();
    const Json reply = Json::parse(text);
    for (auto _ : state) {
        auto result = entity::BaseResult<BenchGoodsList>::retFromJson(reply);
        if (!result || !result->data)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_ReadDecodedReply)->Unit(benchmark::kMillisecond);

void BM_DecodeOnly(benchmark::State &state)
{
    const std::string &text = replyText();
    for (auto _ : state) {
        Json reply = Json::parse(text);
        benchmark::DoNotOptimize(reply);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_DecodeOnly)->Unit(benchmark::kMillisecond);

void BM_WriteRecord(benchmark::State &state)
{
    const std::string &text = replyText();
    const auto record = BenchGoodsList::fromJson(Json::parse(text));
    if (!record) {
        state.SkipWithError("read failed");
        return;
    }
    for (auto _ : state) {
        Json out = record->toJson();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_WriteRecord)->Unit(benchmark::kMillisecond);

// ---- the real goods records: a catalogue of 5,000 goods and their details with 20,000 SKUs ----------

double peakRssMB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

Json goodsTile(int i)
{
    const std::string id = std::to_string(i);
    return {{"groupId", "G" + std::to_string(i % 50)}, {"merchId", "M1"}, {"saleEndTime", "23:59"},
            {"saleMaxNum", 0}, {"saleMinNum", 1}, {"saleStartTime", "00:00"}, {"counterDiscount", "1"},
            {"shopId", "S1"}, {"sortNum", i}, {"spuDefSalePrice", 1800 + i % 500}, {"spuDefSkuId", "SKU" + id + "-0"},
            {"spuDefVipPrice", 1600 + i % 500}, {"spuId", "SPU" + id}, {"spuImage", "https://img.example.com/" + id + ".png"},
            {"spuName", "招牌红烧牛肉面 " + id}, {"spuPinyinCode", "zphsnrm"}, {"status", "1"}, {"unitName", "份"},
            {"latestStockNum", i % 3 == 0 ? Json(nullptr) : Json(i % 100)}, {"spuType", i % 7 == 0 ? "2" : "0"},
            {"saleMinWeight", i % 7 == 0 ? Json(0.25) : Json(nullptr)}, {"isSupplyOnTime", "1"},
            {"tagAndGroupIdList", Json::array({"G" + std::to_string(i % 50), "T1"})},
            {"marketingTags", Json::array({"特价"})}, {"sizeType", "1"}, {"spuThumbnail", "https://img.example.com/s" + id + ".png"},
            {"languageSpuName", "Beef noodles " + id},
            {"multiSpuLanguageList", Json::array({Json{{"language", "en"}, {"value", "Beef noodles " + id}}})},
            {"taxRate", "0.06"}};
}

Json goodsDetail(int i)
{
    const std::string id = std::to_string(i);
    Json skus = Json::array();
    for (int s = 0; s < 4; ++s) {
        const std::string skuId = "SKU" + id + "-" + std::to_string(s);
        skus.push_back({{"addPrice", 0}, {"isDefault", s == 0 ? "1" : "0"}, {"salePrice", 1800 + 300 * s},
                        {"skuId", skuId}, {"skuName", "规格" + std::to_string(s)}, {"skuNum", 1}, {"spuId", "SPU" + id},
                        {"spuType", "0"}, {"status", "1"}, {"vipPrice", 1600 + 300 * s},
                        {"latestStockNum", s == 3 ? Json(0) : Json(nullptr)}, {"isSupplyOnTime", "1"},
                        {"marketingTags", Json::array()}, {"isVariablePrice", "0"}, {"languageSkuName", "Size"},
                        {"unitName", "份"}, {"skuBarcode", "69" + id + std::to_string(s)}, {"isFixedPrice", "0"},
                        {"boxInfo", {{"boxId", "B1"}, {"boxPrice", "100"}, {"boxName", "打包盒"}, {"spuNumber", "1"}}},
                        {"skuPropertyList", Json::array({Json{{"propId", "P1"}, {"propName", "份量"}, {"propValue", "规格" + std::to_string(s)},
                                                              {"propPrice", 0}, {"skuId", skuId}, {"valueId", "V" + std::to_string(s)}}})}});
    }
    Json values = Json::array();
    for (int s = 0; s < 4; ++s)
        values.push_back({{"propId", "P1"}, {"propValue", "规格" + std::to_string(s)}, {"propPrice", 300 * s}, {"valueId", "V" + std::to_string(s)}});
    Json detail = {{"merchId", "M1"}, {"groupId", "G" + std::to_string(i % 50)}, {"skuList", std::move(skus)}, {"sortNum", i},
                   {"spuId", "SPU" + id}, {"spuName", "招牌红烧牛肉面 " + id}, {"status", "1"}, {"unitId", "U1"}, {"spuType", "0"},
                   {"unitName", "份"}, {"taxRate", "0.06"},
                   {"spuPropertyList", Json::array({Json{{"propId", "P1"}, {"propName", "份量"}, {"spuPropertyValueList", std::move(values)}}})},
                   {"spuMethodList", Json::array({Json{{"methodGroupId", "MG1"}, {"methodGroupName", "辣度"}, {"isRequired", "1"},
                       {"methodLists", Json::array({Json{{"methodId", "ME1"}, {"methodName", "微辣"}, {"methodPrice", "0"}, {"isDefault", "1"}},
                                                    Json{{"methodId", "ME2"}, {"methodName", "特辣"}, {"methodPrice", "100"}}})}}})},
                   {"spuAttachList", Json::array({Json{{"attachGroupId", "AG1"}, {"attachGroupName", "加料"},
                       {"attachVos", Json::array({Json{{"skuId", "A1"}, {"skuName", "加蛋"}, {"salePrice", 200}, {"vipPrice", 150}}})}}})}};
    return {{"retCode", "00"}, {"retMsg", "success"}, {"limit", 1}, {"offset", 0}, {"total", 1}, {"detail", std::move(detail)}};
}

// The goods list reply of 5,000 goods in 50 groups.
const std::string &goodsListText()
{
    static const std::string text = [] {
        Json groups = Json::array();
        for (int g = 0; g < 50; ++g)
            groups.push_back({{"groupId", "G" + std::to_string(g)}, {"groupName", "分组" + std::to_string(g)}, {"groupType", "1"},
                              {"sortNum", g}, {"spuList", Json::array()}});
        for (int i = 0; i < int(benchSize(5000, 200)); ++i)
            groups[std::size_t(i % 50)]["spuList"].push_back(goodsTile(i));
        return Json{{"retCode", "00"}, {"retMsg", "success"}, {"limit", 5000}, {"offset", 0}, {"total", 50}, {"rows", groups}}.dump();
    }();
    return text;
}

// The 5,000 detail replies of those goods, 4 SKUs each.
const std::vector<std::string> &goodsDetailTexts()
{
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        out.reserve(5000);
        for (int i = 0; i < int(benchSize(5000, 200)); ++i)
            out.push_back(goodsDetail(i).dump());
        return out;
    }();
    return texts;
}

void BM_ReadGoodsList5000Spu(benchmark::State &state)
{
    const std::string &text = goodsListText();
    for (auto _ : state) {
        auto result = entity::BaseResult<ListGoodsSpu>::retFromJson(Json::parse(text));
        if (!result || !result->data)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    state.counters["replyMB"] = double(text.size()) / (1024.0 * 1024.0);
    state.counters["peakRssMB"] = peakRssMB();
}
BENCHMARK(BM_ReadGoodsList5000Spu)->Unit(benchmark::kMillisecond);

void BM_ReadGoodsDetails20000Sku(benchmark::State &state)
{
    const auto &texts = goodsDetailTexts();
    std::size_t bytes = 0;
    for (const auto &t : texts)
        bytes += t.size();
    for (auto _ : state) {
        // The goods cache keeps every detail: hold them all, as it does.
        std::vector<GoodsSpuEntity> kept;
        kept.reserve(texts.size());
        for (const auto &t : texts) {
            auto result = entity::BaseResult<GoodsSpuEntity>::retFromJson(Json::parse(t));
            if (!result || !result->data) {
                state.SkipWithError("read failed");
                break;
            }
            kept.push_back(std::move(*result->data));
        }
        benchmark::DoNotOptimize(kept);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
    state.counters["replyMB"] = double(bytes) / (1024.0 * 1024.0);
    state.counters["peakRssMB"] = peakRssMB();
}
BENCHMARK(BM_ReadGoodsDetails20000Sku)->Unit(benchmark::kMillisecond);

// The SKU selection of the set-meal editor and the sold-out page: 999 SKUs (the page size it asks
// for) in 30 goods groups.
const std::string &skuSelectionText()
{
    static const std::string text = [] {
        Json groups = Json::array();
        for (int g = 0; g < 30; ++g)
            groups.push_back({{"goodsLists", Json::array()}, {"groupId", "G" + std::to_string(g)},
                              {"groupName", "分组" + std::to_string(g)}, {"selectAllStatus", "0"},
                              {"stockIsNotNullNum", 0}});
        for (int i = 0; i < 999; ++i) {
            const std::string id = std::to_string(i);
            groups[std::size_t(i % 30)]["goodsLists"].push_back(
                {{"isMoreAttach", i % 4 == 0 ? "1" : "0"}, {"isMoreMethod", "0"}, {"priceRange", "18.00"},
                 {"saleStatus", "1"}, {"skuId", "SKU" + id}, {"skuName", "大份"}, {"source", "1"}, {"spuId", "SPU" + id},
                 {"spuImage", "https://img.example.com/" + id + ".png"},
                 {"spuThumbnail", "https://img.example.com/s" + id + ".png"}, {"spuType", i % 9 == 0 ? "3" : "0"},
                 {"unitName", "份"}, {"status", "0"}, {"skuNum", "1"}, {"selectStatus", "0"}, {"spuPinyinCode", "nrm"},
                 {"latestStockNum", i % 3 == 0 ? Json(nullptr) : Json(i % 100)}, {"spuName", "招牌红烧牛肉面 " + id},
                 {"propValue", "大份"}});
        }
        return Json{{"retCode", "00"}, {"retMsg", "success"}, {"limit", 999}, {"offset", 0}, {"total", 30},
                    {"rows", groups}}.dump();
    }();
    return text;
}

void BM_ReadSkuSelection999Sku(benchmark::State &state)
{
    const std::string &text = skuSelectionText();
    for (auto _ : state) {
        auto result = entity::BaseResult<PackageGoodsSelectionList>::retFromJson(Json::parse(text));
        if (!result || !result->data)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
    state.counters["replyKB"] = double(text.size()) / 1024.0;
}
BENCHMARK(BM_ReadSkuSelection999Sku)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {
BenchTarget readAtLeast(const char *what, const char *caseName)
{
    BenchTarget target = caseCounterAtLeastTarget(what, caseName, "bytes_per_second", "MB/s", 50);
    target.figure = [caseName](const BenchFigures &f) { return f.counter(caseName, "bytes_per_second") / 1e6; };
    return target;
}
} // namespace

// Targets: the goods list of a large shop (5 MB) is read while the cashier waits for the data sync:
// at 50 MB/s or more it takes a tenth of a second.
CASHIER_BENCHMARK_MAIN(readAtLeast("5 MB goods-list reply decoded and read", "BM_DecodeAndReadReply"),
                       readAtLeast("goods list of 5,000 SPUs read", "BM_ReadGoodsList5000Spu"),
                       readAtLeast("goods details of 20,000 SKUs read", "BM_ReadGoodsDetails20000Sku"));
