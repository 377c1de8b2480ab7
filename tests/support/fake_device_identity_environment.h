#pragma once

#include "packages/device_identity/device_identity_environment.h"

#include <QHash>
#include <QTemporaryDir>

// Scripted hardware: the system information (or a failure), the serials and the platform id.
class FakeHardwareInfo final : public HardwareInfoSource {
public:
    std::expected<SystemInfo, QString> systemInfo() override
    {
        ++systemInfoCalls;
        if (failSystemInfo)
            return std::unexpected(QStringLiteral("system information unreadable"));
        return info;
    }
    QString hardwareValue(HardwareValue value) override { return values.value(static_cast<int>(value)); }
    QString platformUniqueId() override
    {
        ++platformIdCalls;
        return platformId;
    }

    SystemInfo info;
    bool failSystemInfo = false;
    QHash<int, QString> values;
    QString platformId;
    int systemInfoCalls = 0;
    int platformIdCalls = 0;
};

// Identity folders in a temporary directory, preferences in memory; installs itself.
class FakeDeviceIdentityEnvironment final : public DeviceIdentityEnvironment {
public:
    FakeDeviceIdentityEnvironment()
    {
        roaming = dir.filePath(QStringLiteral("roaming/cashier"));
        legacy = dir.filePath(QStringLiteral("Documents"));
        DeviceIdentityEnvironment::install(this);
    }
    ~FakeDeviceIdentityEnvironment() override
    {
        if (&DeviceIdentityEnvironment::current() == this)
            DeviceIdentityEnvironment::install(nullptr);
    }

    QCoro::Task<QString> roamingFolder() override { co_return QString(roaming); } // a copy: g++ 12 moves from members named in co_return
    QString legacyFolder() override { return legacy; }
    std::optional<QString> preference(const QString &key) override
    {
        const auto it = preferences.constFind(key);
        return it == preferences.constEnd() ? std::nullopt : std::optional(*it);
    }
    void setPreference(const QString &key, const QString &value) override { preferences.insert(key, value); }
    HardwareInfoSource &hardware() override { return fakeHardware; }

    QTemporaryDir dir;
    QString roaming;
    QString legacy;
    QHash<QString, QString> preferences;
    FakeHardwareInfo fakeHardware;
};
