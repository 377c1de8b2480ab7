#pragma once

#include "utils/seam_entry.h"

#include <QCoro/QCoroTask>

// What the personal centre asks of the program around it: ending the program (the header's
// "close"). The shell installs the program's own at start (ShellWiring::install); tests hand in a
// fake.
class UserInfoServices {
public:
    virtual ~UserInfoServices() = default;

    // nullptr leaves none installed; the caller keeps ownership.
    static void setDefault(UserInfoServices *services);
    // With none installed: services that log the unset seam once and do nothing.
    static UserInfoServices &current();
    static SeamEntries seamEntries();

    virtual QCoro::Task<> exitApp() = 0;
};
