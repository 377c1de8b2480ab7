#include "pub/entity/member/list_member_level_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(ListMemberLevelEntity::Data)
{
    static const entity::RecordMeta m("Data", entity::Style::handWritten, {
        CASHIER_FIELD(attainBalanceAmount), CASHIER_FIELD(attainScore), CASHIER_FIELD(attainable),
        CASHIER_FIELD(color), CASHIER_FIELD(createTime), CASHIER_FIELD(defaultSet), CASHIER_FIELD(discount),
        CASHIER_FIELD(discountAmount), CASHIER_FIELD(discountBalanceScore), CASHIER_FIELD(discountType),
        CASHIER_FIELD(discountable), CASHIER_FIELD(growthAttain), CASHIER_FIELD(growthBalanceAmount),
        CASHIER_FIELD(levelId), CASHIER_FIELD(merchId), CASHIER_FIELD(merchName), CASHIER_FIELD(name),
        CASHIER_FIELD(operatorId), CASHIER_FIELD(operatorName), CASHIER_FIELD(orgNo), CASHIER_FIELD(shopId),
        CASHIER_FIELD(threshold), CASHIER_FIELD(updateTime), CASHIER_FIELD(upperLimit),
        CASHIER_FIELD(upperLimitAmount),
    });
    return m;
}

CASHIER_RECORD_IMPL(ListMemberLevelEntity)
{
    static const entity::RecordMeta m("ListMemberLevelEntity", entity::Style::handWritten, {
        CASHIER_DATA_REPLY_FIELDS
    });
    return m;
}
CASHIER_FACTORY_ROW(ListMemberLevelEntity);
