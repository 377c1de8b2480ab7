#include "pub/entity/member/detail_member_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

// Both replies: "data" only when a member is held, the envelope keys always.
CASHIER_RECORD_IMPL(DetailMemberEntity)
{
    static const entity::RecordMeta m("DetailMemberEntity", entity::Style::handWritten, {
        CASHIER_DATA_REPLY_FIELDS
    });
    return m;
}
CASHIER_FACTORY_ROW(DetailMemberEntity);

CASHIER_RECORD_IMPL(AddMemberEntity)
{
    static const entity::RecordMeta m("AddMemberEntity", entity::Style::handWritten, {
        CASHIER_DATA_REPLY_FIELDS
    });
    return m;
}
CASHIER_FACTORY_ROW(AddMemberEntity);
