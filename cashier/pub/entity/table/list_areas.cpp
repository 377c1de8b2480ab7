/*
 * Describes the paged list of areas through the shared list fields and gives the type a factory
 * row.
 */
#include "pub/entity/table/list_areas.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(ListAreas)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("ListAreas", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(ListAreas);
