#pragma once

// What the cart-line dialogs provide: the factories of the return, update and goods-change
// controllers. Called once by the composition root.
class CartDialogsWiring {
public:
    static void install();
};
