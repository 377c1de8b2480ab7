#pragma once

// The counter's fixtures standing on the whole program's wiring (AppStart::installServices), for
// the flows that reach past the counter's own feature: the roads' shared tables of cases, the
// deposits filled from above, the shell.

#include "module/advance_payment_home/advance_bill_fixture.h"

#include "global/app_start.h"

template <class Fixture> class OnTheWholeProgram : public Fixture {
protected:
    void installWiring() override { AppStart::installServices(); }
    // The program enters the counter from its login page.
    QString baseRoute() const override { return QStringLiteral("/login"); }
};

using AdvanceProgramTest = OnTheWholeProgram<AdvanceTest>;
using AdvanceBillProgramTest = OnTheWholeProgram<AdvanceBillTest>;
