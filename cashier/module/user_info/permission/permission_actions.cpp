/*
 * Routes permission questions to the installed platform, or to a fallback that refuses when none
 * is set. Requests pass through a ticket queue shared by the whole process, so one must finish
 * before the next reaches the platform. Status reads and the settings page bypass that queue.
 */
#include "module/user_info/permission/permission_actions.h"

#include "pub/log/unset_seam_log.h"

#include <QCoro/QCoroSignal>
#include <QObject>

namespace {

// Not owned: the installed object must stay alive until it is replaced or reset to nullptr.
PermissionPlatform *installedPlatform = nullptr;

class UnsetPermissionPlatform final : public PermissionPlatform {
public:
    QCoro::Task<PermissionStatus> status(Permission) override
    {
        UnsetSeamLog::once(QStringLiteral("PermissionPlatform"));
        co_return PermissionStatus::restricted;
    }
    QCoro::Task<PermissionAnswer> request(QList<Permission>) override
    {
        UnsetSeamLog::once(QStringLiteral("PermissionPlatform"));
        co_return std::unexpected(QStringLiteral("no permission platform"));
    }
    QCoro::Task<bool> openAppSettings() override
    {
        UnsetSeamLog::once(QStringLiteral("PermissionPlatform"));
        co_return false;
    }
};

// The queue: tickets in the order of the requests; the one being served is the only one that asks
// the platform. Each finished request moves the queue on and wakes the waiting ones.
class PermissionQueue : public QObject {
    Q_OBJECT
public:
    static PermissionQueue &instance()
    {
        static PermissionQueue queue;
        return queue;
    }
    // The queue is idle when both counters are equal. They are plain integers without a lock, so
    // requests belong on one thread.
    quint64 nextTicket = 0;
    quint64 serving = 0;
Q_SIGNALS:
    void advanced();
};

} // namespace

void PermissionPlatform::setDefault(PermissionPlatform *platform) { installedPlatform = platform; }

PermissionPlatform &PermissionPlatform::current()
{
    static UnsetPermissionPlatform unset;
    return installedPlatform ? *installedPlatform : unset;
}

SeamEntries PermissionPlatform::seamEntries() { return {{QStringLiteral("PermissionPlatform"), installedPlatform != nullptr}}; }

QCoro::Task<PermissionAnswer> PermissionListActions::request(QList<Permission> permissions)
{
    PermissionQueue &queue = PermissionQueue::instance();
    // The ticket is drawn before any wait, which fixes the order. The first request gets 0, equal
    // to serving, and goes straight on.
    const quint64 ticket = queue.nextTicket++;
    // Each advance wakes all waiting requests, hence a loop: with tickets 1 and 2 waiting, serving
    // becomes 1, the first goes on and the second waits again.
    while (queue.serving != ticket)
        co_await qCoro(&queue, &PermissionQueue::advanced);
    PermissionAnswer answer = co_await PermissionPlatform::current().request(permissions);
    // Whatever the answer, the next request may go now.
    ++queue.serving;
    // The counter must have moved before this signal, because the woken requests compare their
    // ticket with it.
    Q_EMIT queue.advanced();
    co_return answer;
}

QCoro::Task<std::expected<PermissionStatus, QString>> PermissionActions::request(Permission permission)
{
    // The list is made before the co_await: g++ 12 rejects a braced list inside one.
    QList<Permission> one;
    one << permission;
    const PermissionAnswer answer = co_await PermissionListActions::request(std::move(one));
    // A failed request passes its error text on; it is not turned into a denied status.
    if (!answer)
        co_return std::unexpected(answer.error());
    co_return answer->value(permission, PermissionStatus::denied);
}

QCoro::Task<PermissionStatus> PermissionActions::status(Permission permission)
{
    co_return co_await PermissionPlatform::current().status(permission);
}

QCoro::Task<bool> openAppSettings() { co_return co_await PermissionPlatform::current().openAppSettings(); }

QString permissionStatusName(PermissionStatus status)
{
    switch (status) {
    case PermissionStatus::denied:
        return QStringLiteral("denied");
    case PermissionStatus::granted:
        return QStringLiteral("granted");
    case PermissionStatus::restricted:
        return QStringLiteral("restricted");
    case PermissionStatus::limited:
        return QStringLiteral("limited");
    case PermissionStatus::permanentlyDenied:
        return QStringLiteral("permanentlyDenied");
    case PermissionStatus::provisional:
        return QStringLiteral("provisional");
    }
    // Reached only by a value outside the enumerators; it reads as denied.
    return QStringLiteral("denied");
}

#include "permission_actions.moc"
