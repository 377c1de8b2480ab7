#include "pub/entity/stall/edit_booth_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(EditBoothEntity)
{
    // A null template is an empty record, as in the stall's own ticket list.
    static const entity::RecordMeta m = entity::RecordMeta("EditBoothEntity", entity::Style::handWritten, {
        CASHIER_FIELD(limit),
        CASHIER_FIELD(offset),
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(rows).nullElementsAsEmpty(),
        CASHIER_FIELD(total),
    });
    return m;
}
CASHIER_FACTORY_ROW(EditBoothEntity);
