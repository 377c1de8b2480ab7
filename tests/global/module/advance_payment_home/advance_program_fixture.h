#pragma once

// The counter's fixtures standing on the whole program's wiring (AppStart::installServices), for
// the flows that reach past the counter's own feature: the deposits and the shell, which fill the
// counter's seams from above, the voucher dialogs and fast food beside it, and the tables of cases
// both pay-first roads share.

#include "module/advance_payment_home/advance_bill_fixture.h"

#include "global/app_start.h"

template <class Fixture> class OnTheWholeProgram : public Fixture {
protected:
    void installWiring() override { AppStart::installServices(); }
    // The program enters the counter from its login page.
    QString baseRoute() const override { return QStringLiteral("/login"); }
};

using AdvanceBillProgramTest = OnTheWholeProgram<AdvanceBillTest>;
