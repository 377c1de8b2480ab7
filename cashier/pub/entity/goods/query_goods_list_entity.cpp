#include "pub/entity/goods/query_goods_list_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(GoodsAttaChes)
{
    static const entity::RecordMeta m = entity::RecordMeta("GoodsAttaChes", entity::Style::handWritten, {
        CASHIER_FIELD(attachName),
        CASHIER_FIELD(attachPrice),
        CASHIER_FIELD(attachNum),
        CASHIER_FIELD(skuId),
    });
    return m;
}

namespace query_goods_list {

namespace {

// The keys of a set-meal item (SetMealItem), in their order.
CASHIER_FIELD_GROUP(queryGoodsListSetMealItemFields)
{
    return {
        CASHIER_FIELD(goodPrice),
        CASHIER_FIELD(goodsAttaches),
        CASHIER_FIELD(goodsMethod),
        CASHIER_FIELD(goodsWeight),
        CASHIER_FIELD(isPackage),
        CASHIER_FIELD(itemId),
        CASHIER_FIELD(num),
        CASHIER_FIELD(remark),
        CASHIER_FIELD(salePrice),
        CASHIER_FIELD(skuId),
        CASHIER_FIELD(skuName),
        CASHIER_FIELD(spuId),
        CASHIER_FIELD(spuType),
    };
}

} // namespace

CASHIER_RECORD_IMPL(FixedSkuList)
{
    static const entity::RecordMeta m = entity::RecordMeta("FixedSkuList", entity::Style::handWritten,
                                                           queryGoodsListSetMealItemFields<RecordSelf>());
    return m;
}

CASHIER_RECORD_IMPL(OptionalSkuList)
{
    static const entity::RecordMeta m = entity::RecordMeta("OptionalSkuList", entity::Style::handWritten,
        entity::joinFields({{
            CASHIER_FIELD(boxName),
            CASHIER_FIELD(boxPrice),
            CASHIER_FIELD(boxSpuNum),
        }, queryGoodsListSetMealItemFields<RecordSelf>()}));
    return m;
}

} // namespace query_goods_list

CASHIER_RECORD_IMPL(QueryGoodsListRows)
{
    static const entity::RecordMeta m = entity::RecordMeta("QueryGoodsListRows", entity::Style::handWritten, {
        CASHIER_FIELD(goodPrice),
        CASHIER_FIELD(goodsAttaches),
        CASHIER_FIELD(goodsMethod),
        CASHIER_FIELD(itemId),
        CASHIER_FIELD(salePrice),
        CASHIER_FIELD(vipPrice),
        CASHIER_FIELD(boxPrice),
        CASHIER_FIELD(boxSpuNum),
        CASHIER_FIELD(skuName),
        CASHIER_FIELD(num),
        CASHIER_FIELD(remark),
        CASHIER_FIELD(isPackage),
        CASHIER_FIELD(skuId),
        CASHIER_FIELD(spuId),
        CASHIER_FIELD(spuType),
        CASHIER_FIELD(goodsWeight),
        CASHIER_FIELD(fixedSkuList),
        CASHIER_FIELD(optionalSkuList),
    });
    return m;
}

CASHIER_RECORD_IMPL(QueryGoodsListEntity)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("QueryGoodsListEntity", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(QueryGoodsListEntity);
