#include "pub/entity/store/staff_list_entity.h"

#include "pub/entity/base/entity_factory.h"
#include "pub/entity/base/record_meta.h"

StaffInfo::StaffInfo(const QString &name, std::optional<QString> id)
    : staffId(std::move(id)), staffName(name)
{
}

CASHIER_RECORD_IMPL(StaffInfo)
{
    static const entity::RecordMeta m("StaffInfo", entity::Style::handWritten, {
        CASHIER_FIELD(birthday), CASHIER_FIELD(createTime), CASHIER_FIELD(hireDate),
        CASHIER_FIELD(loginName), CASHIER_FIELD(marriage), CASHIER_FIELD(mobile),
        CASHIER_FIELD(roleId), CASHIER_FIELD(roleIds), CASHIER_FIELD(roleName),
        CASHIER_FIELD(sex), CASHIER_FIELD(shopId), CASHIER_FIELD(shopName),
        CASHIER_FIELD(staffCode), CASHIER_FIELD(staffId), CASHIER_FIELD(staffName),
        CASHIER_FIELD(staffType), CASHIER_FIELD(status), CASHIER_FIELD(userLogo),
    });
    return m;
}

CASHIER_RECORD_IMPL(StaffListEntity)
{
    static const entity::RecordMeta m("StaffListEntity", entity::Style::handWritten, {CASHIER_PAGED_LIST_FIELDS});
    return m;
}
CASHIER_FACTORY_ROW(StaffListEntity);
