// The amount and missing-choice questions of a cart line and of a set-meal item, asked against the
// real goods cache: one table over every rule, with goods in and out of the cache.
#include "pub/entity/cart/cart_record_hooks.h"
#include "pub/entity/cart/goods_info.h"
#include "pub/service/cache_service.h"

#include <gtest/gtest.h>

using entity::Json;

namespace {

// The catalogue details put in the cache, by SPU id.
const char *kDetails = R"({
  "SIMPLE": {"spuPropertyList": [{"spuPropertyValueList": [{"propValue": "大"}]},
                                 {"spuPropertyValueList": [{"propValue": "冰"}, {"propValue": "热"}]}],
             "spuMethodList": [{"isRequired": "1", "methodLists": [{"methodId": "M1"}, {"methodId": "M2"}]},
                               {"isRequired": "0", "methodLists": [{"methodId": "M9"}]}],
             "spuAttachList": [{"isRequired": "1", "attachVos": [{"skuId": "A1"}]}]},
  "MULTI": {"spuPropertyList": [{"spuPropertyValueList": [{"propValue": "大"}, {"propValue": "小"}]}]},
  "NOVALUES": {"spuPropertyList": [{"spuPropertyValueList": []}]},
  "ABSENTVALUES": {"spuPropertyList": [{"propName": "规格"}]},
  "BARE": {"spuPropertyList": []},
  "TWOGROUPS": {"spuMethodList": [{"isRequired": "1", "methodLists": [{"methodId": "M1"}]},
                                  {"isRequired": "1", "methodLists": [{"methodId": "M2"}]}],
                "spuAttachList": [{"isRequired": "1", "attachVos": [{"skuId": "A1"}]},
                                  {"isRequired": "1", "attachVos": [{"skuId": "A2"}]}]},
  "OPTIONAL": {"spuMethodList": [{"isRequired": "0", "methodLists": [{"methodId": "M1"}]}],
               "spuAttachList": [{"isRequired": "2", "attachVos": [{"skuId": "A1"}]}]},
  "NOENTRIES": {"spuMethodList": [{"isRequired": "1"}], "spuAttachList": [{"isRequired": "1", "attachVos": []}]},
  "NOIDS": {"spuMethodList": [{"isRequired": "1", "methodLists": [{"methodName": "无名"}]}],
            "spuAttachList": [{"isRequired": "1", "attachVos": [{"skuName": "无名"}]}]}
})";

// The goods are reached through a hook in CartRecordHooks, and both that object and the cache are
// process-wide, so the fixture fills and connects them before a test and undoes both after it. An
// SPU id that kDetails does not list, such as "GONE", then stands for goods outside the cache.
class GoodsInfoPrices : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The parsed object is named so that it lives through the whole loop, whose spuId and
        // value refer into it.
        const Json details = Json::parse(kDetails);
        for (const auto &[spuId, value] : details.items()) {
            auto detail = GoodsSpuEntityDetail::fromJson(value);
            // A detail that cannot be read ends SetUp here. GoogleTest then skips the test body
            // but still runs TearDown, so the table is not asked against half a catalogue and the
            // details already added are cleared.
            ASSERT_TRUE(detail) << spuId;
            CacheService::instance().addGoodsDetailByMap(QString::fromStdString(spuId), *detail);
        }
        // The lambda looks into the cache at the moment of a question and keeps no copy of its
        // own. The id is optional because a cart line need not have one, as in the case "no SKU,
        // no SPU id".
        CartRecordHooks::instance().goodsDetail = [](const std::optional<QString> &spuId) {
            return CacheService::instance().queryGoodsDetailByMap(spuId);
        };
    }
    void TearDown() override
    {
        // Both steps are needed because the hook and the cached goods would outlive this test and
        // answer for lines in other tests of the same process. The hook goes first, so it is not
        // left pointing at an emptied cache.
        CartRecordHooks::reset();
        CacheService::instance().clear();
    }
};

// The amounts are whole fen. The three flags say which choice is still missing, so true means that
// the tag asking for it is shown.
struct Answers {
    qint64 show;
    // No value means that no original price is struck through, which is a different answer from an
    // original price of 0.
    std::optional<qint64> original;
    bool property;
    bool method;
    bool attach;
};

// An aggregate filled by position, so the order of its fields is the order used in every row of
// the table.
struct Case {
    const char *name;
    const char *line; // a GoodsInfo; with `item` >= 0 the line's set-meal item of that index is asked
    Answers expected;
    // Last and defaulted, so that rows about the line itself can leave it out. It counts from 0
    // within fixedSkuList, not optionalSkuList, and moves just the three tag questions to the
    // item: the two amounts are still those of the line.
    int item = -1;
};

} // namespace

TEST_F(GoodsInfoPrices, EveryAmountAndTagRule)
{
    // The amount rules have an order: the server's sums if they hold an original sum, then the
    // weighed rule for spuType "2", then the price per unit times the quantity. For weighed goods
    // 3999 x 0.5 = 1999.5 becomes 1999, and a num of 3 plays no part. Add-ons and methods come on
    // top of that once: 1999 + 200 x 2 = 2399, and 1999 + 100 = 2099. A missing weight or price
    // makes the product 0 but keeps the add-ons, hence 30.
    const Case cases[] = {
        // -- the server's sums win once the cart was calculated
        {"no discount: the original sum",
         R"({"num": 2, "price": 1000, "statisticGoods": {"allOriginalPriceSum": 1800, "allDiscountPriceTotalSum": 0, "allShowPriceSum": 999}})",
         {1800, std::nullopt, false, false, false}},
        {"no discount total: the original sum",
         R"({"num": 2, "price": 1000, "statisticGoods": {"allOriginalPriceSum": 1800, "allShowPriceSum": 999}})",
         {1800, std::nullopt, false, false, false}},
        {"discounted without a shown sum: 0",
         R"({"num": 2, "price": 1000, "statisticGoods": {"allOriginalPriceSum": 1800, "allDiscountPriceTotalSum": 300}})",
         {0, 1800, false, false, false}},
        {"discounted: the shown sum and the original struck through",
         R"({"num": 2, "price": 1000, "statisticGoods": {"allOriginalPriceSum": 1800, "allDiscountPriceTotalSum": 300, "allShowPriceSum": 1500}})",
         {1500, 1800, false, false, false}},
        {"sums win over the weighed rule",
         R"({"spuType": "2", "price": 3999, "goodsWeight": 2.0, "statisticGoods": {"allOriginalPriceSum": 500, "allDiscountPriceTotalSum": 0}})",
         {500, std::nullopt, false, false, false}},
        {"sums without an original sum: the line's own prices",
         R"({"num": 2, "price": 1000, "statisticGoods": {"allShowPriceSum": 1500, "allDiscountPriceTotalSum": 300}})",
         {2000, std::nullopt, false, false, false}},
        // -- weighed goods: price x weight cut toward zero, quantity ignored
        {"weighed", R"({"spuType": "2", "num": 3, "price": 3999, "goodsWeight": 0.5})", {1999, std::nullopt, false, false, false}},
        {"weighed with add-ons",
         R"({"spuType": "2", "num": 3, "price": 3999, "goodsWeight": 0.5, "attachList": [{"price": 200, "num": 2}]})",
         {2399, std::nullopt, false, false, false}},
        {"weighed with a method charged once",
         R"({"spuType": "2", "num": 3, "price": 3999, "goodsWeight": 0.5, "methodList": [{"price": 100}]})",
         {2099, std::nullopt, false, false, false}},
        {"weighed without a weight", R"({"spuType": "2", "num": 1, "price": 3999, "attachList": [{"price": 30}]})",
         {30, std::nullopt, false, false, false}},
        {"weighed without a price", R"({"spuType": "2", "num": 1, "goodsWeight": 1.5})", {0, std::nullopt, false, false, false}},
        {"weighed, a fraction of a fen dropped", R"({"spuType": "2", "price": 1001, "goodsWeight": 0.333})",
         {333, std::nullopt, false, false, false}},
        // -- per unit
        {"no quantity", R"({"price": 1000, "attachList": [{"price": 50}]})", {0, std::nullopt, false, false, false}},
        {"ordinary with a method and an add-on of absent count",
         R"({"num": 2, "price": 1000, "methodList": [{"price": 100}], "attachList": [{"price": 50}]})",
         {2300, std::nullopt, false, false, false}},
        {"add-ons by their counts, absent prices as 0",
         R"({"num": 1, "price": 500, "attachList": [{"price": 50, "num": 3}, {"num": 2}], "methodList": [{"name": "x"}]})",
         {650, std::nullopt, false, false, false}},
        {"no price", R"({"num": 3, "attachList": [{"price": 50}]})", {150, std::nullopt, false, false, false}},
        {"set meal: items by their counts and the line's quantity",
         R"({"num": 2, "spuType": "3", "price": 3000, "fixedSkuList": [{"num": 2, "addPrice": 300,
             "methodList": [{"price": 100}], "attachList": [{"price": 50, "num": 1}]}]})",
         {7800, std::nullopt, false, false, false}},
        {"set meal: fixed and optional items, absent item counts as 1",
         R"({"num": 1, "spuType": "3", "price": 3000, "fixedSkuList": [{"addPrice": 100}],
             "optionalSkuList": [{"addPrice": 200, "attachList": [{"price": 10, "num": 3}]}, {"num": 2}]})",
         {3330, std::nullopt, false, false, false}},
        {"set meal without a quantity", R"({"spuType": "3", "price": 3000, "fixedSkuList": [{"addPrice": 100}]})",
         {0, std::nullopt, false, false, false}},
        // -- variant tag
        {"chosen SKU: never a specification tag", R"({"num": 1, "skuId": "K1", "spuId": "MULTI"})",
         {0, std::nullopt, false, false, false}},
        {"chosen SKU, even an empty one", R"({"num": 1, "skuId": "", "spuId": "MULTI"})",
         {0, std::nullopt, false, false, false}},
        {"no SKU, goods not cached", R"({"num": 1, "spuId": "GONE"})", {0, std::nullopt, false, false, false}},
        {"no SKU, no SPU id", R"({"num": 1})", {0, std::nullopt, false, false, false}},
        {"no SKU, first property of two values", R"({"num": 1, "spuId": "MULTI"})", {0, std::nullopt, true, false, false}},
        {"no SKU, first property of one value (the second one does not count)",
         R"({"num": 1, "spuId": "SIMPLE", "methodList": [{"methodId": "M2"}], "attachList": [{"skuId": "A1"}]})",
         {0, std::nullopt, false, false, false}},
        {"no SKU, first property with an empty value list", R"({"num": 1, "spuId": "NOVALUES"})",
         {0, std::nullopt, true, false, false}},
        {"no SKU, first property without a value list", R"({"num": 1, "spuId": "ABSENTVALUES"})",
         {0, std::nullopt, true, false, false}},
        {"no SKU, no properties", R"({"num": 1, "spuId": "BARE"})", {0, std::nullopt, false, false, false}},
        // -- method and add-on tags
        {"required groups, nothing chosen", R"({"num": 1, "skuId": "K", "spuId": "SIMPLE"})",
         {0, std::nullopt, false, true, true}},
        {"required groups, empty choices", R"({"num": 1, "skuId": "K", "spuId": "SIMPLE", "methodList": [], "attachList": []})",
         {0, std::nullopt, false, true, true}},
        {"only a choice of the optional group",
         R"({"num": 1, "skuId": "K", "spuId": "SIMPLE", "methodList": [{"methodId": "M9"}], "attachList": [{"skuId": "A9"}]})",
         {0, std::nullopt, false, true, true}},
        {"one required group of two satisfied",
         R"({"num": 1, "skuId": "K", "spuId": "TWOGROUPS", "methodList": [{"methodId": "M1"}], "attachList": [{"skuId": "A2"}]})",
         {0, std::nullopt, false, true, true}},
        {"both required groups satisfied",
         R"({"num": 1, "skuId": "K", "spuId": "TWOGROUPS", "methodList": [{"methodId": "M2"}, {"methodId": "M1"}],
             "attachList": [{"skuId": "A1"}, {"skuId": "A2"}]})",
         {0, std::nullopt, false, false, false}},
        {"no required group", R"({"num": 1, "skuId": "K", "spuId": "OPTIONAL"})", {0, std::nullopt, false, false, false}},
        {"goods not cached", R"({"num": 1, "spuId": "GONE", "methodList": []})", {0, std::nullopt, false, false, false}},
        {"a required group without entries", R"({"num": 1, "skuId": "K", "spuId": "NOENTRIES",
             "methodList": [{"methodId": "M1"}], "attachList": [{"skuId": "A1"}]})",
         {0, std::nullopt, false, true, true}},
        {"entries without ids match choices without ids",
         R"({"num": 1, "skuId": "K", "spuId": "NOIDS", "methodList": [{"name": "x"}], "attachList": [{"name": "y"}]})",
         {0, std::nullopt, false, false, false}},
        // -- a set-meal item asks with its own ids and choices
        {"item: own SPU, nothing chosen",
         R"({"num": 1, "spuId": "MULTI", "fixedSkuList": [{"spuId": "SIMPLE", "addPrice": 100}]})",
         {100, std::nullopt, false, true, true}, 0},
        {"item: without SKU, first property of two values",
         R"({"num": 1, "skuId": "K", "fixedSkuList": [{"spuId": "MULTI"}]})",
         {0, std::nullopt, true, false, false}, 0},
        {"item: chosen",
         R"({"num": 1, "fixedSkuList": [{"skuId": "S", "spuId": "SIMPLE", "methodList": [{"methodId": "M1"}], "attachList": [{"skuId": "A1"}]}]})",
         {0, std::nullopt, false, false, false}, 0},
        {"item: not cached", R"({"num": 1, "fixedSkuList": [{"spuId": "GONE"}]})", {0, std::nullopt, false, false, false}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Reading from JSON lets a row leave a field out altogether, which is how absent and empty
        // or zero values are told apart in the table.
        auto line = GoodsInfo::fromJson(Json::parse(c.line));
        // A line that cannot be read ends the whole test, since there is nothing to ask. The
        // checks below are EXPECTs, so one wrong answer does not hide those of later rows.
        ASSERT_TRUE(line) << line.error().toString().toStdString();
        // A copy taken before the first question, for the comparison at the end of the loop.
        const GoodsInfo before = *line;
        // Per unit, methods and add-ons are inside the product: 2 x (1000 + 100 + 50) = 2300, an
        // absent add-on count being 1 and an absent line quantity 0. A set-meal item brings its
        // own extras times its own count: 2 x (3000 + 2 x (300 + 100 + 50)) = 7800. Optional items
        // add up in the same way: 3000 + 100 + (200 + 10 x 3) + 0 = 3330. The items count even
        // without spuType "3", as the row giving 100 for an addPrice of 100 shows.
        EXPECT_EQ(line->getShowPrice(), c.expected.show);
        // There is an original price only if the sums hold both an original sum and a discount.
        // With 1800 and 300 it is 1800 beside a shown 1500, or beside 0 when the shown sum is
        // absent. With a discount of 0 or none, 1800 itself is the shown amount. Without an
        // original sum the other sums are passed over, so the line gives 2 x 1000 = 2000 and
        // nothing struck through, despite the discount of 300.
        EXPECT_EQ(line->getOriginalPrice(), c.expected.original);
        if (c.item < 0) {
            // The tag needs a line without a SKU, cached goods and a first property that does not
            // have exactly one value. MULTI has two values, NOVALUES an empty list and
            // ABSENTVALUES no list, and each shows it. SIMPLE does not, because its first property
            // has a single value, and BARE has no property at all. An empty skuId still counts as
            // a chosen SKU.
            EXPECT_EQ(line->isShowProPertyTag(), c.expected.property);
            // Each group with isRequired "1" needs one of its own entries among the chosen
            // methods. For TWOGROUPS, M1 alone leaves the tag on, while M2 followed by M1 clears
            // it. M9 is in SIMPLE's optional group and so does not help, and an absent list of
            // choices counts like an empty one. The group in NOENTRIES has nothing that could
            // match, so its tag stays even with M1 chosen.
            EXPECT_EQ(line->isShowMethodTag(), c.expected.method);
            // Add-ons follow the same group rule, matched by skuId instead of methodId. Two absent
            // ids count as equal, so NOIDS is satisfied by a choice that has just a name. An
            // isRequired of "2" asks for nothing, like "0".
            EXPECT_EQ(line->isShowAttachTag(), c.expected.attach);
        } else {
            // A row with an item index must give a fixedSkuList long enough for it. The item
            // answers from its own ids: the row whose line is MULTI and whose item is SIMPLE
            // expects no property tag, and the row whose line has SKU "K" still expects one for
            // its item without a SKU.
            const SubGoodsInfo &item = line->fixedSkuList->at(c.item);
            EXPECT_EQ(item.isShowProPertyTag(), c.expected.property);
            EXPECT_EQ(item.isShowMethodTag(), c.expected.method);
            EXPECT_EQ(item.isShowAttachTag(), c.expected.attach);
        }
        // Compared as JSON, so a change to any field that is written out would show, whichever
        // question made it.
        EXPECT_EQ(line->toJson(), before.toJson()) << "the questions change nothing";
    }
}

TEST_F(GoodsInfoPrices, AddOnAndMethodPricesOfAList)
{
    // An absent list and an empty one both add up to 0, so callers need no check of their own.
    EXPECT_EQ(GoodsInfo::getAttachPrice(std::nullopt), 0);
    EXPECT_EQ(GoodsInfo::getAttachPrice(QList<AttachInfo>()), 0);
    // The second add-on has no price. With a count of 4 it must still add 0, leaving 200 x 2 =
    // 400.
    QList<AttachInfo> attaches{AttachInfo(QStringLiteral("蛋"), 200, QStringLiteral("A1"), std::nullopt), AttachInfo()};
    attaches[1].num = 4;
    attaches[0].num = 2;
    EXPECT_EQ(GoodsInfo::getAttachPrice(attaches), 400);
    EXPECT_EQ(GoodsInfo::getMethodPrice(std::nullopt), 0);
    // Methods have no count, so the sum is 100 + 0 + 30, the absent price being taken as 0.
    EXPECT_EQ(GoodsInfo::getMethodPrice(QList<MethodInfo>{MethodInfo(QStringLiteral("M1"), QStringLiteral("辣"), 100),
                                                          MethodInfo(QStringLiteral("M2"), QStringLiteral("麻"), std::nullopt),
                                                          MethodInfo(QStringLiteral("M3"), QStringLiteral("香"), 30)}),
              130);
}
