// The order view reply: a recorded reply through the envelope and the rules of its goods lines.
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/order/order_view_by_id_entity.h"

#include "pub/entity/golden_reply.h"

#include <gtest/gtest.h>

using entity::BaseResult;
using entity::Json;

namespace {

Json viewFixture(const QString &name) { return golden_reply::fixture(QStringLiteral("order"), name); }

template <class T>
void viewRoundTrip(const char *typeName) { golden_reply::roundTrip<T>("order", typeName); }

} // namespace

TEST(OrderViewRecords, RecordedReplyRoundTripsThroughTheEnvelope)
{
    viewRoundTrip<OrderViewByIdEntity>("OrderViewByIdEntity");
    // The type name must also be in the factory's list of row names; a type missing there fails
    // here even when its JSON forms work.
    EXPECT_TRUE(entity::EntityFactory::rowNames().contains(QStringLiteral("OrderViewByIdEntity")));

    auto view = BaseResult<OrderViewByIdEntity>::retFromJson(viewFixture(QStringLiteral("OrderViewByIdEntity.json")));
    ASSERT_TRUE(view);
    // The reference points into view, so view has to stay alive to the end of the test.
    const auto &detail = *view->data->detail;
    // A fatal check, because the lines below index elements 0 and 1 and QList::at needs a valid
    // index.
    ASSERT_EQ(detail.goodsList->size(), 2);
    // Keys are read exactly as the server spells them: "discountPrice" is no key of a goods line.
    EXPECT_EQ(detail.goodsList->at(0).dicountPrice, QStringLiteral("2600"));
    // The second line's field is unset, which is not the same as holding an empty text.
    EXPECT_FALSE(detail.goodsList->at(1).dicountPrice);
    EXPECT_EQ(detail.goodsList->at(0).methodList->at(0).isAttact, QStringLiteral("1"));
    EXPECT_TRUE(detail.goodsList->at(1).methodList->isEmpty());
    EXPECT_FALSE(detail.feeList->at(1).amt);
}

TEST(OrderViewRecords, PricesAreTextsOnGoodsLinesAndIntegersOnPracticeLines)
{
    // Each row holds one value of the wrong type and the path its error must name. Goods lines
    // take prices as texts, so the number 2800 fails; practice lines take integers, so the text
    // "100" and the fraction 1.5 both fail.
    struct Case { const char *json; const char *path; } cases[] = {
        {R"({"detail":{"goodsList":[{"salePrice":2800}]}})", "detail.goodsList[0].salePrice"},
        {R"({"detail":{"goodsList":[{"totalPrice":1.5}]}})", "detail.goodsList[0].totalPrice"},
        {R"({"detail":{"goodsList":[{"skuNum":"2"}]}})", "detail.goodsList[0].skuNum"},
        {R"({"detail":{"goodsList":[{"methodList":[{"salePrice":"100"}]}]}})",
         "detail.goodsList[0].methodList[0].salePrice"},
        {R"({"detail":{"goodsList":[{"methodList":[{"payPrice":1.5}]}]}})",
         "detail.goodsList[0].methodList[0].payPrice"},
        {R"({"detail":{"feeList":[{"amt":"3"}]}})", "detail.feeList[0].amt"},
        {R"({"detail":{"discountList":[{"name":5}]}})", "detail.discountList[0].name"},
        {R"({"detail":{"orderAmount":"5900"}})", "detail.orderAmount"},
        {R"({"detail":[]})", "detail"},
    };
    for (const auto &c : cases) {
        // The record is read directly, without the envelope, so the paths start at "detail"; list
        // positions in them count from 0.
        const auto r = OrderViewByIdEntity::fromJson(Json::parse(c.json));
        ASSERT_FALSE(r.has_value()) << c.json;
        EXPECT_EQ(r.error().path, QString::fromUtf8(c.path)) << c.json;
    }
    // A whole number spelled 100.0 is still an integer.
    const auto ok = OrderViewByIdEntity::fromJson(
        Json::parse(R"({"detail":{"goodsList":[{"methodList":[{"salePrice":100.0}]}]}})"));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->detail->goodsList->at(0).methodList->at(0).salePrice, 100);
}

TEST(OrderViewRecords, PracticeLinesWriteAllTheirKeysInOrder)
{
    const auto line = MethodList::fromJson(Json::parse(R"({"skuName":"Less ice","isAttact":"0"})"));
    ASSERT_TRUE(line);
    // The input names skuName before isAttact, yet isAttact is written first: the order comes from
    // the writer, not from the text read. The sixteen keys that were not given are written as null
    // instead of being left out.
    EXPECT_EQ(line->toJson().dump(),
              R"({"busiOrderId":null,"busiSubOrderId":null,"createTime":null,"goodsId":null,"isAttact":"0",)"
              R"("masterGoodsId":null,"merchId":null,"payAmount":null,"payPrice":null,"remark":null,)"
              R"("salePrice":null,"shopId":null,"skuId":null,"skuName":"Less ice","skuNum":null,"spuId":null,)"
              R"("spuName":null,"updateTime":null})");
    EXPECT_EQ(FeeList::fromJson(Json::parse(R"({"name":"Tea"})"))->toJson().dump(), R"({"amt":null,"name":"Tea"})");
}
