#pragma once

// What on account provides: the factories of the credit-customer controller (put by the checkouts'
// bindings) and of the amount keypad (put by its dialog). Called once by the composition root.
class OnAccountWiring {
public:
    static void install();
};
