#include "packages/device_identity/device_identity_environment.h"

#include "net/local/sp_manager.h"
#include "utils/file_utils.h"

#include <QStandardPaths>

namespace {

// The program's own environment: the roaming folder of FileUtils (the user's data folder of the
// program), the documents folder, the settings store and the Linux hardware layer.
class DefaultEnvironment final : public DeviceIdentityEnvironment {
public:
    QCoro::Task<QString> roamingFolder() override { co_return co_await FileUtils::getCashierRoamingPath(); }
    QString legacyFolder() override { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }
    QCoro::Task<> openPreferences() override { co_await SpManager::getInstance(); }
    std::optional<QString> preference(const QString &key) override
    {
        if (!SpManager::contains(key))
            return std::nullopt;
        return SpManager::getString(key);
    }
    // The settings store writes at once; the task is not waited for.
    void setPreference(const QString &key, const QString &value) override { SpManager::putString(key, value); }
    HardwareInfoSource &hardware() override { return _hardware; }

private:
    LinuxHardwareInfo _hardware;
};

DeviceIdentityEnvironment *g_installed = nullptr;

} // namespace

DeviceIdentityEnvironment &DeviceIdentityEnvironment::current()
{
    static DefaultEnvironment fallback;
    return g_installed ? *g_installed : fallback;
}

void DeviceIdentityEnvironment::install(DeviceIdentityEnvironment *environment) { g_installed = environment; }
