#pragma once

#include "packages/device_identity/hardware_info.h"

#include <QString>
#include <QCoro/QCoroTask>

#include <optional>

// Everything the device identity reads and writes outside itself: the folder of the identity
// files, the documents folder of older versions, the key-value preferences store and the
// hardware. The program installs the real one at start; tests install their own.
class DeviceIdentityEnvironment {
public:
    virtual ~DeviceIdentityEnvironment() = default;
    // The roaming folder of the identity files.
    virtual QCoro::Task<QString> roamingFolder() = 0;
    // Where older versions kept the same files.
    virtual QString legacyFolder() = 0;
    // Opens the preferences store (once; later calls return at once).
    virtual QCoro::Task<> openPreferences() { co_return; }
    virtual std::optional<QString> preference(const QString &key) = 0;
    // Stores a text; the write is not waited for.
    virtual void setPreference(const QString &key, const QString &value) = 0;
    virtual HardwareInfoSource &hardware() = 0;

    // The installed environment; the program's default when none is installed.
    static DeviceIdentityEnvironment &current();
    // Installs an environment (nullptr restores the default). The caller keeps ownership.
    static void install(DeviceIdentityEnvironment *environment);
};
