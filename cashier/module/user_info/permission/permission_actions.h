#pragma once

#include "utils/seam_entry.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QCoro/QCoroTask>

#include <expected>

// The program's permissions: the camera (scanning) and the microphone (voice).
enum class Permission { camera, microphone };

// What the platform answers for a permission. `denied` is "not decided yet": asking again may show
// the platform's question; `permanentlyDenied` can only be changed in the system settings.
enum class PermissionStatus { denied, granted, restricted, limited, permanentlyDenied, provisional };

using PermissionStatusMap = QMap<Permission, PermissionStatus>;
// A platform's request either answers with the statuses or fails with its error text.
using PermissionAnswer = std::expected<PermissionStatusMap, QString>;

// The machine's permission answers (the outside world). The program installs the platform's own
// at start (UserInfoWiring::install); tests hand in a stand-in.
class PermissionPlatform {
public:
    virtual ~PermissionPlatform() = default;

    // nullptr leaves none installed; the caller keeps ownership.
    static void setDefault(PermissionPlatform *platform);
    // With none installed: every permission restricted, requests fail, no settings page (logged once).
    static PermissionPlatform &current();
    static SeamEntries seamEntries();

    virtual QCoro::Task<PermissionStatus> status(Permission permission) = 0;
    // Asks for the permissions together (one question of the platform).
    virtual QCoro::Task<PermissionAnswer> request(QList<Permission> permissions) = 0;
    // Opens the program's page of the system settings; false when there is none to open.
    virtual QCoro::Task<bool> openAppSettings() = 0;
};

// Requests go one after the other through one process-wide queue: a request asks the platform only
// once the request before it has been answered, whether it succeeded or failed, so that at most one
// permission question is open at a time and answers come in the order asked.
class PermissionListActions {
public:
    static QCoro::Task<PermissionAnswer> request(QList<Permission> permissions);
};

class PermissionActions {
public:
    // Through the queue; `denied` when the platform's answer leaves the permission out.
    static QCoro::Task<std::expected<PermissionStatus, QString>> request(Permission permission);
    // The current status, asked directly (not queued).
    static QCoro::Task<PermissionStatus> status(Permission permission);
};

// The program's page of the system settings, where a permanently denied permission is granted.
QCoro::Task<bool> openAppSettings();

// The status's name as written in logs and tests ("denied", "granted", "permanentlyDenied", ...).
QString permissionStatusName(PermissionStatus status);
