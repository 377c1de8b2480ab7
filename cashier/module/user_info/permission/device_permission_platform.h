#pragma once

#include "module/user_info/permission/permission_actions.h"

#include <functional>

// The permissions on this platform, which asks no question for them: the camera and the
// microphone count as granted while such a device is present, and as restricted (nothing to grant)
// without one. There is no settings page of the program to open.
class DevicePermissionPlatform final : public PermissionPlatform {
public:
    // Whether the machine has a device for the permission; by default Qt Multimedia's device list.
    using DevicePresent = std::function<bool(Permission)>;
    explicit DevicePermissionPlatform(DevicePresent devicePresent = {});

    QCoro::Task<PermissionStatus> status(Permission permission) override;
    QCoro::Task<PermissionAnswer> request(QList<Permission> permissions) override;
    QCoro::Task<bool> openAppSettings() override;

    static bool mediaDevicePresent(Permission permission);

private:
    PermissionStatus statusNow(Permission permission) const;
    DevicePresent _devicePresent;
};
