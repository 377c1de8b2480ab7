/*
 * Decides whether a resource code is among the staff member's resources, using two layers: answers
 * per code, and the code list copied from the menu manager on first need. Both layers stay as they
 * are until clearData.
 */
#include "module/staff_permission/manager/staff_permission_manager.h"

#include "module/staff_permission/manager/staff_permission_menu_manager.h"

StaffPermissionManager &StaffPermissionManager::instance()
{
    // Created on first use and never deleted, so no destructor runs at exit.
    static StaffPermissionManager *manager = new StaffPermissionManager();
    return *manager;
}

StaffPermissionManager::StaffPermissionManager(StaffPermissionMenuManager *menu) : _menu(menu) {}

bool StaffPermissionManager::isAuthorized(StaffPermissionType type)
{
    const QString &code = StaffPermissionTypes::code(type);
    if (!_permissionCache.isEmpty()) {
        const auto it = _permissionCache.constFind(code);
        if (it != _permissionCache.cend())
            return *it;
    }
    // An empty list counts as not yet loaded, so the menu is asked again for each code without a
    // remembered answer.
    if (_permissionCodes.isEmpty())
        _permissionCodes = dealStaffPermissionFromNet();
    // The list holds optionals, so an entry without a code never matches.
    const bool granted = !_permissionCodes.isEmpty() && _permissionCodes.contains(std::optional<QString>(code));
    _permissionCache.insert(code, granted);
    return granted;
}

QList<std::optional<QString>> StaffPermissionManager::dealStaffPermissionFromNet() const
{
    const StaffPermissionMenuManager &menu = _menu ? *_menu : StaffPermissionMenuManager::instance();
    QList<std::optional<QString>> codes;
    if (const auto &resources = menu.resourceList()) {
        codes.reserve(resources->size());
        for (const ResourceList &resource : *resources)
            codes.append(resource.resourceCode);
    }
    return codes;
}

void StaffPermissionManager::clearData()
{
    _permissionCache.clear();
    _permissionCodes.clear();
}
