/*
 * Keeps one process-wide pointer to the installed services and hands out a logging substitute
 * while it is null, so callers of current() need no null check. The pointer does not own its
 * object: clear it with setDefault(nullptr) before that object is destroyed.
 */
#include "module/debug/debug_services.h"

#include "pub/log/unset_seam_log.h"

namespace {
DebugServices *installedDebugServices = nullptr;

class UnsetDebugServices final : public DebugServices {
public:
    QCoro::Task<> exitApp() override
    {
        UnsetSeamLog::once(QStringLiteral("DebugServices"));
        co_return;
    }
    QCoro::Task<> changeChannel(QString) override
    {
        UnsetSeamLog::once(QStringLiteral("DebugServices"));
        co_return;
    }
    void reportException(QString) override { UnsetSeamLog::once(QStringLiteral("DebugServices")); }
};
} // namespace

void DebugServices::setDefault(DebugServices *services) { installedDebugServices = services; }

DebugServices &DebugServices::current()
{
    // Built on first use and kept for the process, so the returned reference stays valid.
    static UnsetDebugServices unset;
    return installedDebugServices ? *installedDebugServices : unset;
}

SeamEntries DebugServices::seamEntries()
{
    return {{QStringLiteral("DebugServices"), installedDebugServices != nullptr}};
}
