#include "pub/entity/shift/query_shop_shift.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(QueryShopShift)
{
    static const entity::RecordMeta m =
        entity::RecordMeta("QueryShopShift", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(QueryShopShift);
