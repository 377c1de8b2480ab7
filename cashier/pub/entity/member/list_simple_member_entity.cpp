#include "pub/entity/member/list_simple_member_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(ListSimpleMemberEntity::Data)
{
    static const entity::RecordMeta m("Data", entity::Style::handWritten, {
        CASHIER_FIELD(address), CASHIER_FIELD(birthday), CASHIER_FIELD(countryDialCode),
        CASHIER_FIELD(createTime), CASHIER_FIELD(deleteStatus), CASHIER_FIELD(inviter),
        CASHIER_FIELD(inviterTel).secret(), CASHIER_FIELD(levelId), CASHIER_FIELD(levelName),
        CASHIER_FIELD(memberId), CASHIER_FIELD(merchId), CASHIER_FIELD(name), CASHIER_FIELD(operatorId),
        CASHIER_FIELD(operatorName), CASHIER_FIELD(orgNo), CASHIER_FIELD(registerResource),
        CASHIER_FIELD(registerType), CASHIER_FIELD(sex), CASHIER_FIELD(shopId), CASHIER_FIELD(status),
        CASHIER_FIELD(tel).secret(), CASHIER_FIELD(updateTime), CASHIER_FIELD(userId),
    });
    return m;
}

CASHIER_RECORD_IMPL(ListSimpleMemberEntity)
{
    static const entity::RecordMeta m("ListSimpleMemberEntity", entity::Style::handWritten, {
        CASHIER_DATA_REPLY_FIELDS
    });
    return m;
}
CASHIER_FACTORY_ROW(ListSimpleMemberEntity);
