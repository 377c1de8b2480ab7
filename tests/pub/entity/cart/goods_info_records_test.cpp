// The cart line and its sub-records: the calculated cart through the envelope, the wire form of one
// line (key order, what is never written, the pass-through record), copies through JSON text, the
// readers' type rules and the text form of the logs.
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/entity/cart/return_goods_calculate_entity.h"

#include "pub/entity/golden_reply.h"
#include "deep_json.h"

#include <gtest/gtest.h>

using entity::BaseResult;
using entity::Json;
using golden_reply::keysOf;
using golden_reply::readFailure;

namespace {

GoodsInfo readLine(const Json &json)
{
    auto r = GoodsInfo::fromJson(json);
    EXPECT_TRUE(r) << (r ? std::string() : r.error().toString().toStdString());
    return r ? *r : GoodsInfo();
}

// The lines of the recorded calculated cart.
QList<GoodsInfo> calculatedLines()
{
    auto reply = BaseResult<ReturnGoodsCalculateEntity>::retFromJson(
        golden_reply::fixture("cart", "ReturnGoodsCalculateEntity.json"));
    EXPECT_TRUE(reply && reply->data && reply->data->detail && reply->data->detail->goodsList);
    if (!reply || !reply->data || !reply->data->detail || !reply->data->detail->goodsList)
        return {};
    return *reply->data->detail->goodsList;
}

// A copy as the selling screens make one: written, encoded, decoded and read back.
GoodsInfo copyOf(const GoodsInfo &line) { return readLine(Json::parse(line.toJson().dump())); }

} // namespace

TEST(GoodsInfoRecords, TheCalculatedCartRoundTripsThroughTheEnvelope)
{
    golden_reply::roundTrip<ReturnGoodsCalculateEntity>("cart", "ReturnGoodsCalculateEntity");
    EXPECT_TRUE(entity::EntityFactory::rowNames().contains(QStringLiteral("ReturnGoodsCalculateEntity")));

    const QList<GoodsInfo> lines = calculatedLines();
    ASSERT_EQ(lines.size(), 3);
    const GoodsInfo &meal = lines[0];
    // The text pass-through record was decoded, and its voucher fields replaced the line's.
    ASSERT_TRUE(meal.passThroughFiled);
    EXPECT_EQ(meal.passThroughFiled->isMust, true);
    EXPECT_EQ(meal.passThroughFiled->methodGroupIdList, (QStringList{"MG-1", "MG-2"}));
    EXPECT_EQ(meal.verificationRecordId, "VR-77");
    EXPECT_EQ(meal.isPackageCouponDeduction, "1");
    EXPECT_EQ(meal.isNDiscount, "1");
    EXPECT_EQ(std::get<double>(*meal.latestStockNum), 12.5);
    EXPECT_EQ(meal.fixedSkuList->at(0).attachList->at(0).name, QStringLiteral("番茄酱"));
    EXPECT_EQ(meal.discountList->at(0).goodsList->at(0).uuid, "UU-1");

    const GoodsInfo &weighed = lines[1];
    EXPECT_EQ(weighed.saleMinWeight, 1.0);
    EXPECT_EQ(std::get<qint64>(*weighed.latestStockNum), 30);
    EXPECT_EQ(weighed.tagAndGroupIdList, QStringList()) << "null reads as an empty list";
    EXPECT_EQ(weighed.passThroughFiled->attachGroupIdList, QStringList());
    EXPECT_FALSE(weighed.verificationRecordId);
    EXPECT_EQ(lines[2].num, 3) << "a whole real reads as its integer";
    EXPECT_EQ(lines[2].selected, true);

    // The two keys that are only read are not written; the pass-through record comes last (the
    // whole key order is in the golden file).
    const Json written = meal.toJson();
    EXPECT_FALSE(written.contains("isNDiscount"));
    EXPECT_FALSE(written.contains("verificationRecordId"));
    EXPECT_EQ(keysOf(written).last(), QStringLiteral("passThroughFiled"));
    EXPECT_EQ(written["passThroughFiled"],
              Json::parse(R"({"isMust":true,"verificationRecordId":"VR-77","isPackageCouponDeduction":"1",)"
                          R"("attachGroupIdList":["AG-1"],"methodGroupIdList":["MG-1","MG-2"]})"));
}

TEST(GoodsInfoRecords, ALineOfOnlySkuAndQuantity)
{
    const GoodsInfo line = readLine(golden_reply::fixture("cart", "GoodsInfo.skuAndNum.json"));
    EXPECT_EQ(line.skuId, "SKU-9");
    EXPECT_EQ(line.num, 4);
    EXPECT_EQ(line.tagAndGroupIdList, QStringList());
    // Everything else is absent: the line writes like a default line with the same two values and
    // an empty tag list.
    GoodsInfo expected;
    expected.skuId = QStringLiteral("SKU-9");
    expected.num = 4;
    expected.tagAndGroupIdList = QStringList();
    EXPECT_EQ(line.toJson(), expected.toJson());
    EXPECT_EQ(line.toString(), expected.toString());

    const Json written = line.toJson();
    EXPECT_TRUE(GoldenFile::compare(QStringLiteral("entity/cart/GoodsInfo.skuAndNum.expected.json"),
                                    QString::fromStdString(written.dump(2) + "\n")));
    for (const char *key : {"fixedSkuList", "optionalSkuList", "attachList", "methodList", "discountList",
                            "cashierGoodsDiscount", "statisticGoods", "multiSkuLanguageList", "multiSpuLanguageList",
                            "passThroughFiled", "isNDiscount", "verificationRecordId"})
        EXPECT_FALSE(written.contains(key)) << key;
    EXPECT_TRUE(written.at("remark").is_null());
    EXPECT_EQ(written.at("tagAndGroupIdList"), Json::array());
}

TEST(GoodsInfoRecords, ACopyThroughJsonTextKeepsWhatIsWrittenOnly)
{
    const QList<GoodsInfo> lines = calculatedLines();
    ASSERT_FALSE(lines.isEmpty());
    const GoodsInfo copy = copyOf(lines[0]);
    EXPECT_TRUE(GoldenFile::compare(QStringLiteral("entity/cart/GoodsInfo.copy.expected.json"),
                                    QString::fromStdString(copy.toJson().dump(2) + "\n")));
    EXPECT_EQ(copy.toJson(), lines[0].toJson());
    EXPECT_FALSE(copy.isNDiscount) << "every copy loses the quantity lock";
    EXPECT_EQ(copy.verificationRecordId, "VR-77") << "kept through the pass-through record";

    // Without a pass-through record the verification id is not written, so a copy loses it.
    GoodsInfo voucherLine;
    voucherLine.skuId = QStringLiteral("K1");
    voucherLine.verificationRecordId = QStringLiteral("VR-1");
    voucherLine.isPackageCouponDeduction = QStringLiteral("1");
    const GoodsInfo lost = copyOf(voucherLine);
    EXPECT_FALSE(lost.verificationRecordId);
    EXPECT_EQ(lost.isPackageCouponDeduction, "1");
}

TEST(GoodsInfoRecords, PassThroughRecordFromAnObjectOrAText)
{
    struct Case {
        const char *name;
        Json passThrough;      // the value of "passThroughFiled"; a discarded value leaves the key out
        const char *outcome;   // "read" or the read error
        const char *lineVoucher; // the line's verificationRecordId after reading; null: absent
    };
    const Json missing(Json::value_t::discarded);
    const Case cases[] = {
        {"text with only isMust", Json(R"({"isMust":true})"), "read", nullptr},
        {"object with only isMust", Json::parse(R"({"isMust":false})"), "read", nullptr},
        {"object with an id", Json::parse(R"({"verificationRecordId":"VR-5"})"), "read", "VR-5"},
        {"text with an id", Json(R"({"verificationRecordId":"VR-6"})"), "read", "VR-6"},
        {"no key", missing, "read", "VR-TOP"},
        {"null", Json(nullptr), "read", "VR-TOP"},
        {"text holding null", Json("null"), "read", "VR-TOP"},
        {"text that is no JSON", Json("{isMust"), "passThroughFiled: expected an object or a text holding one, got a text that is no JSON", nullptr},
        {"text holding a list", Json("[1]"), "passThroughFiled: expected an object or a text holding one", nullptr},
        // The reply around it is shallow: the nesting sits inside the text.
        {"text holding deep JSON", Json(DeepJson::array().toStdString()), "passThroughFiled: JSON nested deeper than 64 levels", nullptr},
        {"text holding a deep object", Json(R"({"isMust":)" + DeepJson::array().toStdString() + R"(,"x":1})"),
         "passThroughFiled: JSON nested deeper than 64 levels", nullptr},
        {"a number", Json(3), "passThroughFiled: expected an object or a text holding one", nullptr},
        {"wrong kind inside", Json(R"({"verificationRecordId":5})"), "passThroughFiled.verificationRecordId: expected a text, got an integer", nullptr},
        {"wrong list inside", Json::parse(R"({"methodGroupIdList":"MG"})"), "passThroughFiled.methodGroupIdList: expected a list of texts, got a text", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Json json = {{"skuId", "K1"}, {"verificationRecordId", "VR-TOP"}, {"isPackageCouponDeduction", "1"}};
        if (!c.passThrough.is_discarded())
            json["passThroughFiled"] = c.passThrough;
        EXPECT_EQ(readFailure<GoodsInfo>(json.dump().c_str()), c.outcome);
        if (std::string(c.outcome) != "read")
            continue;
        const GoodsInfo line = readLine(json);
        EXPECT_EQ(line.verificationRecordId, c.lineVoucher ? std::optional<QString>(c.lineVoucher) : std::nullopt);
        // The deduction flag follows the record as well when there is one.
        EXPECT_EQ(line.isPackageCouponDeduction, line.passThroughFiled ? line.passThroughFiled->isPackageCouponDeduction
                                                                       : std::optional<QString>("1"));
    }
}

TEST(GoodsInfoRecords, WritingHandsTheLinesVoucherFieldsToThePassThroughRecord)
{
    // A record the client made: no group lists or must flag, written as null; voucher keys only
    // when the line has them.
    GoodsInfo line;
    line.skuId = QStringLiteral("K1");
    line.setPassThroughFiled(PassThroughFiled());
    EXPECT_EQ(line.toJson().at("passThroughFiled").dump(),
              R"({"isMust":null,"attachGroupIdList":null,"methodGroupIdList":null})");

    line.verificationRecordId = QStringLiteral("VR-1");
    line.isPackageCouponDeduction = QStringLiteral("1");
    line.setPassThroughFiled(PassThroughFiled());
    EXPECT_EQ(line.passThroughFiled->verificationRecordId, "VR-1") << "the setter copies the line's fields";
    EXPECT_EQ(line.toJson().at("passThroughFiled").dump(),
              R"({"isMust":null,"verificationRecordId":"VR-1","isPackageCouponDeduction":"1",)"
              R"("attachGroupIdList":null,"methodGroupIdList":null})");

    // Changed on the line after the record was attached: the written record carries the new values.
    line.verificationRecordId = QStringLiteral("VR-2");
    line.isPackageCouponDeduction = std::nullopt;
    const Json written = line.toJson();
    EXPECT_EQ(written.at("passThroughFiled").value("verificationRecordId", ""), "VR-2");
    EXPECT_FALSE(written.at("passThroughFiled").contains("isPackageCouponDeduction"));
    EXPECT_FALSE(written.contains("verificationRecordId"));
    EXPECT_TRUE(written.at("isPackageCouponDeduction").is_null());
}

TEST(GoodsInfoRecords, ValuesOfAnotherKindFailTheReadWithTheirKeyPath)
{
    struct Case {
        const char *json;
        const char *outcome;
    };
    const Case cases[] = {
        {R"({"num": "2"})", "num: expected an integer, got a text"},
        {R"({"num": 2.5})", "num: expected an integer, got a real with a fraction"},
        {R"({"skuId": 5})", "skuId: expected a text, got an integer"},
        {R"({"spuType": 3})", "spuType: expected a text, got an integer"},
        {R"({"goodsWeight": "0.5"})", "goodsWeight: expected a number, got a text"},
        {R"({"latestStockNum": "3"})", "latestStockNum: expected a number, got a text"},
        {R"({"selected": "1"})", "selected: expected a boolean, got a text"},
        {R"({"tagAndGroupIdList": [1]})", "tagAndGroupIdList[0]: expected a text, got an integer"},
        {R"({"fixedSkuList": [{"num": 1}, {"addPrice": "300"}]})", "fixedSkuList[1].addPrice: expected an integer, got a text"},
        {R"({"attachList": [{"discountList": [{"goodsList": [{"uuid": 1}]}]}]})",
         "attachList[0].discountList[0].goodsList[0].uuid: expected a text, got an integer"},
        {R"({"statisticGoods": {"allShowPriceSum": "1"}})", "statisticGoods.allShowPriceSum: expected an integer, got a text"},
        {R"({"cashierGoodsDiscount": "6"})", "cashierGoodsDiscount: expected an object, got a text"},
        {R"({"methodList": {"methodId": "M1"}})", "methodList: expected a list of objects, got an object"},
        // Numbers by value, nulls and missing keys are no error.
        {R"({"goodsWeight": 1, "saleMinWeight": 0, "num": 3.0, "price": null, "methodList": null})", "read"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(readFailure<GoodsInfo>(c.json), c.outcome);
    }
    const GoodsInfo whole = readLine(Json::parse(R"({"goodsWeight": 1, "num": 3.0})"));
    EXPECT_EQ(whole.toJson().at("goodsWeight").dump(), "1.0") << "decimals are written as decimals";
    EXPECT_EQ(whole.toJson().at("num").dump(), "3");
}

TEST(GoodsInfoRecords, ConstructorsFillWhatTheyNameOnly)
{
    const QList<MultiLanguageList> names{MultiLanguageList{QStringLiteral("en_US"), QStringLiteral("Tea")}};
    const GoodsInfo line({.num = 2,
                          .groupId = QStringLiteral("G1"),
                          .skuId = std::nullopt,
                          .skuName = QStringLiteral("茶"),
                          .spuId = QStringLiteral("P1"),
                          .spuType = QStringLiteral("0"),
                          .price = 1000,
                          .isFixedPrice = QStringLiteral("0"),
                          .languageSkuName = QStringLiteral("Tea"),
                          .multiSkuLanguageList = names,
                          .multiSpuLanguageList = names,
                          .itemId = QStringLiteral("I1"),
                          .tagIdList = QStringList{"T1"},
                          .verificationRecordId = QStringLiteral("VR-1"),
                          .vipPrice = 900});
    EXPECT_EQ(line.tagAndGroupIdList, QStringList{"T1"});
    EXPECT_EQ(line.verificationRecordId, "VR-1");
    EXPECT_EQ(line.vipPrice, 900);
    EXPECT_FALSE(line.uniqueId);
    EXPECT_FALSE(line.passThroughFiled);
    EXPECT_FALSE(line.statisticGoods);
    EXPECT_FALSE(line.attachList);
    EXPECT_FALSE(line.selected);

    const AttachInfo attach(QStringLiteral("加蛋"), 200, QStringLiteral("SA"), QStringLiteral("PA"));
    EXPECT_EQ(attach.num, 1);
    EXPECT_EQ(attach.toJson().dump(),
              R"({"skuId":"SA","discountPriceTotal":null,"spuId":"PA","name":"加蛋","prePrice":null,"realPrice":null,)"
              R"("discountPrice":null,"num":1,"price":200,"originalPrice":null,"vipPrice":null})");
    EXPECT_EQ(MethodInfo(QStringLiteral("M1"), QStringLiteral("少辣"), 0).toJson().dump(),
              R"({"methodId":"M1","name":"少辣","price":0,"vipPrice":null,"prePrice":null,"originalPrice":null,)"
              R"("realPrice":null,"discountPriceTotal":null,"discountPrice":null})");
    const SubGoodsInfo item({.addPrice = 300, .num = 1, .skuId = QStringLiteral("S1"), .packageSetId = QStringLiteral("PS")});
    EXPECT_EQ(item.toJson().dump(),
              R"({"skuId":"S1","spuId":null,"skuName":null,"num":1,"addPrice":300,"remark":null,"packageSetId":"PS",)"
              R"("waitStatus":null,"selected":null,"languageSkuName":null})");
}

TEST(GoodsInfoRecords, TheTextFormNamesTheQuantityGoodsNum)
{
    GoodsInfo line;
    line.skuId = QStringLiteral("K1");
    line.num = 2;
    line.attachList = QList<AttachInfo>{AttachInfo(QStringLiteral("冰"), 0, QStringLiteral("A1"), std::nullopt)};
    const QString text = line.toString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("GoodsInfo{_skuId: K1, _uniqueId: null, _itemId: null, _skuName: null, "
                                               "_spuId: null, _groupId: null, _goodsNum: 2, _attachAndMethodStr: null")))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral(", _isFixedPrice: null, _passThroughFiled: null}"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral(", _isNDiscount: null, ")));
    EXPECT_TRUE(text.contains(QStringLiteral(", _verificationRecordId: null, ")));
    EXPECT_TRUE(text.contains(QStringLiteral("_attachList: [AttachInfo{skuId: A1, ")));
    EXPECT_EQ(text.count(QStringLiteral(", _")), 48) << "49 fields";
}
