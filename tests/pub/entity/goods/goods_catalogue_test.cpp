// The commodity page's compact catalogue: a listGoodsNew reply read straight from its text gives
// the very groups and goods records the reply's records give, and a reply it does not read that
// way is left to the records.
#include "pub/entity/base/base_result.h"
#include "pub/entity/goods/goods_catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using entity::Json;

// The groups of a catalogue as the records' JSON form, each group with its goods.
Json catalogueJson(const GoodsCatalogue &catalogue)
{
    // Starts as an array and not as a default Json, so a catalogue without groups gives [] and not
    // null, which recordsJson keeps for a failed read.
    Json out = Json::array();
    // Each group is turned back into a record by the catalogue and written by that record's own
    // toJson, the same form recordsJson produces. The two results can then be compared as text.
    for (const GoodsCatalogue::Group &group : catalogue.groups())
        out.push_back(catalogue.groupRecord(group, true).toJson());
    return out;
}

// The groups of the reply as its records read them; null when they do not.
Json recordsJson(const std::string &text)
{
    // Parses with exceptions on, so the text has to be well-formed JSON. Replies that may be
    // malformed go through the non-throwing parse in the second test.
    const auto read = entity::BaseResult<ListGoodsInfo>::retFromJson(Json::parse(text));
    if (!read || !read->data)
        return nullptr;
    // A success without rows, or with rows null, ends as the same [] as an empty list. Null is
    // left to mean that the records could not read the reply.
    Json out = Json::array();
    if (read->data->rows)
        for (const BoothMenuGoodList &group : *read->data->rows)
            out.push_back(group.toJson());
    return out;
}

// The last test needs goodsA and goodsC to share saleStatus "1", and the checks by index need
// goodsA to come first in its group. Changing these texts means going through those expectations
// too.
const char *const goodsA =
    R"({"isMoreAttach":"1","isMoreMethod":"0","isMoreProperty":"1","priceRange":"10.50-20.00","saleStatus":"1",)"
    R"("source":"1","spuId":"1738450000000000001","spuImage":"","spuName":"宫保鸡丁 Kung Pao","spuThumbnail":"https://img.example.com/a.png",)"
    R"("unitName":"份","status":"0","spuType":"0","isBindStall":"1"})";
// Some texts left out, some null, some empty; a key the record does not read.
const char *const goodsB = R"({"spuId":"S2","spuName":"","priceRange":null,"unitName":"份","saleStatus":"2","extra":{"a":[1,2]}})";
// A key written twice: the last value stays.
const char *const goodsC = R"({"spuId":"S3","spuName":"first","spuName":"second","saleStatus":"1","spuType":"3"})";

// Builds a reply from bare members without their outer braces. The envelope goes first, and the
// comma is added when there are rows: reply("") gives {"retCode":"00","retMsg":"ok"}. Since rows
// is pasted in as it stands, a case can hang further members on it, such as a total or a second
// "rows".
std::string reply(const std::string &rows, const std::string &envelope = R"("retCode":"00","retMsg":"ok")")
{
    return "{" + envelope + (rows.empty() ? "" : "," + rows) + "}";
}

} // namespace

// Three roads have to meet for each text: the catalogue read straight from the text, the records
// read through the envelope, and a catalogue made from those records. The records are the measure,
// so a change in how they read a reply has to be followed by the text reader.
TEST(GoodsCatalogue, ASuccessReadFromItsTextGivesTheRecordsOfTheReply)
{
    struct Case {
        const char *what;
        std::string text;
    };
    // Four groups, one for each state of the goods list: filled, empty, null and absent. The
    // checks after the loop reach them by index, so their order matters.
    const std::string groups = std::string(R"("rows":[{"groupId":"G1","groupName":"热菜","goodsLists":[)") + goodsA + ","
                               + goodsB + "," + goodsC + R"(]},{"groupId":"G2","groupName":"凉菜","goodsLists":[]},)"
                               + R"({"groupName":"无编号","goodsLists":null},{"groupId":"G4"}])";
    const Case cases[] = {
        {"groups and goods", reply(groups)},
        {"paging values and envelope keys around the rows",
         reply(groups, R"("limit":20,"offset":0,"total":100000,"retCode":"00","retMsg":null,"tipsDetail":null)")},
        {"texts written with escapes", reply(R"("rows":[{"groupId":"G\u0031","groupName":"\u70ed\"菜\"","goodsLists":[{"spuId":"S\/1","spuName":"a\nb"}]}])")},
        {"no rows", reply("")},
        {"rows null", reply(R"("rows":null)")},
        {"rows empty", reply(R"("rows":[])")},
        {"rows written twice: the last", reply(R"("rows":[{"groupId":"G0"}],)" + groups)},
        {"values of every kind the records do not read",
         reply(R"("x":{"a":[true,false,null,-12.5,0,{"b":"\u00e9"}]},"rows":[{"y":[],"goodsLists":[{"z":{},"spuId":"S1","w":-3}]}])")},
        {"blanks everywhere", " \r\n\t{ \"retCode\" : \"00\" , \"rows\" : [ { \"groupId\" : \"G1\" , \"goodsLists\" : [ ] } ] } \n"},
        {"a character beyond the first plane, escaped and not", reply(R"("rows":[{"groupName":"\ud83d\ude00 😀","goodsLists":[{"spuName":"é\u00e9"}]}])")},
        {"the integer minus zero", reply(R"("rows":[{"groupId":"G1"}],"offset":-0)")},
    };
    for (const Case &c : cases) {
        // Puts the case's name into the failure messages below. The ASSERTs leave the whole test,
        // so the first case that trips one hides the cases after it.
        SCOPED_TRACE(c.what);
        const std::optional<GoodsCatalogue> catalogue = GoodsCatalogue::fromSuccessReplyText(c.text);
        ASSERT_TRUE(catalogue.has_value());
        const Json expected = recordsJson(c.text);
        // A null here would mean that the records refuse the text, and such a case belongs in the
        // table of the next test.
        ASSERT_FALSE(expected.is_null());
        // Compared as dumped text, which also pins the order of keys and the difference between a
        // null and a missing key. The groups are all that is compared: paging values, such as the
        // offset of -0, merely have to be accepted.
        EXPECT_EQ(catalogueJson(*catalogue).dump(), expected.dump());
        // The records' own road gives the same catalogue.
        const auto records = entity::BaseResult<ListGoodsInfo>::retFromJson(Json::parse(c.text));
        ASSERT_TRUE(records && records->data);
        EXPECT_EQ(catalogueJson(GoodsCatalogue::fromRecords(*records->data)).dump(), expected.dump());
    }

    // Absent and empty stay apart; the flags and codes read without a text made of them.
    const std::optional<GoodsCatalogue> catalogue = GoodsCatalogue::fromSuccessReplyText(reply(groups));
    // The size is checked first because groups 0 to 2 are indexed below without a further check.
    ASSERT_TRUE(catalogue && catalogue->groups().size() == 4);
    // A reference into the catalogue, not a copy. The goods are also handed back to the catalogue
    // to get at their texts, so the two belong together.
    const std::vector<GoodsCatalogue::Goods> &goods = *catalogue->groups()[0].goods;
    ASSERT_EQ(goods.size(), 3u);
    // In goodsB priceRange is null and spuThumbnail is missing. Both read as no value, while its
    // empty spuName, checked next, is a value with no characters.
    EXPECT_FALSE(catalogue->text(goods[1], GoodsCatalogue::priceRange).has_value());
    EXPECT_FALSE(catalogue->text(goods[1], GoodsCatalogue::spuThumbnail).has_value());
    ASSERT_TRUE(catalogue->text(goods[1], GoodsCatalogue::spuName).has_value());
    EXPECT_TRUE(catalogue->text(goods[1], GoodsCatalogue::spuName)->isEmpty());
    EXPECT_TRUE(catalogue->textIs(goods[0], GoodsCatalogue::saleStatus, QLatin1StringView("1")));
    EXPECT_FALSE(catalogue->textIs(goods[1], GoodsCatalogue::saleStatus, QLatin1StringView("1")));
    // spuType is missing in goodsB. A missing text does not equal the empty text, so code asking
    // for "" does not match goods without the key.
    EXPECT_FALSE(catalogue->textIs(goods[1], GoodsCatalogue::spuType, QLatin1StringView("")));
    // This comparison takes a QString because the name holds characters that Latin-1 cannot
    // express, unlike the one-digit codes above.
    EXPECT_TRUE(catalogue->textIs(goods[0], GoodsCatalogue::spuName, QStringLiteral("宫保鸡丁 Kung Pao")));
    // A null goods list gives no list at all, while the [] of group 1 gives a list with nothing in
    // it. The difference has to survive for the group records to be written back the same.
    EXPECT_FALSE(catalogue->groups()[2].goods.has_value());
    EXPECT_TRUE(catalogue->groups()[1].goods.has_value());
}

// No catalogue means "ask the records", not "the reply is bad". The flag of each case tells which
// of the two it is: with true the slower road still gives a success, with false it ends without
// one too.
TEST(GoodsCatalogue, WhatItDoesNotReadAsTheRecordsWouldIsLeftToThem)
{
    struct Case {
        const char *what;
        std::string text;
        bool recordsRead; // the records read the reply as a success
    };
    // The two large totals lie on either side of the signed 64-bit limit 9223372036854775807:
    // 1234567890123456789 fits and the records read it, 18446744073709551615 does not and they
    // refuse it. In the ill-formed UTF-8 case the literal is split before "b" because a hex escape
    // takes in every hex digit that follows, and b is one.
    const Case cases[] = {
        {"a failure code", reply(R"("rows":[])", R"("retCode":"NEB0001","retMsg":"系统繁忙")"), false},
        {"no code", reply(R"("rows":[])", R"("retMsg":"ok")"), false},
        {"tips in the envelope", reply(R"("rows":[])", R"("retCode":"00","tipsDetail":{"itemMessage":"x"})"), true},
        // A goods the records cannot read is left out of its group (and counted); the reply reads.
        {"a goods text written as a number", reply(R"("rows":[{"goodsLists":[{"spuId":5}]}])"), true},
        {"a group name written as a list", reply(R"("rows":[{"groupName":["a"]}])"), false},
        {"a goods that is no object", reply(R"("rows":[{"goodsLists":[null]}])"), true},
        {"rows that are no list", reply(R"("rows":{"a":1})"), false},
        {"a paging value with a fraction", reply(R"("rows":[],"total":1.5)"), false},
        {"a paging value beyond 64 bits", reply(R"("rows":[],"total":18446744073709551615)"), false},
        {"no object", R"([1,2])", false},
        {"no JSON", R"({"retCode":"00","rows":[)", false},
        {"text after the object", reply(R"("rows":[])") + "x", false},
        {"a control character in a text", reply("\"rows\":[{\"groupName\":\"a\tb\"}]"), false},
        {"ill-formed UTF-8", reply("\"rows\":[{\"groupName\":\"a\xC0\xAF" "b\"}]"), false},
        {"a lone surrogate", reply(R"("rows":[{"groupName":"\ud800x"}])"), false},
        {"an unknown escape", reply(R"("rows":[{"groupName":"\q"}])"), false},
        {"a number with an exponent", reply(R"("rows":[],"x":1e5)"), true},
        {"a number of 19 digits", reply(R"("rows":[],"total":1234567890123456789)"), true},
        {"nested deeper than the reader goes", reply(R"("rows":[],"x":)" + std::string(40, '[') + std::string(40, ']')), true},
        {"a byte order mark", "\xEF\xBB\xBF" + reply(R"("rows":[])"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Runs for all cases alike: the text reader has to decline, whatever the records make of
        // the same reply.
        EXPECT_FALSE(GoodsCatalogue::fromSuccessReplyText(c.text).has_value());
        // The false turns exceptions off, so malformed text gives a discarded value and not a
        // throw that would end the loop. The parser skips a leading byte order mark, which is why
        // the records can read that case.
        Json parsed = Json::parse(c.text, nullptr, false);
        // The lambda runs when the text parsed, as && stops at a discarded value. Reading alone is
        // not enough: the code also has to be "00" for the reply to count as a success.
        const bool read = !parsed.is_discarded() && [&] {
            const auto records = entity::BaseResult<ListGoodsInfo>::retFromJson(parsed);
            return records && records->retCode == QStringLiteral("00");
        }();
        EXPECT_EQ(read, c.recordsRead);
    }
}

// The catalogue can be changed after it is read, one text of one goods at a time, and the goods'
// record is built afresh from it for each check.
TEST(GoodsCatalogue, AGoodsChangedInPlaceKeepsItsOtherTexts)
{
    // Not const, because setText changes the catalogue. The two goods are chosen for their equal
    // saleStatus "1", so that a change to one would show on the other if it reached the text they
    // have in common.
    std::optional<GoodsCatalogue> catalogue =
        GoodsCatalogue::fromSuccessReplyText(reply(std::string(R"("rows":[{"groupId":"G1","goodsLists":[)") + goodsA + "," + goodsC + "]}]"));
    ASSERT_TRUE(catalogue);
    std::vector<GoodsCatalogue::Goods> &goods = *catalogue->groups()[0].goods;
    // Taken before the change. The expected record is this copy with one key replaced, so a
    // disturbance in any other key of the goods fails the comparison.
    const Json before = catalogue->goodsLists(goods[0]).toJson();
    catalogue->setText(goods[0], GoodsCatalogue::saleStatus, QStringLiteral("2"));
    Json expected = before;
    expected["saleStatus"] = "2";
    EXPECT_EQ(catalogue->goodsLists(goods[0]).toJson(), expected);
    // An empty optional removes the text, and the field then reads as absent, not as "".
    catalogue->setText(goods[0], GoodsCatalogue::saleStatus, std::nullopt);
    EXPECT_FALSE(catalogue->goodsLists(goods[0]).saleStatus.has_value());
    // A shared text changed on one goods stays as it was on the other.
    EXPECT_EQ(catalogue->goodsLists(goods[1]).saleStatus, QStringLiteral("1"));
}
