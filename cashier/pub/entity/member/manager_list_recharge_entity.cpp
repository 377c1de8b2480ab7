#include "pub/entity/member/manager_list_recharge_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(ManagerListRechargeData)
{
    static const entity::RecordMeta m("ManagerListRechargeData", entity::Style::handWritten, {
        CASHIER_FIELD(endTime), CASHIER_FIELD(name), CASHIER_FIELD(rechargeId), CASHIER_FIELD(startTime),
        CASHIER_FIELD(status), CASHIER_FIELD(type),
    });
    return m;
}

CASHIER_RECORD_IMPL(ManagerListRechargeEntity)
{
    static const entity::RecordMeta m("ManagerListRechargeEntity", entity::Style::handWritten, {
        CASHIER_DATA_REPLY_FIELDS
    });
    return m;
}
CASHIER_FACTORY_ROW(ManagerListRechargeEntity);
