/*
 * Ties the SKU selection reply to its JSON keys: the paged reply holds goods groups, and each
 * group holds its SKUs in goodsLists. The selection marks status and selectAllStatus are taken in
 * from a reply but kept out of what is written back.
 */
#include "pub/entity/goods/package_goods_selection_list.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

namespace package_goods_selection {

CASHIER_RECORD_IMPL(GoodsDetail)
{
    // Of the two similar marks, status is read-only while selectStatus is not, so a value put in
    // status does not survive writing the record and reading it again.
    static const entity::RecordMeta m = entity::RecordMeta("GoodsDetail", entity::Style::handWritten, {
        CASHIER_FIELD(isMoreAttach),
        CASHIER_FIELD(isMoreMethod),
        CASHIER_FIELD(priceRange),
        CASHIER_FIELD(saleStatus),
        CASHIER_FIELD(skuId),
        CASHIER_FIELD(skuName),
        CASHIER_FIELD(source),
        CASHIER_FIELD(spuId),
        CASHIER_FIELD(spuImage),
        CASHIER_FIELD(spuThumbnail),
        CASHIER_FIELD(spuType),
        CASHIER_FIELD(unitName),
        CASHIER_FIELD(status).readOnly(),
        CASHIER_FIELD(skuNum),
        CASHIER_FIELD(selectStatus),
        CASHIER_FIELD(spuPinyinCode),
        CASHIER_FIELD(latestStockNum),
        CASHIER_FIELD(spuName),
        CASHIER_FIELD(propValue),
    });
    return m;
}

CASHIER_RECORD_IMPL(GroupRows)
{
    // selectAllStatus is a value of its own: nothing here works it out from the status of the SKUs
    // in goodsLists.
    static const entity::RecordMeta m = entity::RecordMeta("GroupRows", entity::Style::handWritten, {
        CASHIER_FIELD(goodsLists),
        CASHIER_FIELD(groupId),
        CASHIER_FIELD(groupName),
        CASHIER_FIELD(selectAllStatus).readOnly(),
        CASHIER_FIELD(stockIsNotNullNum),
    });
    return m;
}

} // namespace package_goods_selection

CASHIER_RECORD_IMPL(PackageGoodsSelectionList)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("PackageGoodsSelectionList", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(PackageGoodsSelectionList);
