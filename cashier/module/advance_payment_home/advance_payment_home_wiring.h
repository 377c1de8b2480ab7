#pragma once

// What the pay-first counter (module/advance_payment_home) provides: the factories of its cart,
// operation panel, order way, bill, table list and view-flag controllers, the checkout dialogs'
// calls on its cart and bill (with the refused-order notice's recalculation), and its cart for the
// check before payment. Called
// once by the composition root.
class AdvancePaymentHomeWiring {
public:
    static void install();
private:
    // Only the controller factories (part of install()).
    static void registerControllers();
};
