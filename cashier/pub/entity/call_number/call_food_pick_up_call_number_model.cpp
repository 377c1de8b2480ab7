/*
 * Holds the field tables by which the call-number replies, and the order kept behind each row, are
 * turned from JSON into records and back. The list reply carries that order as plain text, so
 * reading the list does not decode it. A caller that needs the goods passes the text to
 * goodsOfCallDetail, which reads it through the detail record's table and, below it, the tables of
 * goods lines, add-ons and practices. Each table is a function-local static, built on first use
 * and shared from then on.
 */
#include "pub/entity/call_number/call_food_pick_up_call_number_model.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/order/practice_line_fields.h"
#include "utils/json_guard.h"

using DetailModel = CallFoodPickUpCallNumberDetailModel;

CASHIER_RECORD_IMPL(DetailModel::Supplies)
{
    static const entity::RecordMeta m("Supplies", entity::Style::generated, {
        CASHIER_FIELD(skuId),          CASHIER_FIELD(spuId),          CASHIER_FIELD(shopId),
        CASHIER_FIELD(skuNum),         CASHIER_FIELD(batchNo),        CASHIER_FIELD(goodsId),
        CASHIER_FIELD(merchId),        CASHIER_FIELD(skuName),        CASHIER_FIELD(spuName),
        CASHIER_FIELD(isAttact),       CASHIER_FIELD(payPrice),       CASHIER_FIELD(unitName),
        CASHIER_FIELD(payAmount),      CASHIER_FIELD(refundNum),      CASHIER_FIELD(salePrice),
        CASHIER_FIELD(createTime),     CASHIER_FIELD(busiOrderId),    CASHIER_FIELD(totalAmount),
        CASHIER_FIELD(dicountPrice),   CASHIER_FIELD(methodAmount),   CASHIER_FIELD(refundAmount),
        CASHIER_FIELD(masterGoodsId),  CASHIER_FIELD(propertyValue),  CASHIER_FIELD(busiSubOrderId),
        CASHIER_FIELD(totalVipAmount), CASHIER_FIELD(totalGoodPayAmount), CASHIER_FIELD(totalDiscountAmount),
    });
    return m;
}

CASHIER_RECORD_IMPL(DetailModel::MethodList)
{
    // MethodList adds no member of its own to PracticeLine, so its table comes whole from the
    // shared template; a field added to PracticeLine belongs there and not here.
    static const entity::RecordMeta m("MethodList", entity::Style::generated, practiceLineFields<RecordSelf>());
    return m;
}

CASHIER_RECORD_IMPL(DetailModel::GoodsDetailVOList)
{
    // The supplies and methodList entries are read through the two nested tables above. Prices
    // such as payPrice and salePrice are texts on a goods line but integers on an add-on, so they
    // can't be summed together without converting.
    static const entity::RecordMeta m("GoodsDetailVOList", entity::Style::generated, {
        CASHIER_FIELD(skuNum),       CASHIER_FIELD(goodsId),      CASHIER_FIELD(spuName),
        CASHIER_FIELD(spuType),      CASHIER_FIELD(tagList),      CASHIER_FIELD(payPrice),
        CASHIER_FIELD(supplies),     CASHIER_FIELD(salePrice),    CASHIER_FIELD(skuWeight),
        CASHIER_FIELD(methodList),   CASHIER_FIELD(totalPrice),   CASHIER_FIELD(addSupplies),
        CASHIER_FIELD(isFreeGoods),  CASHIER_FIELD(dicountPrice), CASHIER_FIELD(incomeAmount),
        CASHIER_FIELD(refundAmount), CASHIER_FIELD(produceMethod), CASHIER_FIELD(propertyValue),
    });
    return m;
}

CASHIER_RECORD_IMPL(CallFoodPickUpCallNumberDetailModel)
{
    static const entity::RecordMeta m("CallFoodPickUpCallNumberDetailModel", entity::Style::generated, {
        CASHIER_FIELD(no),          CASHIER_FIELD(cardNo),      CASHIER_FIELD(remark),
        CASHIER_FIELD(source),      CASHIER_FIELD(status),      CASHIER_FIELD(payTime),
        CASHIER_FIELD(payType),     CASHIER_FIELD(vipName),     CASHIER_FIELD(cardType),
        CASHIER_FIELD(guestNum),    CASHIER_FIELD(shopName),    CASHIER_FIELD(orderName),
        CASHIER_FIELD(orderTime),   CASHIER_FIELD(payAmount),   CASHIER_FIELD(paySource),
        CASHIER_FIELD(tableCode),   CASHIER_FIELD(userMobile),  CASHIER_FIELD(busiOrderId),
        CASHIER_FIELD(orderAmount), CASHIER_FIELD(orderIncome), CASHIER_FIELD(payTypeList),
        CASHIER_FIELD(serviceType), CASHIER_FIELD(totalAmount), CASHIER_FIELD(countryDialCode),
        CASHIER_FIELD(goodsDetailVOList), CASHIER_FIELD(payDiscountAmount), CASHIER_FIELD(orderDiscountAmount),
    });
    return m;
}

std::optional<QList<DetailModel::GoodsDetailVOList>>
CallFoodPickUpCallNumberDetailModel::goodsOfCallDetail(const std::optional<QString> &callDetail)
{
    // An absent text must be ruled out before it is dereferenced below; an empty one gives the
    // same answer without a parse.
    if (!callDetail || callDetail->isEmpty())
        return std::nullopt;
    // Text that is no JSON comes back as a discarded value, which is not an object either, so the
    // one check below turns away broken text as well as "[]" or "null".
    const entity::Json decoded = JsonGuard::parseOrDiscarded(*callDetail);
    if (!decoded.is_object())
        return std::nullopt;
    auto detail = fromJson(decoded);
    if (!detail)
        return std::nullopt;
    // The list is itself optional: an order that was read but has no goods lines set also answers
    // none, just like an unreadable text.
    return detail->goodsDetailVOList;
}

CASHIER_RECORD_IMPL(CallFoodPickUpCallNumberModel::Detail)
{
    static const entity::RecordMeta m("Detail", entity::Style::generated, {
        CASHIER_FIELD(busiOrderId), CASHIER_FIELD(callDetail), CASHIER_FIELD(callNumber),
        CASHIER_FIELD(callNumberId), CASHIER_FIELD(callStatus), CASHIER_FIELD(createTime),
        CASHIER_FIELD(createUser),  CASHIER_FIELD(deleted),    CASHIER_FIELD(merchId),
        CASHIER_FIELD(orderSource), CASHIER_FIELD(orderTime),  CASHIER_FIELD(serviceType),
        CASHIER_FIELD(shopId),      CASHIER_FIELD(updateTime), CASHIER_FIELD(updateUser),
    });
    return m;
}

CASHIER_RECORD_IMPL(CallFoodPickUpCallNumberModel)
{
    static const entity::RecordMeta m("CallFoodPickUpCallNumberModel", entity::Style::generated, {CASHIER_DETAIL_FIELDS});
    return m;
}
// Only the two reply records have a factory row; the nested records are reached through their
// parents, and the order detail through fromJson.
CASHIER_FACTORY_ROW(CallFoodPickUpCallNumberModel);

CASHIER_RECORD_IMPL(CallFoodPickUpMakingNumberModel)
{
    // The fields are listed one by one because detail is a plain list of number texts here, not a
    // list of row records.
    static const entity::RecordMeta m("CallFoodPickUpMakingNumberModel", entity::Style::generated, {
        CASHIER_FIELD(limit), CASHIER_FIELD(offset), CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg), CASHIER_FIELD(total), CASHIER_FIELD(detail),
    });
    return m;
}
CASHIER_FACTORY_ROW(CallFoodPickUpMakingNumberModel);
