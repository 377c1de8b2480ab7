#include "pub/entity/login/staff_permission_auth_result_model.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

CASHIER_RECORD_IMPL(StaffPermissionAuthResultModel)
{
    static const entity::RecordMeta m = entity::RecordMeta("StaffPermissionAuthResultModel", entity::Style::handWritten, {
        CASHIER_FIELD(retCode),
        CASHIER_FIELD(retMsg),
        CASHIER_FIELD(success),
    });
    return m;
}
CASHIER_FACTORY_ROW(StaffPermissionAuthResultModel);
