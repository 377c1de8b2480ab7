#pragma once

// The analytics manager: nothing is collected on this platform.
class AnalyticsManager {
public:
    static AnalyticsManager &instance();

private:
    AnalyticsManager() = default;
};

AnalyticsManager &analyticsManager();
