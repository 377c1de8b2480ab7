#pragma once

// The reports: the factories of the report tabs' controllers, which the reports page's binding
// makes as each tab is first shown.
class ManagementWiring {
public:
    static void install();
};
