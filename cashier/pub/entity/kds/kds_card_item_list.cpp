#include "pub/entity/kds/kds_card_item_list.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/kds/kds_item_fields.h"

CASHIER_RECORD_IMPL(ItemList)
{
    static const entity::RecordMeta m = entity::RecordMeta("ItemList", entity::Style::generated,
        entity::joinFields({kdsItemHeadFields<RecordSelf>(), kdsItemFlagFields<RecordSelf>(),
                            kdsItemProgressFields<RecordSelf>()}));
    return m;
}

CASHIER_RECORD_IMPL(KdsDeviceItemVoList)
{
    static const entity::RecordMeta m = entity::RecordMeta("KdsDeviceItemVoList", entity::Style::generated, {
        CASHIER_FIELD(deviceId),
        CASHIER_FIELD(itemList),
    });
    return m;
}

CASHIER_RECORD_IMPL(KdsCardItemList)
{
    static const entity::RecordMeta m = entity::RecordMeta("KdsCardItemList", entity::Style::generated, {
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(kdsDeviceItemVoList),
    });
    return m;
}
CASHIER_FACTORY_ROW(KdsCardItemList);
