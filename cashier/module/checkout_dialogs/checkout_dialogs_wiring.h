#pragma once

// What the checkout dialogs provide: the view of the checkouts' scan-pay wait dialog. Called once
// by the composition root.
class CheckoutDialogsWiring {
public:
    static void install();
};
