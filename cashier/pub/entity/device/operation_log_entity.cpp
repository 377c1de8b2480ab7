#include "pub/entity/device/operation_log_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(OperationLogItem)
{
    static const entity::RecordMeta m("OperationLogItem", entity::Style::handWritten, {
        CASHIER_FIELD(optTime), CASHIER_FIELD(optUser), CASHIER_FIELD(optDevice), CASHIER_FIELD(optContent),
    });
    return m;
}

CASHIER_RECORD_IMPL(OperationLogEntity)
{
    static const entity::RecordMeta m("OperationLogEntity", entity::Style::handWritten, {
        CASHIER_FIELD(rows), CASHIER_FIELD(retCode), CASHIER_FIELD(retMsg),
    });
    return m;
}
CASHIER_FACTORY_ROW(OperationLogEntity);
