#pragma once

// The card terminal of the pay-first bill as this program has it: the edition's own terminal
// object (QuenviUtils). The counter installs it in its wiring.

#include "module/config/bill/advance_bill_services.h"

class ProgramAdvanceBillServices : public AdvanceBillServices {
public:
    void cardTerminalPay(const QString &amount) override;
    void cardTerminalClean() override;
};
