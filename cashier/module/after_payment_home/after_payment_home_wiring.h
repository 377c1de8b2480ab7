#pragma once

// What the dine-in tables and ordering (module/after_payment_home) provide: the factories of the
// ordering cart and the table screen's controllers, the table screen's goods pushes, the data
// sync's view of the table screen, the table amount the members' changes ask for, and the customer
// screen and price display after a table's order is cancelled. (The ordering page's shared hooks,
// OrderMealHooks, are installed by the features that answer them: the scanner, the goods search
// and the peripheral devices.) Called once by the composition root.
class AfterPaymentHomeWiring {
public:
    static void install();
private:
    // Only the controller factories (part of install()).
    static void registerControllers();
};
