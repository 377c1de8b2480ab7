#pragma once

#include "pub/entity/login/login_response_entity.h"

#include <QList>
#include <QString>

#include <optional>

// The signed-in staff member's permission resources, as the login handed them over, with a copy
// in the settings store under the shop id, "_" and the user id of the login held at the moment of
// each read, write or removal. The copy is read once, when the manager is made. Every login
// clears memory, copy and remembered answers (clearCacheMemoryMenuData) before it installs the new
// resources. The gate is a convenience of the till: the server checks the rights of every guarded
// request itself. UI thread only.
class StaffPermissionMenuManager {
public:
    static StaffPermissionMenuManager &instance();
    // Reads the stored copy of the current key. Made by instance(); tests make their own.
    StaffPermissionMenuManager();

    const std::optional<QList<ResourceList>> &resourceList() const { return _resourceList; }

    // A non-empty list becomes the resources and is stored; an empty one changes nothing.
    void updateStaffPermissionMenu(const QList<ResourceList> &resources);
    // Forgets every permission the process knows: the resources, the stored copy of the current
    // key and the gate's remembered answers.
    void clearCacheMemoryMenuData();

    // The settings key of the stored copy for the login held now.
    static QString storageKey();

private:
    void _internal();
    std::optional<QList<ResourceList>> _readStaffPermissionMenuDataFromLocal();
    void _saveStaffPermissionMenuToLocal(const QList<ResourceList> &resources);
    void _clearLocalStaffPermissionMenuData();
    void _clearMemoryStaffPermissionMenuData();

    std::optional<QList<ResourceList>> _resourceList;
};
