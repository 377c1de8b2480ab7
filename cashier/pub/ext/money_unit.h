#pragma once

#include "utils/seam_entry.h"

#include <functional>

// Whether amounts are shown without trailing zeros: the shop configuration's "decimalPoint" is
// "1" (also when the field is absent). The shop manager installs the real question when it starts;
// until then, and when it is removed, the answer is true.
class MoneyUnit {
public:
    static bool isAutoMoneyUnit();
    // Installs the question (an empty function restores the default).
    static void setAutoMoneyUnitProvider(std::function<bool()> provider);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
};
