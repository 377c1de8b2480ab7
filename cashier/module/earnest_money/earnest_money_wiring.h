#pragma once

// What the deposits (module/earnest_money) provide: the shared deposit state of the checkouts and
// the deposit seams the checkouts own. Called once by the composition root.
class EarnestMoneyWiring {
public:
    static void install();
private:
    static void registerControllers();
};
