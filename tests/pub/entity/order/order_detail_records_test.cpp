// The order detail, its refundable goods and the order list: recorded replies through the envelope,
// then the rules the order records page and the refund dialog rely on.
#include "pub/entity/base/base_result.h"
#include "pub/entity/base/entity_factory.h"
#include "pub/entity/order/order_detail.h"
#include "pub/entity/order/order_detail_entity.h"
#include "pub/entity/order/order_detail_goods.h"
#include "pub/entity/order/order_detail_main_entity.h"

#include "pub/entity/golden_reply.h"

#include <gtest/gtest.h>

#include <limits>

using entity::BaseResult;
using entity::Json;
using golden_reply::readFailure;

namespace {

// Fixes the fixture group to "order". The template argument and the name are given separately and
// must agree, as nothing here derives one from the other.
template <class T>
void detailRoundTrip(const char *typeName) { golden_reply::roundTrip<T>("order", typeName); }

// Reads a record straight from text, without the envelope that retFromJson handles. A failed read
// is reported together with the error's text, and a default-constructed T is returned, so the
// calling test goes on with an empty record instead of stopping.
template <class T>
T readDetailOk(const std::string &text)
{
    auto r = T::fromJson(Json::parse(text));
    EXPECT_TRUE(r) << (r ? std::string() : r.error().toString().toStdString());
    return r ? *r : T();
}

// Collects the keys in the order in which the object iterates them, so that tests can compare the
// written sequence and not merely the set of keys.
std::vector<std::string> detailKeys(const Json &object)
{
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

// Returns the detail by value, so a test can hold it after the reply it came from is gone. A
// failed read is reported here; a reply without data or without detail quietly gives an empty
// Detail, which is why tests assert on the lists they need before indexing them.
OrderDetail::Detail detailFixture()
{
    auto r = BaseResult<OrderDetail>::retFromJson(golden_reply::fixture("order", "OrderDetail.json"));
    EXPECT_TRUE(r);
    return r && r->data && r->data->detail ? *r->data->detail : OrderDetail::Detail();
}

} // namespace

TEST(OrderDetailRecords, RecordedRepliesRoundTripThroughTheEnvelope)
{
    detailRoundTrip<OrderDetail>("OrderDetail");
    detailRoundTrip<OrderDetailGoods>("OrderDetailGoods");
    detailRoundTrip<OrderDetailMainEntity>("OrderDetailMainEntity");
    detailRoundTrip<OrderDetailEntity>("OrderDetailEntity");
    // Reading and writing a type is one requirement, being listed by the entity factory another.
    // contains() compares whole strings with case, so the listed name must be spelled exactly like
    // the type.
    const QStringList names = entity::EntityFactory::rowNames();
    for (const char *name : {"OrderDetail", "OrderDetailGoods", "OrderDetailMainEntity", "OrderDetailEntity"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
}

// ---- order detail -------------------------------------------------------------------------------

TEST(OrderDetailRecords, DetailKeysAreWrittenInTheirOrderWithTheDeliveryRecordsAlways)
{
    // Starting from a detail that nothing was read into shows which keys are unconditional: a key
    // that depended on a value would be missing. Sequences are compared, so moving a field in the
    // writer fails the test just as dropping one does.
    const Json written = OrderDetail::Detail().toJson();
    // Scalars and the three delivery records always; lists of records only when present.
    EXPECT_EQ(detailKeys(written),
              (std::vector<std::string>{"busiOrderId", "guestNum", "no", "orderAmount", "orderDiscountAmount",
                                        "orderIncome", "orderTime", "payAmount", "refundAmount", "payDiscountAmount",
                                        "paySource", "payTime", "remark", "serviceType", "shopName", "source",
                                        "status", "tableCode", "totalAmount", "userMobile", "userName", "deliverVO",
                                        "userDeliveryVO", "deliveryOrderId", "refundStatus", "oldStatus",
                                        "deliverRefundVO", "daySeq", "deliveryTime", "deliveryType",
                                        "deliveryStatus", "countryDialCode", "orderName", "isSelfDelivery",
                                        "cardType", "cardNo", "orderFlag", "checkoutType", "taxAmount",
                                        "languageSkuName", "vipName", "businessTime", "checkoutTime",
                                        "electronicInvoice", "showOrderSource", "isShowPrintRefund",
                                        "isSelectRefundGoods"}));
    EXPECT_TRUE(written.at("deliverVO").is_null());

    const auto detail = detailFixture();
    // A list can be present and empty: the optional is set, has no elements and is written back as
    // []. The default detail above has no discountList key at all, so the two states stay distinct
    // through a read and a write.
    ASSERT_TRUE(detail.discountList);
    EXPECT_TRUE(detail.discountList->isEmpty());
    EXPECT_FALSE(detail.payDiscountList->size());
    EXPECT_EQ(detail.deliverVO->deliverName, "李四");
    EXPECT_FALSE(detail.userDeliveryVO);
    EXPECT_FALSE(detail.deliverRefundVO);
    const Json again = detail.toJson();
    EXPECT_EQ(again.at("discountList"), Json::array());
    // Compared as dumped text so that the key order inside the nested record is fixed too. By
    // default dump() leaves non-ASCII characters unescaped, so the literal can hold the names as
    // they are.
    EXPECT_EQ(again.at("deliverVO").dump(), R"({"deliverPhone":"13900000000","deliverName":"李四","deliverService":"蜂鸟"})");
    EXPECT_TRUE(again.at("userDeliveryVO").is_null());
}

TEST(OrderDetailRecords, GoodsLinesSetMealItemsAndTheirTypes)
{
    const auto detail = detailFixture();
    // Stops the test unless three lines were read, because at(0) to at(2) below would otherwise be
    // out of range.
    ASSERT_EQ(detail.goodsDetailVOList->size(), 3);
    const auto &tea = detail.goodsDetailVOList->at(0);
    EXPECT_EQ(tea.tagList, QStringList({"新品", "热卖"}));
    EXPECT_EQ(tea.methodList->at(0).skuName, "少冰");
    // An absent label list reads as an empty list and is written as [].
    const auto &weighed = detail.goodsDetailVOList->at(1);
    ASSERT_TRUE(weighed.tagList);
    EXPECT_TRUE(weighed.tagList->isEmpty());
    EXPECT_EQ(weighed.toJson().at("tagList"), Json::array());
    // An unset fixedSkuList loses its key, unlike the label list just above, which is turned into
    // an empty list on reading.
    EXPECT_FALSE(weighed.toJson().contains("fixedSkuList"));

    const auto &setMeal = detail.goodsDetailVOList->at(2);
    const auto &fixed = setMeal.fixedSkuList->at(0);
    EXPECT_EQ(fixed.goodsMethod->at(0).methodId, "M1");
    EXPECT_EQ(fixed.goodsAttaches->at(0).attachPrice, 200);
    EXPECT_EQ(fixed.goodsWeight, 1.0);
    const Json fixedWritten = fixed.toJson();
    EXPECT_EQ(fixedWritten.at("goodsMethod")[0].dump(), R"({"methodId":"M1","methodName":"微辣","methodPrice":0})");
    // The weight is kept as a real, so a whole value is still written with its fraction digit: 1.0
    // and not 1.
    EXPECT_EQ(fixedWritten.at("goodsWeight").dump(), "1.0");
    // An optional item is read with the practice text first and written with the add-on text first.
    const auto optionalKeys = detailKeys(setMeal.optionalSkuList->at(0).toJson());
    // Gives a key's position, or the number of keys when it is missing. If produceMethod were
    // missing, the adjacency check could still hold with addSupplies in the last place; the check
    // that languageSkuName comes last rules that out.
    const auto at = [&](const char *key) { return std::find(optionalKeys.begin(), optionalKeys.end(), key) - optionalKeys.begin(); };
    EXPECT_EQ(at("addSupplies") + 1, at("produceMethod"));
    EXPECT_EQ(optionalKeys.front(), "boxName");
    EXPECT_EQ(optionalKeys.back(), "languageSkuName");

    struct Case {
        const char *json;
        const char *outcome;
    };
    // The expected text is the path to the value, with list indexes counted from 0, followed by
    // the wanted and the found kind. A 1.5 in an integer field is called "a real with a fraction",
    // whereas 12.5 in a text field is just "a real". readFailure answers "read" when nothing
    // failed, so an accepted input can share the table with refused ones.
    const Case cases[] = {
        {R"({"detail": {"goodsDetailVOList": [{"skuNum": "1"}]}})",
         "detail.goodsDetailVOList[0].skuNum: expected an integer, got a text"},
        {R"({"detail": {"goodsDetailVOList": [{"totalPrice": 2600}]}})",
         "detail.goodsDetailVOList[0].totalPrice: expected a text, got an integer"},
        {R"({"detail": {"goodsDetailVOList": [{"fixedSkuList": [{"goodsWeight": "1.0"}]}]}})",
         "detail.goodsDetailVOList[0].fixedSkuList[0].goodsWeight: expected a number, got a text"},
        {R"({"detail": {"goodsDetailVOList": [{"optionalSkuList": [{"goodsAttaches": [{"attachNum": 1.5}]}]}]}})",
         "detail.goodsDetailVOList[0].optionalSkuList[0].goodsAttaches[0].attachNum: expected an integer, got a real with a fraction"},
        {R"({"detail": {"feeList": {}}})", "detail.feeList: expected a list of objects, got an object"},
        {R"({"detail": {"deliverVO": []}})", "detail.deliverVO: expected an object, got a list"},
        {R"({"detail": {"isSelfDelivery": "false"}})", "detail.isSelfDelivery: expected a boolean, got a text"},
        {R"({"detail": {"paymentNameVoList": [{"paymentAmount": 12.5}]}})",
         "detail.paymentNameVoList[0].paymentAmount: expected a text, got a real"},
        {R"({"detail": {"totalAmount": "16396"}})", "detail.totalAmount: expected an integer, got a text"},
        // A whole-number weight spelled as an integer reads by its value.
        {R"({"detail": {"goodsDetailVOList": [{"fixedSkuList": [{"goodsWeight": 1}]}]}})", "read"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(readFailure<OrderDetail>(c.json), c.outcome);
    }
}

// The answer depends on how many payments remain once the rows with a minus amount are set aside:
// two or more make it a combined payment, one or none does not. Refund rows therefore must not be
// counted as payments of their own.
TEST(OrderDetailRecords, ARefundCountsThePaymentsWithoutAnyRefundRow)
{
    // The fixture's order was paid in cash and by balance and refunded twice: two refund rows.
    const auto detail = detailFixture();
    // Four rows come in and two stay. The kept amounts, 100.00 and 63.96, add up to 163.96, which
    // agrees with the order's total of 16396 fen.
    ASSERT_EQ(detail.paymentNameVoList->size(), 4);
    const auto kept = detail.paymentsForRefund();
    ASSERT_EQ(kept.size(), 2);
    EXPECT_EQ(kept[0].paymentAmount, "100.00");
    EXPECT_EQ(kept[1].paymentAmount, "63.96");
    EXPECT_TRUE(detail.isCombinationPayForRefund());
    // The record's own list is left as it came.
    EXPECT_EQ(detail.paymentNameVoList->size(), 4);

    struct Case {
        std::vector<const char *> amounts; // nullptr: no amount
        bool refused;
    };
    // In the first case -10.00 is set aside and 10.00 and 5.00 remain, two payments, so the answer
    // is true. In the second only 10.00 remains, so it is false. A row with an unset or empty
    // amount still counts as a payment: 10.00 beside such a row makes two and gives true.
    const Case cases[] = {
        {{"10.00", "-10.00", "5.00"}, true},
        {{"10.00", "-10.00"}, false},
        // One payment refunded twice leaves a single payment: the refund goes on.
        {{"10.00", "-3.00", "-2.00"}, false},
        {{"10.00", "-3.00", "-2.00", "-1.00"}, false},
        {{"10.00", nullptr}, true},
        {{"10.00", ""}, true},
        {{"10.00"}, false},
        {{}, false},
    };
    for (const auto &c : cases) {
        OrderDetail::Detail d;
        // Makes the list present but empty, so the case without amounts covers an empty list; the
        // absent list is checked after the loop.
        d.paymentNameVoList.emplace();
        for (const char *amount : c.amounts) {
            OrderDetail::PaymentNameVoList row;
            if (amount)
                row.paymentAmount = QString::fromUtf8(amount);
            d.paymentNameVoList->append(row);
        }
        EXPECT_EQ(d.isCombinationPayForRefund(), c.refused) << c.amounts.size();
    }
    // An absent payment list is treated as no payments, with the same answer as an empty one.
    EXPECT_FALSE(OrderDetail::Detail().isCombinationPayForRefund());
}

// Checks two derivations: the refundable amount, which is the order's total less what was
// refunded, and the conversion of a payment's text amount into whole fen. Both have to give a
// usable number for unset and extreme values as well.
TEST(OrderDetailRecords, AmountsTheDialogsDeriveFromTheDetail)
{
    const auto detail = detailFixture();
    // 16396 less 2600 leaves 13796 fen.
    EXPECT_EQ(detail.refundableAmount(), 16396 - 2600);
    // Unset amounts count as 0, so an empty detail has nothing to refund.
    EXPECT_EQ(OrderDetail::Detail().refundableAmount(), 0);
    OrderDetail::Detail absurd;
    absurd.totalAmount = 1000;
    // Taking the smallest qint64 away from 1000 would overflow. A negative refunded amount must
    // also not raise the result, so the total of 1000 is expected unchanged.
    absurd.refundAmount = std::numeric_limits<qint64>::min();
    EXPECT_EQ(absurd.refundableAmount(), 1000) << "never more than the order's total";
    // The total is one above the smallest qint64, and 10 less than that lies nine below the range.
    // The result has to stop at the smallest value; wrapping round would turn it into a huge
    // positive amount.
    absurd.totalAmount = std::numeric_limits<qint64>::min() + 1;
    absurd.refundAmount = 10;
    EXPECT_EQ(absurd.refundableAmount(), std::numeric_limits<qint64>::min());

    struct Case {
        const char *payAmount; // nullptr: empty
        qint64 fen;
    };
    // Text in yuan becomes fen: "0.1" gives 10, ".5" gives 50 and "7" gives 700. "12.345" gives
    // 1234 and not 1235, so the half fen is not rounded up. Unset, empty and malformed texts all
    // give 0, which means that a result of 0 does not tell an unreadable amount from a real zero.
    const Case cases[] = {
        {"60.00", 6000}, {"0.1", 10}, {"12.345", 1234}, {"-13.00", -1300}, {"7", 700},
        {".5", 50},      {nullptr, 0}, {"", 0},         {"abc", 0},        {"1.2.3", 0},
    };
    for (const auto &c : cases) {
        OrderDetail::PaymentNameVoList row;
        if (c.payAmount)
            row.payAmount = QString::fromUtf8(c.payAmount);
        EXPECT_EQ(row.payAmountFen(), c.fen) << (c.payAmount ? c.payAmount : "(empty)");
    }
}

// Absence is accepted at two levels, a reply without detail and a detail without goods lines.
// Neither fails the read, and on writing both keys are left out instead of becoming null.
TEST(OrderDetailRecords, AReplyWithoutDetail)
{
    const auto reply = readDetailOk<OrderDetail>(R"({"retCode": "00", "total": 0})");
    EXPECT_FALSE(reply.detail);
    EXPECT_FALSE(reply.toJson().contains("detail"));
    const auto bare = readDetailOk<OrderDetail>(R"({"detail": {"status": "5"}})");
    EXPECT_FALSE(bare.detail->goodsDetailVOList);
    EXPECT_FALSE(bare.detail->toJson().contains("goodsDetailVOList"));
}

// ---- refundable goods ---------------------------------------------------------------------------

TEST(OrderDetailGoodsRecords, RefundableQuantitiesOfLinesAndAddOns)
{
    auto reply = BaseResult<OrderDetailGoods>::retFromJson(golden_reply::fixture("order", "OrderDetailGoods.json"));
    ASSERT_TRUE(reply);
    // A reference into reply, as are the lines taken from it below, so reply has to stay alive
    // until the end of the test.
    const auto &rows = *reply->data->rows;
    ASSERT_EQ(rows.size(), 2);
    const auto &tea = rows[0];
    EXPECT_EQ(tea.refundableNum(), 2);
    // Reading sets selectedNum to the refundable quantity, so a line starts with all that is left
    // as its count, while selected stays false until someone chooses the line.
    EXPECT_EQ(tea.selectedNum, 2);
    EXPECT_FALSE(tea.selected);
    ASSERT_EQ(tea.supplies->size(), 2);
    EXPECT_EQ(tea.supplies->at(0).refundableNum(), 0);
    EXPECT_EQ(tea.supplies->at(1).selectedNum, 2);
    // The fully refunded add-on is not offered again.
    ASSERT_EQ(tea.refundSupplies->size(), 1);
    // supplies keeps both add-ons, so index 0 in refundSupplies is index 1 in supplies. Positions
    // in the two lists are not interchangeable.
    EXPECT_EQ(tea.refundSupplies->at(0).goodsId, "AD2");
    EXPECT_EQ(rows[1].refundableNum(), 1);
    // Without add-ons in the reply both lists stay unset; refundSupplies does not become an empty
    // list.
    EXPECT_FALSE(rows[1].supplies);
    EXPECT_FALSE(rows[1].refundSupplies);

    // The dialog's add-on copies are records of their own.
    OrderDetailGoods::GoodsDetailInfo line = tea;
    (*line.refundSupplies)[0].selectedNum = 1;
    // This is the same add-on, AD2, whose copy was just set to 1, so it would read 1 if the two
    // lists shared their entries.
    EXPECT_EQ(line.supplies->at(1).selectedNum, 2);

    struct Case {
        const char *line;
        qint64 refundable;
    };
    // The result is skuNum less refundNum, with a missing or null refundNum taken as 0. It is not
    // held at zero: 3 sold and 5 refunded give -2. A negative refundNum counts as nothing
    // refunded, so 3 with -2 gives 3 and not 5. A skuNum one above the smallest qint64 less 5
    // would fall four below the range and stops at the smallest value.
    const Case cases[] = {
        {R"({"skuNum": 3})", 3},
        {R"({"skuNum": 3, "refundNum": 1})", 2},
        {R"({"skuNum": 3, "refundNum": 5})", -2},
        {R"({"skuNum": 3, "refundNum": null})", 3},
        // Absurd server numbers neither wrap nor make more refundable than was sold.
        {R"({"skuNum": 3, "refundNum": -9223372036854775808})", 3},
        {R"({"skuNum": 3, "refundNum": -2})", 3},
        {R"({"skuNum": -9223372036854775807, "refundNum": 5})", std::numeric_limits<qint64>::min()},
        {R"({"skuNum": 9223372036854775807, "refundNum": -1})", 9223372036854775807},
    };
    for (const auto &c : cases) {
        const auto read = readDetailOk<OrderDetailGoods::GoodsDetailInfo>(c.line);
        EXPECT_EQ(read.refundableNum(), c.refundable) << c.line;
        // The starting selection follows the refundable quantity even below zero: 3 sold and 5
        // refunded start at -2.
        EXPECT_EQ(read.selectedNum, c.refundable) << c.line;
    }
}

// skuNum is required on a line and on an add-on alike, since the refundable quantity is worked out
// from it. One entry without it fails the whole reply, and the path names that entry counting from
// 0: rows[1] is the second line.
TEST(OrderDetailGoodsRecords, ALineOrAddOnWithoutQuantityFailsTheReply)
{
    EXPECT_EQ(readFailure<OrderDetailGoods>(R"({"rows": [{"skuNum": 1}, {"refundNum": 1}]})"),
              "rows[1].skuNum: required value is missing");
    EXPECT_EQ(readFailure<OrderDetailGoods>(R"({"rows": [{"skuNum": 1, "supplies": [{"skuNum": 1}, {"spuName": "x"}]}]})"),
              "rows[0].supplies[1].skuNum: required value is missing");
    EXPECT_EQ(readFailure<OrderDetailGoods>(R"({"rows": [{"skuNum": 1.5}]})"),
              "rows[0].skuNum: expected an integer, got a real with a fraction");
    // payPrice has a different kind at each level: a text on a goods line, as here, and an integer
    // on an add-on, as in the next check.
    EXPECT_EQ(readFailure<OrderDetailGoods>(R"({"rows": [{"skuNum": 1, "payPrice": 2600}]})"),
              "rows[0].payPrice: expected a text, got an integer");
    EXPECT_EQ(readFailure<OrderDetailGoods>(R"({"rows": [{"skuNum": 1, "supplies": [{"skuNum": 1, "payPrice": "2"}]}]})"),
              "rows[0].supplies[0].payPrice: expected an integer, got a text");
    // With no line there is no quantity to demand, so an empty list reads without failure.
    EXPECT_EQ(readFailure<OrderDetailGoods>(R"({"rows": []})"), "read");
}

TEST(OrderDetailGoodsRecords, WritingLeavesOutTheDialogsState)
{
    // The refundSupplies in this text has a quantity of 9 and no goodsId, so finding "AD" in the
    // list afterwards shows that the entry came from supplies.
    auto line = readDetailOk<OrderDetailGoods::GoodsDetailInfo>(
        R"({"skuNum": 2, "supplies": [{"skuNum": 1, "goodsId": "AD"}], "refundSupplies": [{"skuNum": 9}]})");
    // "refundSupplies" is never read: it is built from "supplies".
    ASSERT_EQ(line.refundSupplies->size(), 1);
    EXPECT_EQ(line.refundSupplies->at(0).goodsId, "AD");
    line.selected = true;
    line.selectedNum = 1;
    const Json written = line.toJson();
    // refundSupplies is among the written keys although it is ignored on reading. selected and
    // selectedNum, both set just above, must not appear.
    EXPECT_EQ(detailKeys(written),
              (std::vector<std::string>{"addSupplies", "dicountPrice", "goodsId", "incomeAmount", "payPrice",
                                        "produceMethod", "propertyValue", "refundAmount", "remark", "salePrice",
                                        "skuNum", "spuName", "supplies", "refundSupplies", "totalPrice", "refundNum",
                                        "spuType", "skuWeight", "languageSpuName"}));
    EXPECT_FALSE(written.at("supplies")[0].contains("selected"));
    // As many keys as the add-on's text form lists before selected. The exact count also catches
    // selectedNum being written, which would make it 24.
    EXPECT_EQ(detailKeys(written.at("supplies")[0]).size(), 23u);

    // An unset list drops its key at each level checked here: the line's two add-on lists and the
    // reply's rows.
    const auto none = readDetailOk<OrderDetailGoods::GoodsDetailInfo>(R"({"skuNum": 1})");
    EXPECT_FALSE(none.toJson().contains("supplies"));
    EXPECT_FALSE(none.toJson().contains("refundSupplies"));
    EXPECT_FALSE(readDetailOk<OrderDetailGoods>(R"({"retCode": "00"})").toJson().contains("rows"));
}

// The text forms are compared character for character, including the blank before the comma ahead
// of selected. Unset fields print as null. The line's text has neither refundNum, selectedNum nor
// refundSupplies, while an add-on's text does show its refundNum.
TEST(OrderDetailGoodsRecords, TextFormsOfLinesAndAddOns)
{
    const auto line = readDetailOk<OrderDetailGoods::GoodsDetailInfo>(R"({"skuNum": 3})");
    EXPECT_EQ(line.toString(),
              "GoodsDetailInfo{_addSupplies: null, _dicountPrice: null, _goodsId: null, _incomeAmount: null, "
              "_methodList: null, _payPrice: null, _produceMethod: null, _propertyValue: null, _refundAmount: null, "
              "_remark: null, _salePrice: null, _skuNum: 3, _spuName: null, _supplies: null, _totalPrice: null , "
              "selected: false}");

    auto full = readDetailOk<OrderDetailGoods::GoodsDetailInfo>(
        R"({"goodsId": "G1", "skuNum": 2, "methodList": [{"skuName": "少冰"}],)"
        R"( "supplies": [{"goodsId": "AD1", "skuNum": 1, "refundNum": 0, "payPrice": 200}]})");
    full.selected = true;
    (*full.supplies)[0].selected = true;
    // Kept in a variable because an add-on prints the same on its own and inside the line's
    // _supplies list. The closing "selected: true" comes from the flag set on the entry in
    // supplies, not on its copy in refundSupplies.
    const QString addOn =
        "Supplies{_busiOrderId: null, _busiSubOrderId: null, _createTime: null, _dicountPrice: null, _goodsId: AD1, "
        "_isAttact: null, _masterGoodsId: null, _merchId: null, _payAmount: null, _payPrice: 200, "
        "_propertyValue: null, _refundAmount: null, _refundNum: 0, _refundStatus: null, _salePrice: null, "
        "_shopId: null, _skuId: null, _skuName: null, _skuNum: 1, _spuId: null, _spuName: null, "
        "_updateTime: null, _vipPrice: null, selected: true}";
    EXPECT_EQ(full.supplies->at(0).toString(), addOn);
    EXPECT_EQ(full.toString(),
              "GoodsDetailInfo{_addSupplies: null, _dicountPrice: null, _goodsId: G1, _incomeAmount: null, "
              "_methodList: [MethodList{busiOrderId: null, busiSubOrderId: null, createTime: null, goodsId: null, "
              "isAttact: null, masterGoodsId: null, merchId: null, payAmount: null, payPrice: null, remark: null, "
              "salePrice: null, shopId: null, skuId: null, skuName: 少冰, skuNum: null, spuId: null, spuName: null, "
              "updateTime: null}], _payPrice: null, _produceMethod: null, _propertyValue: null, "
              "_refundAmount: null, _remark: null, _salePrice: null, _skuNum: 2, _spuName: null, _supplies: ["
                  + addOn + "], _totalPrice: null , selected: true}");
}

// ---- order list and the recharge order ----------------------------------------------------------

TEST(OrderListRecords, RowsSummaryAndTheReversedRow)
{
    auto reply = BaseResult<OrderDetailMainEntity>::retFromJson(golden_reply::fixture("order", "OrderDetailMainEntity.json"));
    ASSERT_TRUE(reply);
    const auto &page = *reply->data;
    EXPECT_EQ(page.detail->orderNum, 2);
    ASSERT_EQ(page.rows->size(), 2);
    const DetailMainEntity &row = page.rows->at(0);
    // Fixes areaId directly before tableId. The positions are counted from the start, so a key
    // inserted earlier shifts both and fails the check.
    EXPECT_EQ(detailKeys(row.toJson())[17], "areaId");
    EXPECT_EQ(detailKeys(row.toJson())[18], "tableId");

    // The row is held as const, so the reversed row is a separate record and the listed one keeps
    // its own status and amount.
    const DetailMainEntity reversed = row.reversed();
    const Json written = reversed.toJson();
    EXPECT_EQ(written.at("status"), "1");
    EXPECT_EQ(written.at("amt"), "0");
    EXPECT_EQ(written.at("reverseOrderFlag"), "1");
    EXPECT_TRUE(written.at("orderIncome").is_null());
    EXPECT_TRUE(written.at("showOrderSource").is_null());
    // Everything else is the order's own.
    Json expected = row.toJson();
    expected["status"] = "1";
    expected["amt"] = "0";
    expected["reverseOrderFlag"] = "1";
    expected["orderIncome"] = nullptr;
    expected["showOrderSource"] = nullptr;
    EXPECT_EQ(written, expected);

    // Designated initialisers have to follow the order in which the fields are declared, so
    // swapping these two in the record stops this from compiling. Fields not named here, such as
    // status, stay unset.
    const DetailMainEntity built({.goodOrderNo = QStringLiteral("GO9"), .guestNum = 4});
    EXPECT_EQ(built.goodOrderNo, "GO9");
    EXPECT_EQ(built.guestNum, 4);
    EXPECT_FALSE(built.status);

    const auto noRows = readDetailOk<OrderDetailMainEntity>(R"({"retCode": "00", "total": 0})");
    EXPECT_FALSE(noRows.rows);
    EXPECT_FALSE(noRows.detail);
    // Unset scalars are written as null, while the absent rows and detail leave no key behind.
    EXPECT_EQ(noRows.toJson().dump(), R"({"limit":null,"offset":null,"retCode":"00","retMsg":null,"total":0})");
    const auto emptyRows = readDetailOk<OrderDetailMainEntity>(R"({"rows": []})");
    // An empty page is told apart from a reply without rows: here the list is set and has no
    // elements.
    ASSERT_TRUE(emptyRows.rows);
    EXPECT_TRUE(emptyRows.rows->isEmpty());
    EXPECT_EQ(readFailure<OrderDetailMainEntity>(R"({"rows": [{"guestNum": "2"}]})"),
              "rows[0].guestNum: expected an integer, got a text");
    // An amount in the summary has to come as text; the number is refused and not converted.
    EXPECT_EQ(readFailure<OrderDetailMainEntity>(R"({"detail": {"orderAmount": 165.96}})"),
              "detail.orderAmount: expected a text, got a real");
}

// Besides the pay state, this covers the nested lists: the fees, and the sub-orders with their
// goods lines. A wrong kind deep inside them still fails the whole reply, with the full path to
// the value.
TEST(OrderListRecords, TheRechargeOrdersPayState)
{
    auto reply = BaseResult<OrderDetailEntity>::retFromJson(golden_reply::fixture("order", "OrderDetailEntity.json"));
    ASSERT_TRUE(reply);
    const auto &detail = *reply->data->detail;
    EXPECT_EQ(detail.payStatus, "2");
    EXPECT_EQ(detail.serviceFeeList->at(0).toJson().dump(), R"({"busiOrderId":"BO9"})");
    const auto &lines = *detail.subOrders->at(0).goodDetailList;
    EXPECT_EQ(lines[0].goodDiscountVO->rate, 90);
    EXPECT_FALSE(lines[1].goodDiscountVO);
    // An unset discount record leaves its key out, unlike the delivery records of OrderDetail,
    // which are written as null.
    EXPECT_FALSE(lines[1].toJson().contains("goodDiscountVO"));

    EXPECT_FALSE(readDetailOk<OrderDetailEntity>(R"({"retCode": "00"})").detail);
    EXPECT_EQ(readFailure<OrderDetailEntity>(R"({"detail": {"payStatus": 2}})"),
              "detail.payStatus: expected a text, got an integer");
    // A list element that is no object at all fails at the element itself, so the path ends with
    // its index.
    EXPECT_EQ(readFailure<OrderDetailEntity>(R"({"detail": {"serviceFeeList": [1]}})"),
              "detail.serviceFeeList[0]: expected an object, got an integer");
    EXPECT_EQ(readFailure<OrderDetailEntity>(R"({"detail": {"subOrders": [{"goodDetailList": [{"itemId": "1"}]}]}})"),
              "detail.subOrders[0].goodDetailList[0].itemId: expected an integer, got a text");
}
