// The request bodies of placing a dine-in order, returning goods and reprinting kitchen tickets:
// exact key lists and orders, as the server receives them.
#include "pub/entity/request/good_refund_request_entity.h"
#include "pub/entity/request/place_order_request_entity.h"
#include "pub/entity/request/reprint_make_ticket_request_entity.h"

#include "pub/entity/golden_reply.h"

#include <gtest/gtest.h>

using entity::Json;
using golden_reply::readFailure;

namespace {

// A goods line as the cart writes it (the cart's own record writes many more keys).
struct RequestCartLine {
    QString skuId;
    qint64 num;
    // The braces give an object, not an array, because each inner pair starts with a text.
    // goodsLines takes over these keys, so their order here is their order in the body.
    Json toJson() const { return Json{{"skuId", skuId.toStdString()}, {"num", num}}; }
};

} // namespace

// Covers three states of the goods list: filled, absent and empty.
TEST(PlaceOrderRequest, WritesItsKeysInOrderWithTheFixedSourceAndServiceType)
{
    const QList<RequestCartLine> cart{{QStringLiteral("SKU1"), 2}, {QStringLiteral("SKU2"), 1}};
    // Designated initialisers must follow the declaration order of the members, which is not the
    // order of the written keys: remark is the seventh given here but comes first in the body.
    const PlaceOrderRequestEntity request({
        .busiOrderId = QStringLiteral("BO1"),
        .deviceId = QStringLiteral("CASHIER-1"),
        .goodsList = PlaceOrderRequestEntity::goodsLines(cart),
        .isPrintGuestOrder = QStringLiteral("1"),
        .isPrintProductionOrder = QStringLiteral("0"),
        .merchId = QStringLiteral("M1"),
        .remark = QStringLiteral("少辣"),
        .shopId = QStringLiteral("S1"),
        .tableId = QStringLiteral("T8"),
    });
    // Neither source nor serviceType was passed in, so the record itself supplies "2" and "1".
    EXPECT_EQ(placeOrderRequestEntityToJson(request),
              QStringLiteral(R"({"remark":"少辣","deviceId":"CASHIER-1","shopId":"S1","merchId":"M1","tableId":"T8",)"
                             R"("source":"2","serviceType":"1","busiOrderId":"BO1",)"
                             R"("goodsList":[{"skuId":"SKU1","num":2},{"skuId":"SKU2","num":1}],)"
                             R"("isPrintGuestOrder":"1","isPrintProductionOrder":"0"})"));

    // Without an order, a login record or goods.
    const PlaceOrderRequestEntity bare({.deviceId = QString(), .isPrintGuestOrder = QStringLiteral("0"),
                                        .isPrintProductionOrder = QStringLiteral("0"), .remark = QString(),
                                        .tableId = QStringLiteral("T8")});
    // Absent ids are written as null, but an absent goods list loses its key altogether. The
    // remark was given as an empty QString, which counts as a value and is written as "".
    EXPECT_EQ(placeOrderRequestEntityToJson(bare),
              QStringLiteral(R"({"remark":"","deviceId":"","shopId":null,"merchId":null,"tableId":"T8",)"
                             R"("source":"2","serviceType":"1","busiOrderId":null,)"
                             R"("isPrintGuestOrder":"0","isPrintProductionOrder":"0"})"));
    // A list that is present but empty keeps its key, unlike the absent one above.
    const PlaceOrderRequestEntity empty({.goodsList = PlaceOrderRequestEntity::goodsLines(QList<RequestCartLine>())});
    EXPECT_EQ(empty.toJson().at("goodsList"), Json::array());
}

TEST(GoodRefundRequest, WritesTheReasonBeforeTheLinesAndAlwaysTheLines)
{
    GoodRefundRequestEntity request;
    request.busiOrderId = QStringLiteral("BO1");
    request.remark = QStringLiteral("上错菜");
    request.goodsList = QList<RefundGoods>{RefundGoods{QStringLiteral("11"), 1}, RefundGoods{QStringLiteral("12"), 2}};
    const QString body = goodRefundRequestEntityToJson(request);
    EXPECT_EQ(body, QStringLiteral(R"({"busiOrderId":"BO1","remark":"上错菜","goodsList":[{"itemId":"11","num":1},)"
                                   R"({"itemId":"12","num":2}]})"));
    // The repository reads its own body back to find the order.
    auto back = GoodRefundRequestEntity::fromJson(Json::parse(body.toStdString()));
    // ASSERT ends the test on a failed read, as the lines below dereference the result.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->busiOrderId, "BO1");
    EXPECT_EQ(back->goodsList->at(1).num, 2);
    // Writing the record that was read must give the same text again, so neither reading nor
    // writing drops or reorders anything.
    EXPECT_EQ(goodRefundRequestEntityToJson(*back), body);

    // The list is the exception among unset members: the two texts become null, the list [].
    EXPECT_EQ(goodRefundRequestEntityToJson(GoodRefundRequestEntity()),
              QStringLiteral(R"({"busiOrderId":null,"remark":null,"goodsList":[]})"));
    // Null is accepted on reading and leaves the list unset, yet it is written back as []. Such a
    // body does not come back unchanged.
    auto nullList = GoodRefundRequestEntity::fromJson(Json::parse(R"({"goodsList": null})"));
    ASSERT_TRUE(nullList);
    EXPECT_FALSE(nullList->goodsList);
    EXPECT_EQ(nullList->toJson().at("goodsList"), Json::array());
    EXPECT_EQ(RefundGoods().toJson().dump(), R"({"itemId":null,"num":null})");
}

// A failure message gives the path to the value, with a list index counted from 0, then the
// expected and the actual type.
TEST(GoodRefundRequest, ReadingChecksTheTypes)
{
    struct Case {
        const char *json;
        const char *outcome;
    };
    // Nothing is converted between types: the text "2" is refused as a number and the integer 11
    // as an id. 2.5 fails for its fraction, not for being a real, as the 2.0 further down shows.
    const Case cases[] = {
        {R"({"busiOrderId": 1})", "busiOrderId: expected a text, got an integer"},
        {R"({"remark": false})", "remark: expected a text, got a boolean"},
        {R"({"goodsList": {}})", "goodsList: expected a list of objects, got an object"},
        {R"({"goodsList": ["11"]})", "goodsList[0]: expected an object, got a text"},
        {R"({"goodsList": [{"num": 2.5}]})", "goodsList[0].num: expected an integer, got a real with a fraction"},
        {R"({"goodsList": [{"num": "2"}]})", "goodsList[0].num: expected an integer, got a text"},
        {R"({"goodsList": [{"itemId": 11}]})", "goodsList[0].itemId: expected a text, got an integer"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(readFailure<GoodRefundRequestEntity>(c.json), c.outcome);
    }
    // A whole number spelled 2.0 reads as 2.
    auto whole = RefundGoods::fromJson(Json::parse(R"({"itemId": "11", "num": 2.0})"));
    // Guards the dereference that follows.
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->num, 2);
}

// The goods lines are the same RefundGoods records as in a refund, with the same two keys.
TEST(ReprintMakeTicketRequest, WritesEveryKey)
{
    ReprintMakeTicketRequestEntity request;
    request.busiOrderId = QStringLiteral("BO1");
    request.deviceId = QStringLiteral("CASHIER-1");
    request.goodsList = QList<RefundGoods>{RefundGoods{QStringLiteral("11"), 3}};
    EXPECT_EQ(reprintMakeTicketRequestEntityToJson(request),
              QStringLiteral(R"({"busiOrderId":"BO1","deviceId":"CASHIER-1","goodsList":[{"itemId":"11","num":3}]})"));
    // Here an unset goods list is written as null, whereas the refund request writes []. The two
    // rules must not be merged although both lists hold the same records.
    EXPECT_EQ(reprintMakeTicketRequestEntityToJson(ReprintMakeTicketRequestEntity()),
              QStringLiteral(R"({"busiOrderId":null,"deviceId":null,"goodsList":null})"));
}
