#pragma once

// What the dine-in tables and ordering (module/after_payment_home) provide: the factories of the
// ordering cart and the table screen's controllers, the table screen's goods pushes, the ordering
// page's own hooks (voucher-first flow, re-opened-order flag, goods search, blind scans and the
// scan manager's callbacks, the price display and continuous weighing), the data sync's view of
// the table screen, the table amount the members' changes ask for, and the customer screen and
// price display after a table's order is cancelled. Called once by the composition root.
class AfterPaymentHomeWiring {
public:
    static void install();
    // Only the controller factories (part of install()).
    static void registerControllers();
    // Pieces of install() that tests use on their own.
    static void installOrderMeal(); // the ordering page's hooks answered by the side features
    static void installDevices();   // the price display and the continuous-weighing anchor
};
