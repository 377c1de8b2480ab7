#include "pub/entity/cart/return_goods_calculate_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

ReturnGoodsCalculateDetail::ReturnGoodsCalculateDetail(Args args)
    : goodsList(std::move(args.goodsList)), allStatisticGoods(std::move(args.allStatisticGoods)),
      orderAmt(args.orderAmt), orderRealAmt(args.orderRealAmt), packageFee(args.packageFee),
      serviceFee(args.serviceFee), taxAmount(args.taxAmount)
{
}

CASHIER_RECORD_IMPL(AllStatisticGoods)
{
    static const entity::RecordMeta m("AllStatisticGoods", entity::Style::handWritten, {
        CASHIER_FIELD(allOriginalPriceSum),
        CASHIER_FIELD(allDiscountPriceTotalSum),
        CASHIER_FIELD(allRealPriceSum),
        CASHIER_FIELD(allGoodsNum),
    });
    return m;
}

CASHIER_RECORD_IMPL(ServiceFee)
{
    static const entity::RecordMeta m("ServiceFee", entity::Style::handWritten, {
        CASHIER_FIELD(num),
        CASHIER_FIELD(amt),
        CASHIER_FIELD(name),
    });
    return m;
}

CASHIER_RECORD_IMPL(ReturnGoodsCalculateDetail)
{
    static const entity::RecordMeta m = entity::RecordMeta("ReturnGoodsCalculateDetail", entity::Style::handWritten, {
        CASHIER_FIELD(goodsList),
        CASHIER_FIELD(discountList),
        CASHIER_FIELD(allStatisticGoods),
        CASHIER_FIELD(activity),
        CASHIER_FIELD(deliveryFee),
        CASHIER_FIELD(orderAmt),
        CASHIER_FIELD(orderDiscountAmt),
        CASHIER_FIELD(orderRealAmt),
        CASHIER_FIELD(packageFee),
        CASHIER_FIELD(seqId),
        CASHIER_FIELD(actId),
        CASHIER_FIELD(serviceFee),
        CASHIER_FIELD(serviceFeeList),
        CASHIER_FIELD(coupon),
        CASHIER_FIELD(taxAmount),
        CASHIER_FIELD(includeTaxAmount),
    }).withWriteOrder({
        "goodsList", "discountList", "serviceFeeList", "allStatisticGoods", "activity", "deliveryFee", "orderAmt",
        "orderDiscountAmt", "orderRealAmt", "packageFee", "seqId", "actId", "serviceFee", "coupon", "taxAmount",
        "includeTaxAmount",
    });
    return m;
}

CASHIER_RECORD_IMPL(ReturnGoodsCalculateEntity)
{
    static const entity::RecordMeta m("ReturnGoodsCalculateEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(ReturnGoodsCalculateEntity);
