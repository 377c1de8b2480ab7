#include "packages/device_identity/device_identity_environment.h"

#include <QHash>
#include <QStandardPaths>

namespace {

// The program's own environment: the user's data folder "cashier", the documents folder and the
// Linux hardware layer.
class DefaultEnvironment final : public DeviceIdentityEnvironment {
public:
    QCoro::Task<QString> roamingFolder() override
    {
        co_return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/cashier");
    }
    QString legacyFolder() override { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }
    std::optional<QString> preference(const QString &key) override
    {
        const auto it = _preferences.constFind(key);
        return it == _preferences.constEnd() ? std::nullopt : std::optional(*it);
    }
    void setPreference(const QString &key, const QString &value) override { _preferences.insert(key, value); }
    HardwareInfoSource &hardware() override { return _hardware; }

private:
    QHash<QString, QString> _preferences;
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
