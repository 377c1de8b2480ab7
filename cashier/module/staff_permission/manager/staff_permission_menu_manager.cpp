/*
 * Keeps the permission resources in memory and mirrors them as JSON text in the settings store.
 * The constructor fills memory from the store, an update writes memory and then the store, and a
 * clear empties both along with the answers StaffPermissionManager derived from them. The storage
 * key is worked out anew for each access, so it follows the login held at that moment.
 */
#include "module/staff_permission/manager/staff_permission_menu_manager.h"
#include "utils/json_guard.h"

#include "module/staff_permission/manager/staff_permission_manager.h"
#include "net/local/sp_manager.h"
#include "pub/log/log_work.h"
#include "pub/manager/user_info_manager.h"

#include <stdexcept>

StaffPermissionMenuManager &StaffPermissionMenuManager::instance()
{
    static StaffPermissionMenuManager *manager = new StaffPermissionMenuManager();
    return *manager;
}

StaffPermissionMenuManager::StaffPermissionMenuManager() { _internal(); }

void StaffPermissionMenuManager::_internal()
{
    auto stored = _readStaffPermissionMenuDataFromLocal();
    // Memory stays unset when nothing usable was stored.
    if (stored && !stored->isEmpty())
        _resourceList = std::move(stored);
}

QString StaffPermissionMenuManager::storageKey()
{
    const UserInfoManager &user = UserInfoManager::instance();
    // A missing shop or user becomes empty text: shop "12" and user "7" give "12_7", no login at
    // all gives "_".
    const QString shopId = user.shopDetail() ? user.shopDetail()->shopId.value_or(QString()) : QString();
    const QString userId = user.loginResponse() ? user.loginResponse()->userId.value_or(QString()) : QString();
    return shopId + QLatin1Char('_') + userId;
}

std::optional<QList<ResourceList>> StaffPermissionMenuManager::_readStaffPermissionMenuDataFromLocal()
{
    try {
        const std::optional<SpManager::Json> raw = SpManager::getDynamic(storageKey());
        if (!raw)
            return std::nullopt;
        // The list is stored as text holding JSON, not as a JSON array, so it is parsed a second
        // time below.
        if (!raw->is_string())
            throw std::runtime_error("stored value is not text");
        const SpManager::Json decoded = JsonGuard::parse(raw->get<std::string>());
        if (!decoded.is_array())
            throw std::runtime_error("stored value is not a JSON array");
        if (decoded.empty())
            return std::nullopt;
        QList<ResourceList> resources;
        resources.reserve(qsizetype(decoded.size()));
        for (const SpManager::Json &element : decoded) {
            auto resource = ResourceList::fromJson(element);
            // One unreadable element rejects the whole list; a partial set of rights is never
            // returned.
            if (!resource)
                throw std::runtime_error(resource.error().toString().toStdString());
            resources.append(std::move(*resource));
        }
        return resources;
    } catch (const std::exception &e) {
        LogWork::writeExceptionLog(QStringLiteral("_readStaffPermissionMenuDataFromLocal error:")
                                   + QString::fromUtf8(e.what()));
        // A failed read is logged and then looks the same as no stored copy.
        return std::nullopt;
    }
}

void StaffPermissionMenuManager::updateStaffPermissionMenu(const QList<ResourceList> &resources)
{
    if (resources.isEmpty())
        return;
    // StaffPermissionManager keeps its own copy of the codes, which this does not touch;
    // clearCacheMemoryMenuData is what resets it.
    _resourceList = resources;
    _saveStaffPermissionMenuToLocal(resources);
}

void StaffPermissionMenuManager::_saveStaffPermissionMenuToLocal(const QList<ResourceList> &resources)
{
    SpManager::Json array = SpManager::Json::array();
    for (const ResourceList &resource : resources)
        array.push_back(resource.toJson());
    // The store writes at once; the task is not waited for.
    SpManager::putString(storageKey(), QString::fromStdString(array.dump()));
}

void StaffPermissionMenuManager::_clearLocalStaffPermissionMenuData() { SpManager::remove(storageKey()); }

void StaffPermissionMenuManager::_clearMemoryStaffPermissionMenuData()
{
    if (_resourceList && !_resourceList->isEmpty())
        _resourceList.reset();
}

void StaffPermissionMenuManager::clearCacheMemoryMenuData()
{
    _clearMemoryStaffPermissionMenuData();
    // Removes just the copy under the key of the login held now; copies under other keys stay.
    _clearLocalStaffPermissionMenuData();
    StaffPermissionManager::instance().clearData();
}
