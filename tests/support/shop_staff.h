#pragma once

// The shop and staff rights the back-office fixtures start from.

#include "module/staff_permission/manager/staff_permission_manager.h"
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "net/local/local_repository.h"
#include "pub/manager/user_info_manager.h"

#include <QCoro/QCoroTask>

#include <initializer_list>

namespace ShopStaff {

// A shop signed in: cashier "c-1", user "u-1", shop "S1" of merchant "M1".
inline void signIn()
{
    QCoro::waitFor(LocalRepository::instance().saveCashierId(QStringLiteral("c-1")));
    LoginResponseEntity record;
    record.userId = QStringLiteral("u-1");
    record.shopId = QStringLiteral("S1");
    record.merchId = QStringLiteral("M1");
    UserInfoManager::instance().saveLoginInfo(record);
}

// The staff member holds exactly these rights. `askGateAfresh`: the permission gate forgets what
// it answered, so the next question reads the new rights.
inline void grant(std::initializer_list<const char *> codes, bool askGateAfresh = true)
{
    QList<ResourceList> rights;
    for (const char *code : codes) {
        ResourceList right;
        right.resourceCode = QString::fromLatin1(code);
        rights << right;
    }
    StaffPermissionMenuManager::instance().updateStaffPermissionMenu(rights);
    if (askGateAfresh)
        StaffPermissionManager::instance().clearData();
}

} // namespace ShopStaff
