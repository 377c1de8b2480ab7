// Text forms that log lines use, for records whose JSON forms are those of their own families, and the
// element steps of the set-meal item reader of the goods catalogue.
#include "pub/entity/coupon/verification_coupon_first.h"
#include "pub/entity/goods/booth_edit_menu_detail.h"
#include "pub/entity/goods/goods_spu_entity.h"
#include "pub/entity/order/refund_fees.h"
#include "pub/entity/order/refund_goods.h"
#include "pub/entity/table/selected_item_info.h"

#include "pub/entity/golden_reply.h"

#include <gtest/gtest.h>

using entity::Json;
using golden_reply::readFailure;

TEST(RecordTextForms, GoodsAreasAndRefundedLines)
{
    GoodsLists goods;
    goods.spuName = QStringLiteral("奶茶");
    goods.status = QStringLiteral("1");
    EXPECT_EQ(goods.toString(), "GoodsLists{_spuName: 奶茶, _status: 1, _spuId: null}");
    // The text form shows three fields only: saleStatus is given in this JSON but has no place in
    // the expected text.
    auto read = GoodsLists::fromJson(Json::parse(R"({"spuId": "P1", "spuName": "可乐", "status": "0", "saleStatus": "1"})"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->toString(), "GoodsLists{_spuName: 可乐, _status: 0, _spuId: P1}");

    // The values are given by position: area id, name, then the selected flag.
    SelectedItemInfo area{QStringLiteral("AR1"), QStringLiteral("大厅"), true};
    EXPECT_EQ(area.toString(), "SelectedItemInfo{areaId: AR1, name: 大厅, selected: true}");
    area.selected = false;
    EXPECT_EQ(area.toString(), "SelectedItemInfo{areaId: AR1, name: 大厅, selected: false}");

    // The refund dialog names the line by its goods id and never sets the item id.
    const part_refund::RefundGoods refunded{QStringLiteral("G1"), 2, std::nullopt};
    EXPECT_EQ(refunded.toString(), "RefundGoods{goodsId: G1, num: 2, itemId: null}");
    // The unset item id is written as null and not left out, matching the "null" of the text form.
    EXPECT_EQ(refunded.toJson().dump(), R"({"goodsId":"G1","num":2,"itemId":null})");
    const part_refund::RefundFees fee{QStringLiteral("F1"), 1};
    EXPECT_EQ(fee.toString(), "RefundFees{feeId: F1, num: 1}");
    EXPECT_EQ(fee.toJson().dump(), R"({"feeId":"F1","num":1})");
}

TEST(RecordTextForms, VoucherVerifications)
{
    auto first = VerificationCouponFirst::fromJson(Json::parse(
        R"({"retCode": "00", "retMsg": "成功", "busiOrderId": "BO1", "goodsId": "G1", "verificationRecordId": "VR1",)"
        R"( "status": "2", "amount": 3000, "paymentName": "美团券", "paymentNameId": "PN-9"})"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->toString(),
              "VerificationCouponFirst{retCode: 00, retMsg: 成功, busiOrderId: BO1, goodsId: G1, "
              "verificationRecordId: VR1, status: 2, amount: 3000, paymentName: 美团券, paymentNameId: PN-9}");

    // retMsg is given as an empty text and many other fields are not given at all. The text form
    // keeps the two apart: "retMsg: ," has nothing after the colon, while an unset field prints
    // the word null.
    auto query = VerificationCouponFirstInfoQuery::fromJson(
        Json::parse(R"({"retCode": "00", "retMsg": "", "status": "1", "tableId": "T8", "num": 2})"));
    ASSERT_TRUE(query);
    EXPECT_EQ(query->toString(),
              "VerificationCouponFirstInfoQuery{retCode: 00, retMsg: , verificationRecordId: null, status: 1, "
              "orderStatus: null, tableId: T8, busiOrderId: null, goodsId: null, skuId: null, num: 2, amount: null, "
              "paymentName: null, paymentNameId: null}");
    // The JSON form keeps the same difference, "" against null, and writes num and amount as a
    // number or null, without quotes.
    EXPECT_EQ(query->toJson().dump(),
              R"({"retCode":"00","retMsg":"","verificationRecordId":null,"status":"1","orderStatus":null,)"
              R"("tableId":"T8","busiOrderId":null,"goodsId":null,"skuId":null,"num":2,"amount":null,)"
              R"("paymentName":null,"paymentNameId":null})");

    // The code and message are required in both records. A missing key and an explicit null both
    // fail, but with different reasons.
    EXPECT_EQ(readFailure<VerificationCouponFirst>(R"({"retCode": "00"})"), "retMsg: required value is missing");
    EXPECT_EQ(readFailure<VerificationCouponFirstInfoQuery>(R"({"retCode": null, "retMsg": "x"})"),
              "retCode: required value is null");
}

TEST(RecordTextForms, SetMealItemsOfTheCatalogueReadTheirNestedListsElementByElement)
{
    // An empty array gives a list that is set and has no elements; a key that is not there leaves
    // the list unset. Callers have to test for the list before they look at its size.
    auto empty = FixedSkuList::fromJson(Json::parse(R"({"skuId": "S1", "spuMethodList": []})"));
    ASSERT_TRUE(empty);
    ASSERT_TRUE(empty->spuMethodList);
    EXPECT_TRUE(empty->spuMethodList->isEmpty());
    EXPECT_FALSE(empty->spuAttachList);

    // An explicit null counts like a missing key and leaves the list unset. The second group has
    // no "attachVos" and still reads, so a group may come without its items.
    auto lists = FixedSkuList::fromJson(Json::parse(
        R"({"spuAttachList": [{"attachGroupId": "AG1", "attachVos": [{"skuId": "A1"}]}, {"attachGroupId": "AG2"}],)"
        R"( "spuMethodList": null})"));
    ASSERT_TRUE(lists);
    ASSERT_EQ(lists->spuAttachList->size(), 2);
    EXPECT_EQ(lists->spuAttachList->at(1).attachGroupId, "AG2");
    EXPECT_FALSE(lists->spuMethodList);

    // The empty object at position 0 is accepted, so the error names position 1. One bad element
    // fails the whole item instead of being skipped.
    EXPECT_EQ(readFailure<FixedSkuList>(R"({"spuMethodList": [{}, "x"]})"), "spuMethodList[1]: expected an object, got a text");
    // The path grows by one step for each level: the list, the position in it, then the key of the
    // element.
    EXPECT_EQ(readFailure<FixedSkuList>(R"({"spuAttachList": [{"attachGroupName": 1}]})"),
              "spuAttachList[0].attachGroupName: expected a text, got an integer");
}
