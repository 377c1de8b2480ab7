#include "net/token_manager.h"

TokenManager &TokenManager::instance()
{
    static TokenManager _instance;
    return _instance;
}
