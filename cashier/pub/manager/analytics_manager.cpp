/*
 * Creates the analytics manager on first use and returns that one object.
 */
#include "pub/manager/analytics_manager.h"

AnalyticsManager &AnalyticsManager::instance()
{
    static AnalyticsManager manager;
    return manager;
}

AnalyticsManager &analyticsManager() { return AnalyticsManager::instance(); }
