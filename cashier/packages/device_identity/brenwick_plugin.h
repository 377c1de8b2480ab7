#pragma once

#include "packages/device_identity/device_info_method_channel.h"

#include <QString>
#include <QCoro/QCoroTask>

// The device identity package's facade: forwards to the platform implementation.
class BrenwickPlugin {
public:
    static QCoro::Task<bool> init(DeviceInfoMethodChannel::LogCallback log, QString shopId);
    static QString getDeviceId(const QString &shopId);
    static QString branSn();
    static QString deviceType();
    static QString appOs();
    static QString osVersion();
    static QString deviceDetail();

    // The platform implementation (the process-wide one unless a test installs another).
    static DeviceInfoMethodChannel &platform();
    static void setPlatform(DeviceInfoMethodChannel *platform);
};
