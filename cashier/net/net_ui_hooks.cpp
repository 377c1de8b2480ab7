/*
 * Keeps the installed screen hooks, falling back to a silent base-class object when none are
 * installed.
 */
#include "net/net_ui_hooks.h"

namespace {
NetUiHooks *g_hooks = nullptr;
}

NetUiHooks &NetUiHooks::instance()
{
    static NetUiHooks silent;
    return g_hooks ? *g_hooks : silent;
}

void NetUiHooks::install(NetUiHooks *hooks) { g_hooks = hooks; }

SeamEntries NetUiHooks::seamEntries()
{
    return {{QStringLiteral("NetUiHooks"), g_hooks != nullptr}};
}
