// The call-number records read from and written to the server's JSON: numbers where texts belong
// fail the reply, integers keep their whole part, absent lists stay empty apart from empty ones,
// a row written and read back is equal, and the order behind a row decodes from its text.
#include "pub/entity/call_number/call_food_pick_up_call_number_model.h"
#include "pub/entity/call_number/call_food_pick_up_config.h"

#include <gtest/gtest.h>
#include "shared_process.h"

namespace call_number_records_test {

using Json = nlohmann::ordered_json;
using Model = CallFoodPickUpCallNumberModel;
using DetailModel = CallFoodPickUpCallNumberDetailModel;

// Feeds hand-built JSON to the record types and checks what they accept, what they refuse and what
// they write back. row builds one call-number row, whose number may be of a wrong type and whose
// order time has a fraction, and the list, integer and round-trip tests start from it. The later
// tests decode the order text carried inside a row and read the reply with the numbers in making
// and the two configuration records. A reader returns an optional, so a refused reply is told
// apart from one that merely lacks a field.
Json row(Json callNumber, Json callDetail = nullptr)
{
    return {{"busiOrderId", "B1"}, {"callDetail", callDetail}, {"callNumber", callNumber},
            {"callNumberId", "CN1"}, {"callStatus", "0"}, {"orderTime", 1767225600123.7}};
}

TEST(CallNumberRecordsTest, TheListReplyReadsOrFailsAsAWhole)
{
    // One bad row is enough to lose the reply: "A12" followed by the number 35 gives no model, not
    // a list of one. The rows value is not looked at when reads is false.
    const struct {
        const char *name;
        Json reply;
        bool reads;
        int rows; // -1: no list
    } cases[] = {
        {"a text number", {{"retCode", "00"}, {"detail", Json::array({row("A12")})}}, true, 1},
        {"a number where a text belongs", {{"retCode", "00"}, {"detail", Json::array({row("A12"), row(35)})}}, false, 0},
        {"no detail", {{"retCode", "00"}}, true, -1},
        {"null detail", {{"retCode", "00"}, {"detail", nullptr}}, true, -1},
        {"an empty detail", {{"retCode", "00"}, {"detail", Json::array()}}, true, 0},
        {"a row that is no map", {{"retCode", "00"}, {"detail", Json::array({"A12"})}}, false, 0},
        {"paging as a fraction", {{"retCode", "00"}, {"total", 2.9}, {"detail", Json::array()}}, true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto model = Model::fromJson(c.reply);
        ASSERT_EQ(model.has_value(), c.reads);
        if (!c.reads)
            continue;
        // Tells a missing list from an empty one: -1 expects no list, 0 expects a list without
        // rows.
        ASSERT_EQ(model->detail.has_value(), c.rows >= 0);
        if (c.rows >= 0) {
            EXPECT_EQ(model->detail->size(), c.rows);
        }
    }
    // The fraction is cut towards zero, so -2.9 becomes -2 and not -3.
    const auto paged = Model::fromJson({{"total", -2.9}});
    ASSERT_TRUE(paged);
    EXPECT_EQ(paged->total, -2);
}

TEST(CallNumberRecordsTest, IntegersKeepTheirWholePartWhateverTheirSpelling)
{
    for (const Json &skuNum : {Json(4), Json(4.0), Json(4.7)}) {
        SCOPED_TRACE(skuNum.dump());
        const auto line = DetailModel::GoodsDetailVOList::fromJson({{"skuNum", skuNum}, {"spuName", "Rice"}});
        ASSERT_TRUE(line);
        EXPECT_EQ(line->skuNum, 4);
    }
    const auto detail = Model::Detail::fromJson(row("A12"));
    ASSERT_TRUE(detail);
    // row gives 1767225600123.7; the fraction goes and all 13 digits before it stay, which needs a
    // 64-bit integer.
    EXPECT_EQ(detail->orderTime, 1767225600123);
    // The order's own time is a text; a number there fails, as an integer fails on the row.
    EXPECT_TRUE(DetailModel::fromJson({{"orderTime", "2026-01-01 08:00:00"}}));
    EXPECT_FALSE(DetailModel::fromJson({{"orderTime", 1767225600123}}));
    EXPECT_FALSE(Model::Detail::fromJson({{"orderTime", "2026-01-01 08:00:00"}}));
}

TEST(CallNumberRecordsTest, ARowWrittenAndReadBackIsEqualAndKeepsTheKeyOrder)
{
    // Json::array is spelled out because nlohmann turns a braced list of pairs that start with a
    // text into an object. Without it, a list could silently become a map.
    const Json goods = {{"goodsDetailVOList",
                         Json::array({{{"skuNum", 2},
                                       {"spuName", "Rice"},
                                       {"supplies", Json::array({{{"spuName", "Egg"}, {"skuNum", 1}}})},
                                       {"methodList", Json::array({{{"spuName", "Spicy"}}})},
                                       {"tagList", Json::array({"hot"})}}})}};
    // callDetail is a text that itself holds JSON, so the order goes in dumped, not nested.
    Json input = row("A12", goods.dump());
    // These two keys are appended at the end of the input, yet they are expected in the middle of
    // the output, so the key order must come from toJson and not from what was read.
    input["createTime"] = 5;
    input["deleted"] = "0";
    const auto first = Model::Detail::fromJson(input);
    ASSERT_TRUE(first);
    const Json written = first->toJson();
    std::vector<std::string> keys;
    for (auto it = written.begin(); it != written.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"busiOrderId", "callDetail", "callNumber", "callNumberId", "callStatus",
                                              "createTime", "createUser", "deleted", "merchId", "orderSource",
                                              "orderTime", "serviceType", "shopId", "updateTime", "updateUser"}));
    // createUser was not in the input. An unset field is still written, as null, and reading that
    // null back must leave it unset for the round trip to be equal.
    EXPECT_TRUE(written["createUser"].is_null());
    const auto again = Model::Detail::fromJson(written);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->toJson(), written);
    EXPECT_EQ(again->toString(), first->toString());

    // Parses the text in callDetail a second time, as JSON of its own, and returns only its goods
    // lines.
    const auto lines = DetailModel::goodsOfCallDetail(first->callDetail);
    ASSERT_TRUE(lines);
    ASSERT_EQ(lines->size(), 1);
    EXPECT_EQ(lines->at(0).spuName, QStringLiteral("Rice"));
    ASSERT_TRUE(lines->at(0).supplies);
    EXPECT_EQ(lines->at(0).supplies->at(0).spuName, QStringLiteral("Egg"));
    EXPECT_EQ(lines->at(0).methodList->at(0).spuName, QStringLiteral("Spicy"));
    const Json line = lines->at(0).toJson();
    EXPECT_EQ(line.begin().key(), "skuNum");
    EXPECT_EQ(line.size(), 18U);
    EXPECT_EQ(lines->at(0).supplies->at(0).toJson().size(), 27U);
    EXPECT_EQ(lines->at(0).methodList->at(0).toJson().size(), 18U);
}

TEST(CallNumberRecordsTest, ACallDetailThatIsNoOrderGivesNoGoodsLines)
{
    // The cases stop the decoding at successive stages: no text, text that does not parse, JSON
    // that is no map, a map whose goods have the wrong type, and a map without goods. All of them
    // give nullopt, not an empty list.
    const struct {
        const char *name;
        std::optional<QString> text;
    } cases[] = {
        {"absent", std::nullopt},
        {"empty", QString()},
        {"no JSON", QStringLiteral("{not json")},
        {"a list", QStringLiteral("[1,2]")},
        {"a text", QStringLiteral("\"A12\"")},
        {"goods that are no list", QStringLiteral(R"({"goodsDetailVOList":"Rice"})")},
        {"no goods", QStringLiteral(R"({"no":"N1"})")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(DetailModel::goodsOfCallDetail(c.text).has_value());
    }
}

TEST(CallNumberRecordsTest, TheMakingReplyAndTheConfigurationsRead)
{
    // An empty list of numbers and a missing one stay distinct here as well, and one number in
    // place of a text refuses the whole reply.
    const auto making = CallFoodPickUpMakingNumberModel::fromJson({{"retCode", "00"}, {"detail", Json::array()}});
    ASSERT_TRUE(making);
    ASSERT_TRUE(making->detail);
    EXPECT_TRUE(making->detail->isEmpty());
    const auto absent = CallFoodPickUpMakingNumberModel::fromJson({{"retCode", "00"}});
    ASSERT_TRUE(absent);
    EXPECT_FALSE(absent->detail);
    EXPECT_FALSE(CallFoodPickUpMakingNumberModel::fromJson({{"detail", Json::array({12})}}));

    const auto shop = CallFoodPickUpConfig::fromJson(
        {{"retCode", "00"}, {"detail", {{"voiceCallFlag", "1"}, {"orderExpireTime", 1799.9}, {"callTimes", 3}}}});
    ASSERT_TRUE(shop);
    ASSERT_TRUE(shop->detail);
    // 1799.9 is cut to 1799, not rounded to 1800.
    EXPECT_EQ(shop->detail->orderExpireTime, 1799);
    const Json written = shop->detail->toJson();
    // Three fields were given and ten are written, the unset ones as null.
    EXPECT_EQ(written.size(), 10U);
    EXPECT_EQ(written.begin().key(), "callNumberFlag");
    EXPECT_TRUE(written["callContent"].is_null());
    // The rule holds in both directions: a text does not pass for an integer, even when it spells
    // one.
    EXPECT_FALSE(CallFoodPickUpConfig::fromJson({{"detail", {{"callTimes", "3"}}}}));

    // Both lists hold option entries; the terminal entry leaves out its value, which does not fail
    // the reading.
    const auto defaults = CallFoodPickUpDefaultConfig::fromJson(
        {{"detail",
          {{"callTimes", 1},
           {"orderSourcesEnum", Json::array({{{"key", "2"}, {"value", "收银"}, {"select", true}}})},
           {"callTermTypesEnum", Json::array({{{"key", "0"}, {"select", false}}})}}}});
    ASSERT_TRUE(defaults);
    ASSERT_TRUE(defaults->detail->orderSourcesEnum);
    EXPECT_EQ(defaults->detail->orderSourcesEnum->at(0).select, true);
    EXPECT_EQ(defaults->detail->callTermTypesEnum->at(0).key, QStringLiteral("0"));
    // Dumping the entry checks the key order, that select stays a boolean, and that the Chinese
    // text is written as it is, without escapes.
    EXPECT_EQ(defaults->detail->toJson()["orderSourcesEnum"][0].dump(), R"({"key":"2","value":"收银","select":true})");
    // A text where a boolean belongs fails its entry, and the failure passes up through the list
    // and the detail to the whole configuration.
    EXPECT_FALSE(CallFoodPickUpDefaultConfig::fromJson({{"detail", {{"orderSourcesEnum", Json::array({{{"select", "1"}}})}}}}));
}

} // namespace call_number_records_test

// Its cases reset what they change: they may run one after another in one process.
CASHIER_CASES_SHARE_A_PROCESS(CallNumberRecordsTest);
