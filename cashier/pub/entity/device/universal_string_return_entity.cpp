#include "pub/entity/device/universal_string_return_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(UniversalStringReturnEntity)
{
    static const entity::RecordMeta m("UniversalStringReturnEntity", entity::Style::handWritten, {
        CASHIER_FIELD(detail), CASHIER_FIELD(limit), CASHIER_FIELD(offset),
        CASHIER_FIELD(retCode), CASHIER_FIELD(retMsg), CASHIER_FIELD(total),
    });
    return m;
}
CASHIER_FACTORY_ROW(UniversalStringReturnEntity);
