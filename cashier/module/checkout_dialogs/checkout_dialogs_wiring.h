#pragma once

// What the checkout dialogs provide: their dialogs and the openers of the dialogs that screens below
// the checkouts open (the checkouts' scan-pay wait dialog opens its own view without wiring).
// Called once by the composition root.
class CheckoutDialogsWiring {
public:
    static void install();
private:
    // The dialogs and their openers (part of install()).
    static void registerControllers();
};
