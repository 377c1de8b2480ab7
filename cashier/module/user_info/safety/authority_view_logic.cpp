/*
 * Reads the camera and microphone permissions for the view and handles a tap on either. Each
 * coroutine holds a QPointer to the view's state and checks it after a wait before touching a
 * member.
 */
#include "module/user_info/safety/authority_view_logic.h"

#include "module/user_info/permission/permission_actions.h"
#include "net/connect_manager/connect_manager.h"

#include <QPointer>

AuthorityViewLogic::AuthorityViewLogic(QObject *parent)
    : QObject(parent)
    , _localNetwork(ConnectManager::instance().isConnected)
{
}

QCoro::Task<> AuthorityViewLogic::readStatuses()
{
    QPointer<AuthorityViewLogic> self(this);
    const PermissionStatus camera = co_await PermissionActions::status(Permission::camera);
    if (!self)
        co_return;
    // Only granted counts; limited or provisional shows as not granted. The camera is signalled at
    // once, without waiting for the microphone.
    _camera = camera == PermissionStatus::granted;
    Q_EMIT changed();
    const PermissionStatus microphone = co_await PermissionActions::status(Permission::microphone);
    if (!self)
        co_return;
    _microphone = microphone == PermissionStatus::granted;
    Q_EMIT changed();
}

void AuthorityViewLogic::openSettings() { openAppSettings(); }

QCoro::Task<> AuthorityViewLogic::check(bool camera)
{
    QPointer<AuthorityViewLogic> self(this);
    const Permission permission = camera ? Permission::camera : Permission::microphone;
    const PermissionStatus status = co_await PermissionActions::status(permission);
    if (status != PermissionStatus::denied) {
        // Granted or refused for good: only the system settings change it.
        co_await openAppSettings();
        co_return;
    }
    // This goes through the shared queue, so it may first wait for another request to be answered.
    const auto answer = co_await PermissionActions::request(permission);
    if (!self)
        co_return;
    // A failed request counts as not granted, the same as a refusal.
    const bool granted = answer.has_value() && *answer == PermissionStatus::granted;
    (camera ? self->_camera : self->_microphone) = granted;
    Q_EMIT self->changed();
}

#include "moc_authority_view_logic.cpp"
