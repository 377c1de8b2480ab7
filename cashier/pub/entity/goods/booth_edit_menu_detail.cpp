#include "pub/entity/goods/booth_edit_menu_detail.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(GoodsLists)
{
    static const entity::RecordMeta m = entity::RecordMeta("GoodsLists", entity::Style::handWritten, {
        CASHIER_FIELD(isMoreAttach),
        CASHIER_FIELD(isMoreMethod),
        CASHIER_FIELD(isMoreProperty),
        CASHIER_FIELD(priceRange),
        CASHIER_FIELD(saleStatus),
        CASHIER_FIELD(source),
        CASHIER_FIELD(spuId),
        CASHIER_FIELD(spuImage),
        CASHIER_FIELD(spuName),
        CASHIER_FIELD(spuThumbnail),
        CASHIER_FIELD(unitName),
        CASHIER_FIELD(status),
        CASHIER_FIELD(spuType),
        CASHIER_FIELD(isBindStall),
    }).withTextForm({{"_spuName", "spuName"}, {"_status", "status"}, {"_spuId", "spuId"}});
    return m;
}

// The goods lists are shown and managed goods by goods: one the reader refuses is one tile the page
// cannot show, not a reason to show none.
CASHIER_RECORD_IMPL(BoothMenuGoodList)
{
    static const entity::RecordMeta m = entity::RecordMeta("BoothMenuGoodList", entity::Style::handWritten, {
        CASHIER_FIELD(goodsLists).dropUnreadableElements(CASHIER_DROP_COUNT(unreadGoods)),
        CASHIER_FIELD(groupId),
        CASHIER_FIELD(groupName),
    });
    return m;
}

qint64 ListGoodsInfo::unreadGoods() const
{
    qint64 unread = 0;
    if (rows)
        for (const BoothMenuGoodList &group : *rows)
            unread += group.unreadGoods;
    return unread;
}

CASHIER_RECORD_IMPL(ListGoodsInfo)
{
    // The paging values must be whole numbers when sent, but the reply keeps only its rows.
    static const entity::RecordMeta m = entity::RecordMeta("ListGoodsInfo", entity::Style::handWritten, {
        entity::checkedIntegerField("limit"),
        entity::checkedIntegerField("offset"),
        CASHIER_FIELD(rows),
        entity::checkedIntegerField("total"),
    });
    return m;
}
CASHIER_FACTORY_ROW(ListGoodsInfo);
