/*
 * Answers permission questions from the presence of a device. status and request both go through
 * statusNow, which calls the probe handed to the constructor or, without one, mediaDevicePresent.
 */
#include "module/user_info/permission/device_permission_platform.h"

#include "pub/log/log_work.h"

#include <QAudioDevice>
#include <QCameraDevice>
#include <QMediaDevices>

DevicePermissionPlatform::DevicePermissionPlatform(DevicePresent devicePresent)
    : _devicePresent(devicePresent ? std::move(devicePresent) : DevicePresent(&DevicePermissionPlatform::mediaDevicePresent))
{
}

bool DevicePermissionPlatform::mediaDevicePresent(Permission permission)
{
    switch (permission) {
    case Permission::camera:
        return !QMediaDevices::videoInputs().isEmpty();
    case Permission::microphone:
        return !QMediaDevices::audioInputs().isEmpty();
    }
    return false;
}

PermissionStatus DevicePermissionPlatform::statusNow(Permission permission) const
{
    // The probe runs at each call and nothing is cached, so a newly found camera shows in the next
    // answer.
    return _devicePresent(permission) ? PermissionStatus::granted : PermissionStatus::restricted;
}

QCoro::Task<PermissionStatus> DevicePermissionPlatform::status(Permission permission) { co_return statusNow(permission); }

QCoro::Task<PermissionAnswer> DevicePermissionPlatform::request(QList<Permission> permissions)
{
    // This never fails: with a camera but no microphone, asking for both gives granted and
    // restricted. An empty list gives an empty map, and duplicates share one entry.
    PermissionStatusMap answer;
    for (const Permission permission : permissions)
        answer.insert(permission, statusNow(permission));
    co_return answer;
}

QCoro::Task<bool> DevicePermissionPlatform::openAppSettings()
{
    LogWork::writeLog(QStringLiteral("没有可打开的应用权限设置页"), LogErrorType::logic);
    co_return false;
}
