#include "pub/manager/session_hooks.h"

#include "pub/log/unset_seam_log.h"

namespace {
SessionHooks *g_hooks = nullptr;
}

void SessionHooks::install(SessionHooks *hooks) { g_hooks = hooks; }

SessionHooks &SessionHooks::instance()
{
    static SessionHooks silent;
    if (!g_hooks)
        UnsetSeamLog::once(QStringLiteral("SessionHooks"));
    return g_hooks ? *g_hooks : silent;
}
