// The order list, order placing, pay-list, activity and delivery-count replies: recorded replies
// through the envelope, then the rules that the screens rely on.
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/order/cashier_act_list_entity.h"
#include "pub/entity/order/order_list_new_entity.h"
#include "pub/entity/order/page_all_order_entity.h"
#include "pub/entity/order/pay_rows_info.h"
#include "pub/entity/order/place_order_result.h"
#include "pub/entity/order/query_pay_list_entity.h"
#include "pub/entity/order/sum_delivery_status.h"

#include "pub/entity/golden_reply.h"

#include <gtest/gtest.h>

using entity::BaseResult;
using entity::Json;

namespace {

// The fixture's file name is the given name plus ".json", so callers pass the record's type name
// without an extension.
Json orderFixture(const char *name)
{
    return golden_reply::fixture(QStringLiteral("order"), QString::fromLatin1(name) + QStringLiteral(".json"));
}

// Pairs a type name with the matching instantiation of the round-trip template. The template
// argument is fixed at compile time, so a loop over different types has to go through a function
// pointer.
struct OrderFixtureCase {
    const char *typeName;
    void (*roundTrip)(const char *, const char *);
};

// A cart line as the ordering page holds it, reduced to what the changed-goods rule looks at.
struct OrderCartLine {
    QString skuId;
    QString name;
};

} // namespace

TEST(OrderRecords, RecordedRepliesRoundTripThroughTheEnvelope)
{
    const OrderFixtureCase cases[] = {
        {"PageAllOrderEntity", &golden_reply::roundTrip<PageAllOrderEntity>},
        {"OrderListNewEntity", &golden_reply::roundTrip<OrderListNewEntity>},
        {"PlaceOrderResult", &golden_reply::roundTrip<PlaceOrderResult>},
        {"QueryPayListEntity", &golden_reply::roundTrip<QueryPayListEntity>},
        {"CashierActListEntity", &golden_reply::roundTrip<CashierActListEntity>},
        {"SumDeliveryStatus", &golden_reply::roundTrip<SumDeliveryStatus>},
    };
    // The same name that selects the fixture must also be listed by the entity factory, spelled
    // alike.
    const QStringList rows = entity::EntityFactory::rowNames();
    for (const auto &c : cases) {
        c.roundTrip("order", c.typeName);
        EXPECT_TRUE(rows.contains(QString::fromLatin1(c.typeName))) << c.typeName;
    }
}

TEST(OrderRecords, NumbersKeepTheKindTheyCameAs)
{
    auto list = BaseResult<OrderListNewEntity>::retFromJson(orderFixture("OrderListNewEntity"));
    ASSERT_TRUE(list);
    const auto &rows = *list->data->rows;
    ASSERT_EQ(rows.size(), 2);
    // Compares the dumped text because the JSON library treats 2 and 2.0 as equal numbers. The
    // text shows that a real stays a real and an integer stays an integer.
    EXPECT_EQ(rows[0].toJson()["distance"].dump(), "1.5");
    EXPECT_EQ(rows[1].toJson()["distance"].dump(), "2");
    // A whole amount spelled as a real is an integer amount.
    EXPECT_EQ(rows[0].orderGoodsList->at(0).supplies->at(0).totalVipAmount, 200);
    // "discountPrice" is no key of a goods line: only "dicountPrice" is.
    EXPECT_FALSE(rows[0].orderGoodsList->at(1).dicountPrice);
    EXPECT_FALSE(rows[0].orderGoodsList->at(1).supplies);

    auto counts = BaseResult<SumDeliveryStatus>::retFromJson(orderFixture("SumDeliveryStatus"));
    ASSERT_TRUE(counts);
    EXPECT_EQ(counts->data->toJson()["total"].dump(), "12.0");
    // The fifth row came without a usable count; it stays unset and is not read as 0.
    EXPECT_FALSE(counts->data->rows->at(4).num);
    // The counterpart of the fixture's 12.0: the same total sent as an integer is written back
    // without a fraction.
    auto whole = SumDeliveryStatus::fromJson(Json::parse(R"({"total":12})"));
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->toJson()["total"].dump(), "12");
}

TEST(OrderRecords, WrongKindsFailTheWholeReply)
{
    // The same key can have different kinds at different levels. salePrice must be a text on a
    // goods line, so 2800 fails there, but a number on an add-on or a practice, so "200" and "0"
    // fail. An add-on's payPrice of 2.5 fails because of its fraction.
    struct Case { const char *json; const char *path; } orderList[] = {
        {R"({"rows":[{"orderGoodsList":[{"salePrice":2800}]}]})", "rows[0].orderGoodsList[0].salePrice"},
        {R"({"rows":[{"orderGoodsList":[{"supplies":[{"salePrice":"200"}]}]}]})",
         "rows[0].orderGoodsList[0].supplies[0].salePrice"},
        {R"({"rows":[{"orderGoodsList":[{"supplies":[{"payPrice":2.5}]}]}]})",
         "rows[0].orderGoodsList[0].supplies[0].payPrice"},
        {R"({"rows":[{"orderGoodsList":[{"methodList":[{"salePrice":"0"}]}]}]})",
         "rows[0].orderGoodsList[0].methodList[0].salePrice"},
        {R"({"rows":[{"distance":"1.5"}]})", "rows[0].distance"},
        {R"({"rows":[{"tessaryOrder":[]}]})", "rows[0].tessaryOrder"},
        {R"({"rows":[{"deliverInfoList":{}}]})", "rows[0].deliverInfoList"},
    };
    for (const auto &c : orderList) {
        const auto r = OrderListNewEntity::fromJson(Json::parse(c.json));
        // Has to end the test when the read succeeds, because the next line takes the error, which
        // exists just for a failed read.
        ASSERT_FALSE(r) << c.json;
        EXPECT_EQ(r.error().path, QString::fromLatin1(c.path)) << c.json;
    }
    const Case payList[] = {
        // "detail" is an integer, not a nested record.
        {R"({"detail":{}})", "detail"},
        {R"({"detail":"0"})", "detail"},
        {R"({"rows":[{"amount":"3000"}]})", "rows[0].amount"},
        {R"({"rows":[{"showMemberPayDetail":"false"}]})", "rows[0].showMemberPayDetail"},
        {R"({"tessaryDepositList":[{"remainAmount":1.5}]})", "tessaryDepositList[0].remainAmount"},
    };
    for (const auto &c : payList) {
        const auto r = QueryPayListEntity::fromJson(Json::parse(c.json));
        ASSERT_FALSE(r) << c.json;
        EXPECT_EQ(r.error().path, QString::fromLatin1(c.path)) << c.json;
    }
    // An empty list is a valid pay list, so the failures above come from the values and not from
    // keys left out.
    EXPECT_TRUE(QueryPayListEntity::fromJson(Json::parse(R"({"rows":[]})")));
    EXPECT_EQ(golden_reply::readFailure<PageAllOrderEntity>(R"({"success":"true"})"), "success: expected a boolean, got a text");
    EXPECT_EQ(golden_reply::readFailure<PageAllOrderEntity>(R"({"data":{"items":[{"type":3}]}})"),
              "data.items[0].type: expected a text, got an integer");
    EXPECT_EQ(golden_reply::readFailure<PlaceOrderResult>(R"({"errSkuList":{"skuId":"K1"}})"),
              "errSkuList: expected a list of objects, got an object");
    EXPECT_EQ(golden_reply::readFailure<CashierActListEntity>(R"({"data":{"activityId":"A"}})"),
              "data: expected a list of objects, got an object");
}

TEST(OrderRecords, GoodsChangedReplyTakesEveryCartLineOfEachChangedSku)
{
    const Json reply = Json::parse(R"({"retCode":"EBO004","retMsg":"商品信息已变更",
        "errSkuList":[{"errDesc":"已售罄","errType":"1","skuId":"K1","skuName":"宫保鸡丁"},
                      {"errDesc":"已下架","errType":"2","skuName":"无名"},
                      {"errDesc":"价格变更","skuId":"K3","skuName":"米饭"}]})");
    // The envelope reads well with this retCode and data is filled, so changed goods are not a
    // read failure. The code stays available beside the data for the caller to act on.
    auto read = BaseResult<PlaceOrderResult>::retFromJson(reply);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->retCode, QStringLiteral("EBO004"));
    const PlaceOrderResult &result = *read->data;
    // The entry without a skuId keeps its place as an empty string, so positions in this list
    // match those in errSkuList.
    EXPECT_EQ(result.changedSkuIds(), (QStringList{QStringLiteral("K1"), QString(), QStringLiteral("K3")}));

    // Line e has an empty id on purpose: matching the id-less entry by plain comparison would take
    // it. K1 stands for a, d and g, K3 for c and f; they come out as a, c, d, f, g and not grouped
    // by sku.
    QList<OrderCartLine> cart = {{"K1", "a"}, {"K2", "b"}, {"K3", "c"}, {"K1", "d"}, {"", "e"}, {"K3", "f"}, {"K1", "g"}};
    // Removes the matching lines from cart itself and returns them, so both lists have to be
    // checked. The callback supplies each line's sku id, which lets the rule work on the caller's
    // own line type.
    const QList<OrderCartLine> taken = result.takeChangedLines(cart, [](const OrderCartLine &l) { return l.skuId; });
    QStringList takenNames, keptNames;
    for (const auto &l : taken)
        takenNames << l.name;
    for (const auto &l : cart)
        keptNames << l.name;
    // Every line of K1 and K3 goes, in cart order; the entry without an id takes no line.
    EXPECT_EQ(takenNames, (QStringList{"a", "c", "d", "f", "g"}));
    EXPECT_EQ(keptNames, (QStringList{"b", "e"}));
}

TEST(OrderRecords, GoodsChangedReplyWithoutListChangesNothing)
{
    auto read = BaseResult<PlaceOrderResult>::retFromJson(Json::parse(R"({"retCode":"EBO004","retMsg":"x"})"));
    ASSERT_TRUE(read);
    const PlaceOrderResult &result = *read->data;
    EXPECT_FALSE(result.errSkuList);
    EXPECT_TRUE(result.changedSkuIds().isEmpty());
    // Again includes a line with an empty id, to show that an absent list is not handled like an
    // entry without an id.
    QList<OrderCartLine> cart = {{"K1", "a"}, {"", "b"}};
    EXPECT_TRUE(result.takeChangedLines(cart, [](const OrderCartLine &l) { return l.skuId; }).isEmpty());
    EXPECT_EQ(cart.size(), 2);
    // The absent errSkuList leaves no key, whereas the unset busiOrderId is written as null.
    EXPECT_EQ(result.toJson().dump(), R"({"retCode":"EBO004","retMsg":"x","busiOrderId":null})");
}

TEST(OrderRecords, PaymentRowReadsPointsButDoesNotWriteThem)
{
    auto list = BaseResult<QueryPayListEntity>::retFromJson(orderFixture("QueryPayListEntity"));
    ASSERT_TRUE(list);
    const auto &rows = *list->data->rows;
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2].score, 120);
    EXPECT_FALSE(rows[2].toJson().contains("score"));
    // The exact count guards the rest of the row: adding or dropping a written key changes it,
    // even where no other check names that key.
    EXPECT_EQ(rows[2].toJson().size(), 26u);
    EXPECT_EQ(list->data->tessaryDepositList->at(0).remainAmount, 30000);

    struct { const char *couponType; bool voucher; } kinds[] = {{"1", true}, {"9", true}, {"0", false}, {"", false}, {nullptr, false}};
    for (const auto &k : kinds) {
        PayRowsInfo row;
        // The name means "voucher" in all five cases, so the false results show that it plays no
        // part; the answer follows couponType, with an unset or empty type counting as no voucher.
        row.paymentName = QStringLiteral("券");
        if (k.couponType)
            row.couponType = QString::fromLatin1(k.couponType);
        EXPECT_EQ(row.isVoucher(), k.voucher) << (k.couponType ? k.couponType : "empty");
    }
    // Gives a copy with a new payStatus and leaves the source row at "1". The points survive as
    // well, which they would not if the copy went through toJson.
    const PayRowsInfo paid = rows[2].copyWith(QStringLiteral("2"));
    EXPECT_EQ(paid.payStatus, QStringLiteral("2"));
    EXPECT_EQ(paid.score, 120);
    EXPECT_EQ(paid.verificationRecordId, rows[2].verificationRecordId);
    EXPECT_EQ(rows[2].payStatus, QStringLiteral("1"));
}
