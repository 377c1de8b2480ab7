/*
 * Describes the reply to the check made before a shift handover: a detail record with two fields,
 * wrapped by the outer reply record.
 */
#include "pub/entity/shift/begin_handover_shift_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(BeginHandoverShiftEntity::Detail)
{
    // Other replies also name their inner record "Detail", so this name alone does not identify
    // the reply.
    static const entity::RecordMeta m = entity::RecordMeta("Detail", entity::Style::handWritten, {
        CASHIER_FIELD(notFinishOrderNum),
        CASHIER_FIELD(notFinishedOrderFlag),
    });
    return m;
}

CASHIER_RECORD_IMPL(BeginHandoverShiftEntity)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("BeginHandoverShiftEntity", entity::Style::handWritten, {CASHIER_DETAIL_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(BeginHandoverShiftEntity);
