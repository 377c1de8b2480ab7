#pragma once

// What the dine-in checkout and the split bill (module/after_account, module/aa_pay) provide: the
// factories of the checkout's controllers and the checkout's joins with the table screen and the
// dine-in ordering. Called once by the composition root.
class AfterAccountWiring {
public:
    static void install();
    // The on-account entries of the checkout (tests use them on their own).
    // What the table screen and the dine-in ordering ask of the checkout: the checkout's table,
    // and the split bill and the checkout's member after an order (part of install()).
    static void installDineInJoins();
private:
    // Only the controller factories (part of install()).
    static void registerControllers();
};
