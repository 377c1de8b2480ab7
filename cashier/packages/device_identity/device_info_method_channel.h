#pragma once

#include "packages/device_identity/devices_model.h"
#include "packages/device_identity/hardware_info.h"

#include <QString>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class DeviceIdentityEnvironment;

// The platform implementation behind BrenwickPlugin: collects and settles the device identity
// from the identity files, the preferences and the hardware.
class DeviceInfoMethodChannel {
public:
    using LogCallback = std::function<void(const QString &)>;

    static DeviceInfoMethodChannel &instance();

    QCoro::Task<bool> init(LogCallback log, QString shopId);
    // The device id of the shop: the held one when it contains the shop id, otherwise a new one.
    QString getDeviceId(const QString &shopId);

    QString osVersion = QStringLiteral("unKnow");
    QString deviceType = QStringLiteral("unKnow");
    QString appOs = QStringLiteral("unKnow");
    QString deviceDetail;
    QString branSn;
    QString deviceId;

    // "Windows_" + shop id + "_" + the serial of the current device detail (the prefix is what
    // the server expects from every cashier).
    QString _generateDeviceId(const QString &shopId) const;
    // MD5 (lower-case hex) of the text's UTF-8 bytes followed by the decimal 30-bit hash.
    static QString _generateSn(const QString &text);
    // Jenkins one-at-a-time over the UTF-16 units, low 30 bits, 0 becomes 1.
    static quint32 _hash30(const QString &text);
    // The platform text of the system information: platform, product, major version and build,
    // joined by "_".
    static QString appOsOf(const SystemInfo &info);

private:
    std::optional<DevicesModel> _localExistDeviceInfo();
    QCoro::Task<bool> _initWindows(std::optional<DevicesModel> stored, QString shopId);
    bool _fetchDeviceInfo();
    std::expected<void, QString> _fetchWindowsInfo();
    void _refreshWindowsMeta();
    QString _getWindowsBrandSn();
    QString _getAllPlatformSn();
    QString _winUniqueIdentifier();
    QString _readDeviceDetailFile();
    void _freezeDeviceDetailFile(const QString &detail);
    QString _getDeviceSN();
    QString _migrateFile(const QString &oldPath, const QString &newPath);
    void _saveModel();
    void _log(const QString &message) const;

    QString roamingFile(const char *name) const;
    QString legacyFile(const char *name) const;
    DeviceIdentityEnvironment &env() const;

    LogCallback _logCallback;
    QString _roamingFolder;
    QString _legacyFolder;
    std::optional<QString> _hardwareIdentifier;
};
