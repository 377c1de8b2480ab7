/*
 * Ties the reply for a few refetched goods to its JSON keys. Each entry's goodsSpu is the
 * catalogue's own SpuList record, so a change to that record's fields shows here too.
 */
#include "pub/entity/goods/list_goods_spu_by_sku_or_spu.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(NewGoodsInfo)
{
    static const entity::RecordMeta m("NewGoodsInfo", entity::Style::handWritten, {
        CASHIER_FIELD(currentStatus), CASHIER_FIELD(goodsSpu), CASHIER_FIELD(spuId),
        CASHIER_FIELD(tagAndGroupIdList),
    });
    return m;
}

CASHIER_RECORD_IMPL(ListGoodsSpuBySkuOrSpu)
{
    static const entity::RecordMeta m("ListGoodsSpuBySkuOrSpu", entity::Style::handWritten,
                                      {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(ListGoodsSpuBySkuOrSpu);
