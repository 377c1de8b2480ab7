#include "pub/entity/shop_config/remark_list_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"
#include "pub/entity/shop_config/remark_preset_fields.h"

using entity::RecordMeta;
using entity::Style;

ShopRemarks::ShopRemarks(QString remarkText, std::optional<QString> remarkType)
    : RemarkPreset{.remark = std::move(remarkText), .remarkTypeId = std::move(remarkType)}
{
}

CASHIER_RECORD_IMPL(ShopRemarks)
{
    static const RecordMeta m("ShopRemarks", Style::handWritten,
                              entity::joinFields({remarkPresetHeadFields<RecordSelf>(), {CASHIER_FIELD(source)},
                                                  remarkPresetTailFields<RecordSelf>()}));
    return m;
}

CASHIER_RECORD_IMPL(RemarkListEntityRows)
{
    static const RecordMeta m("RemarkListEntityRows", Style::handWritten, {
        CASHIER_FIELD(remarkTypeId), CASHIER_FIELD(remarkTypeName), CASHIER_FIELD(shopRemarks),
    });
    return m;
}

CASHIER_RECORD_IMPL(RemarkListEntity)
{
    static const RecordMeta m("RemarkListEntity", Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(RemarkListEntity);
