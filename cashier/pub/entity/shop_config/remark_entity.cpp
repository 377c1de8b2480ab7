#include "pub/entity/shop_config/remark_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/shop_config/remark_preset_fields.h"

CASHIER_RECORD_IMPL(RemarkRows)
{
    static const entity::RecordMeta m(
        "RemarkRows", entity::Style::handWritten,
        entity::joinFields({remarkPresetHeadFields<RecordSelf>(), remarkPresetTailFields<RecordSelf>()}));
    return m;
}

CASHIER_RECORD_IMPL(RemarkEntity)
{
    static const entity::RecordMeta m("RemarkEntity", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(RemarkEntity);
