/*
 * Ties the goods editor's record, one SPU with everything nested in it, to its JSON keys. The
 * reply wraps a QueryGoodsDetailEntityDetail, which holds lists of variants, practice groups,
 * add-on groups, stalls, pictures and tags; practice groups and add-on groups hold a further list
 * of their choices. The nested types live in a namespace and are described before the records that
 * contain them. Nothing here checks or converts values, so rules that span several fields are left
 * to the users of the record.
 */
#include "pub/entity/goods/query_goods_detail_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

namespace query_goods_detail {

CASHIER_RECORD_IMPL(SalePropertyList)
{
    // Prices here are integers in fen, so a salePrice of 1250 stands for 12.50, while the two
    // stock numbers are entity::Number and may hold a fraction.
    static const entity::RecordMeta m = entity::RecordMeta("SalePropertyList", entity::Style::handWritten, {
        CASHIER_FIELD(isAutoLoad),
        CASHIER_FIELD(isDefault),
        CASHIER_FIELD(propertyId),
        CASHIER_FIELD(propertyName),
        CASHIER_FIELD(salePrice),
        CASHIER_FIELD(latestAutoLoadNum),
        CASHIER_FIELD(basePrice),
        CASHIER_FIELD(crossedPrice),
        CASHIER_FIELD(spuBarcode),
        CASHIER_FIELD(latestStockNum),
        CASHIER_FIELD(valueId),
        CASHIER_FIELD(vipPrice),
        CASHIER_FIELD(autoLoadTime),
        CASHIER_FIELD(regularReleaseStockTime),
        CASHIER_FIELD(packageStrList),
        CASHIER_FIELD(isRegularReleaseStock),
        CASHIER_FIELD(skuBarcode),
    });
    return m;
}

CASHIER_RECORD_IMPL(MethodLists)
{
    static const entity::RecordMeta m = entity::RecordMeta("MethodLists", entity::Style::handWritten, {
        CASHIER_FIELD(methodId),
        CASHIER_FIELD(methodName),
        CASHIER_FIELD(methodPrice),
        CASHIER_FIELD(isDefault),
    });
    return m;
}

CASHIER_RECORD_IMPL(MethodGroupList)
{
    // isRequired and isMultipleSelection belong to the group as a whole, whereas isDefault sits on
    // the single practice inside methodLists.
    static const entity::RecordMeta m = entity::RecordMeta("MethodGroupList", entity::Style::handWritten, {
        CASHIER_FIELD(methodGroupId),
        CASHIER_FIELD(methodGroupName),
        CASHIER_FIELD(isRequired),
        CASHIER_FIELD(isMultipleSelection),
        CASHIER_FIELD(methodLists),
    });
    return m;
}

CASHIER_RECORD_IMPL(AttachVos)
{
    // attachPrice is a text, unlike the integer methodPrice of a practice, so code that adds the
    // two up has to convert it first.
    static const entity::RecordMeta m = entity::RecordMeta("AttachVos", entity::Style::handWritten, {
        CASHIER_FIELD(attachName),
        CASHIER_FIELD(attachPrice),
        CASHIER_FIELD(attachSkuId),
        CASHIER_FIELD(attachSpuId),
        CASHIER_FIELD(isDefault),
    });
    return m;
}

CASHIER_RECORD_IMPL(AttachSpuList)
{
    // Repeat selection is the flag here, where a practice group has isMultipleSelection; the two
    // group types are not interchangeable although they are built alike.
    static const entity::RecordMeta m = entity::RecordMeta("AttachSpuList", entity::Style::handWritten, {
        CASHIER_FIELD(attachGroupId),
        CASHIER_FIELD(attachGroupName),
        CASHIER_FIELD(isRequired),
        CASHIER_FIELD(isRepeatSelection),
        CASHIER_FIELD(attachVos),
    });
    return m;
}

CASHIER_RECORD_IMPL(PrintArea)
{
    static const entity::RecordMeta m = entity::RecordMeta("PrintArea", entity::Style::handWritten, {
        CASHIER_FIELD(stallId),
        CASHIER_FIELD(stallName),
    });
    return m;
}

CASHIER_RECORD_IMPL(SpuImage)
{
    // In this record spuImage is a list of these pairs, while the catalogue tile has a single text
    // under the same key.
    static const entity::RecordMeta m = entity::RecordMeta("SpuImage", entity::Style::handWritten, {
        CASHIER_FIELD(showImageUrl),
        CASHIER_FIELD(simpleImageUrl),
    });
    return m;
}

CASHIER_RECORD_IMPL(SpuTags)
{
    static const entity::RecordMeta m = entity::RecordMeta("SpuTags", entity::Style::handWritten, {
        CASHIER_FIELD(tagId),
        CASHIER_FIELD(tagName),
    });
    return m;
}

} // namespace query_goods_detail

CASHIER_RECORD_IMPL(QueryGoodsDetailEntityDetail)
{
    // attachSpuStr and methodGroupStr are text lists beside the structured attachSpuList and
    // methodGroupList; they are separate keys, and setting one leaves the other as it was.
    // isFixedPrice carries a real value here, whereas a catalogue tile writes it as a constant
    // null.
    static const entity::RecordMeta m = entity::RecordMeta("QueryGoodsDetailEntityDetail", entity::Style::handWritten, {
        CASHIER_FIELD(attachSpuList),
        CASHIER_FIELD(attachSpuStr),
        CASHIER_FIELD(changeDiscount),
        CASHIER_FIELD(description),
        CASHIER_FIELD(goodsUnitId),
        CASHIER_FIELD(goodsUnitName),
        CASHIER_FIELD(groupId),
        CASHIER_FIELD(groupName),
        CASHIER_FIELD(isPrint),
        CASHIER_FIELD(isShowInPhone),
        CASHIER_FIELD(methodGroupList),
        CASHIER_FIELD(methodGroupStr),
        CASHIER_FIELD(printArea),
        CASHIER_FIELD(saleMinNum),
        CASHIER_FIELD(saleMaxNum),
        CASHIER_FIELD(spuBoxNum),
        CASHIER_FIELD(boxId),
        CASHIER_FIELD(boxName),
        CASHIER_FIELD(saleMinWeight),
        CASHIER_FIELD(salePropertyList),
        CASHIER_FIELD(spuId),
        CASHIER_FIELD(spuImage),
        CASHIER_FIELD(spuName),
        CASHIER_FIELD(spuPinyinCode),
        CASHIER_FIELD(spuTags),
        CASHIER_FIELD(spuType),
        CASHIER_FIELD(status),
        CASHIER_FIELD(isVariablePrice),
        CASHIER_FIELD(isFixedPrice),
    });
    return m;
}

CASHIER_RECORD_IMPL(QueryGoodsDetailEntity)
{
    // The reply's own fields come from the shared detail macro, the counterpart of the paged-list
    // macro used by the list replies.
    static const entity::RecordMeta m =
        entity::RecordMeta("QueryGoodsDetailEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
// The nested records get no factory row, as they are reached through the reply's fields.
CASHIER_FACTORY_ROW(QueryGoodsDetailEntity);
