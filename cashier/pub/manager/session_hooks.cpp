#include "pub/manager/session_hooks.h"

namespace {
SessionHooks *g_hooks = nullptr;
}

void SessionHooks::install(SessionHooks *hooks) { g_hooks = hooks; }

SessionHooks &SessionHooks::instance()
{
    static SessionHooks silent;
    return g_hooks ? *g_hooks : silent;
}
