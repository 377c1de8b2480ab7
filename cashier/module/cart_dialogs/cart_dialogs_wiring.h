#pragma once

// What the cart-line dialogs provide: their dialog kinds, and the calls through which the selling
// screens that do not depend on this feature open them. Called by the composition root.
class CartDialogsWiring {
public:
    static void install();
};
