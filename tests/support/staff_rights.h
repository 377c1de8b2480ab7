#pragma once

#include "module/staff_permission/manager/staff_permission_menu_manager.h"

#include <initializer_list>

// The signed-in staff member holds exactly these rights (resource codes), so the program's own
// permission gate lets their operations through without the authorisation dialog.
inline void grantStaffRights(std::initializer_list<const char *> codes)
{
    QList<ResourceList> resources;
    for (const char *code : codes) {
        ResourceList r;
        r.menuId = QStringLiteral("M1");
        r.resourceCode = QString::fromLatin1(code);
        r.resourceId = QStringLiteral("R-") + r.resourceCode.value_or(QString());
        r.resourceName = r.resourceCode;
        r.resourceType = QStringLiteral("2");
        resources << r;
    }
    StaffPermissionMenuManager::instance().updateStaffPermissionMenu(resources);
}
