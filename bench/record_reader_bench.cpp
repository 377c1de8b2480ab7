// Reads a goods-list-shaped reply of about 5 MB through the envelope and the generic record reader,
// and reports MB/s of reply text. The record below has the shape of the goods list: paged rows of
// goods with texts, fen prices, flags, texts lists and nested SKU, add-on and practice lists.
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/base/reply_shapes.h"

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
            if (out.size() >= 5u * 1024 * 1024)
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

} // namespace

BENCHMARK_MAIN();
