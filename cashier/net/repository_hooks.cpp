#include "net/repository_hooks.h"

RepositoryHooks &RepositoryHooks::instance()
{
    static RepositoryHooks hooks;
    return hooks;
}

void RepositoryHooks::reset() { instance() = RepositoryHooks(); }
