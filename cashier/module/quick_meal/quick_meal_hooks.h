#pragma once

// Puts the fast-food cart where the rest of the program reaches it: the line builder's and the
// option dialogs' fast-food cart, the completeness check before payment, the title bar's
// must-order goods, the data sync's activities and the logout's clearing.

class QuickMealHooks {
public:
    // Installed once at start (AppServiceHooks::install).
    static void install();
};
