/*
 * Builds the permission table once from the macro list and serves lookups by value and by name
 * from it. Lookup by value uses the enumerator's number as the array index, so the enum and the
 * table must keep the same order, which expanding one list for both guarantees.
 */
#include "module/staff_permission/model/staff_permission_type.h"

#include <QHash>

const std::array<StaffPermissionTypeInfo, StaffPermissionTypes::count> &StaffPermissionTypes::all()
{
    static const std::array<StaffPermissionTypeInfo, count> rows{{
#define CASHIER_STAFF_PERMISSION_ROW(name, code, titleKey, module)                                                     \
    {StaffPermissionType::name, QStringLiteral(#name), QStringLiteral(code), QStringLiteral(titleKey),                 \
     QStringLiteral(module)},
        CASHIER_STAFF_PERMISSION_TYPES(CASHIER_STAFF_PERMISSION_ROW)
#undef CASHIER_STAFF_PERMISSION_ROW
    }};
    return rows;
}

const StaffPermissionTypeInfo &StaffPermissionTypes::info(StaffPermissionType type)
{
    // The second row, tableExchange, has the value 1 and reads all()[1]; a cast of -1 or of count
    // reads all()[0], tableOpen.
    const int index = static_cast<int>(type);
    // A value outside the table can only come from a cast; it reads as the first row.
    return all()[index >= 0 && index < count ? index : 0];
}

QString StaffPermissionTypes::toString(StaffPermissionType type)
{
    return QStringLiteral("StaffPermissionType.") + info(type).name;
}

std::optional<StaffPermissionType> StaffPermissionTypes::fromName(const QString &name)
{
    // Built on the first call, after which each lookup is a single hash search. Names match
    // exactly, including case.
    static const QHash<QString, StaffPermissionType> byName = [] {
        QHash<QString, StaffPermissionType> map;
        for (const StaffPermissionTypeInfo &row : all())
            map.insert(row.name, row.type);
        return map;
    }();
    const auto it = byName.constFind(name);
    if (it == byName.cend())
        return std::nullopt;
    return *it;
}

QString toString(StaffPermissionVerifyType type)
{
    return type == StaffPermissionVerifyType::smsCode ? QStringLiteral("StaffPermissionVerifyType.smsCode")
                                                      : QStringLiteral("StaffPermissionVerifyType.accountPwd");
}
