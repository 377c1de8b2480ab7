#pragma once

// What the goods picking (module/cashier) provides: the factories of the goods list and label
// selector controllers. Called once by the composition root.
class CashierWiring {
public:
    static void install();
};
