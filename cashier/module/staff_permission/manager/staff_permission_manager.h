#pragma once

#include "module/staff_permission/model/staff_permission_type.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class StaffPermissionMenuManager;

// The signed-in staff member's own rights, answered at once and remembered per resource code
// (refusals too) until the next login clears them. UI thread only.
class StaffPermissionManager {
public:
    static StaffPermissionManager &instance();
    // Asks `menu` (the program's menu manager when null) for the resources. Tests make their own.
    explicit StaffPermissionManager(StaffPermissionMenuManager *menu = nullptr);

    bool isAuthorized(StaffPermissionType type);
    // The resource code of every resource, in order (a resource without a code gives none); empty
    // without resources.
    QList<std::optional<QString>> dealStaffPermissionFromNet() const;
    void clearData();

    const QHash<QString, bool> &permissionCache() const { return _permissionCache; }
    const QList<std::optional<QString>> &permissionCodes() const { return _permissionCodes; }

private:
    StaffPermissionMenuManager *_menu;
    QHash<QString, bool> _permissionCache;
    QList<std::optional<QString>> _permissionCodes;
};
