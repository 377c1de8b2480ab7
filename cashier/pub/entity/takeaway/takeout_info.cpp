/*
 * Describes the platform binding reply: a shared detail envelope around two texts. The inner
 * record has its own description, and the whole reply has the factory row.
 */
#include "pub/entity/takeaway/takeout_info.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(TakeoutInfo::TakeOutDetail)
{
    static const entity::RecordMeta m("TakeOutDetail", entity::Style::handWritten, {
        CASHIER_FIELD(isThirdShop), CASHIER_FIELD(thirdUrl),
    });
    return m;
}

CASHIER_RECORD_IMPL(TakeoutInfo)
{
    static const entity::RecordMeta m("TakeoutInfo", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(TakeoutInfo);
