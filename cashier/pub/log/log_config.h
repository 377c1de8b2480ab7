#pragma once

#include "utils/seam_entry.h"

#include <QString>

// Where the log header reads the device description from. The device information singleton
// installs its own provider once it has read the machine; until then the header shows "unKnow"
// for the system version and the platform and an empty device description.
class LogDeviceInfoProvider {
public:
    virtual ~LogDeviceInfoProvider() = default;
    virtual QString osVersion() const { return QStringLiteral("unKnow"); }
    virtual QString platform() const { return QStringLiteral("unKnow"); }
    virtual QString deviceInfo() const { return QString(); }
};

// Where the log header reads the network state from; the connectivity monitor installs its own.
// Until then the kind is empty and the connection is reported as down.
class LogNetworkStateProvider {
public:
    virtual ~LogNetworkStateProvider() = default;
    // "wifi", "以太网", "移动连接", "未连接", ...
    virtual QString networkKind() const { return QString(); }
    virtual bool isConnected() const { return false; }
};

// The time prefix of a log entry and the header of base information that heads every log file.
class LogConfig {
public:
    static LogConfig &instance() { return _internal(); }

    // Providers are not owned; nullptr restores the default one.
    static void setDeviceInfoProvider(const LogDeviceInfoProvider *provider);
    static void setNetworkStateProvider(const LogNetworkStateProvider *provider);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
    static const LogNetworkStateProvider &networkStateProvider();

    // "\n", the local time "HH:mm:ss", a blank and the message.
    QString flattenedLog(const QString &message) const;
    // The six-line header; its first line carries "[BASE_INFO_HEADER]".
    QString getBaseInfo();

    QString _osVersion() const;
    QString _platform() const;
    QString _deviceInfo() const;
    QString deviceId();
    QString networkState() const { return _netState; }

    static inline const QString headerMarker = QStringLiteral("[BASE_INFO_HEADER]");

private:
    LogConfig();
    static LogConfig &_internal();
    static LogConfig *_ins;

    QString _deviceId;
    bool _deviceIdRead = false;
    QString _netState;
};
