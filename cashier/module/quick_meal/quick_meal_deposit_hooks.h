#pragma once

#include "utils/seam_entry.h"

// What the fast-food checkout asks of the deposit feature, which sits above it: the deposit
// feature installs it at start; an entry still unset logs one line the first time it is used and
// does nothing.

#include <QCoro/QCoroTask>
#include <QString>

#include <functional>

struct QuickMealDepositHooks {
    // Unbinds the deposit from the order on the server; true when it went.
    std::function<QCoro::Task<bool>(QString busiOrderId, QString depositId)> earnestMoneyConsumptionCancel;

    static QuickMealDepositHooks &instance();
    // Each entry of this seam with whether it is set (for the seam manifest).
    SeamEntries entries() const;
};
