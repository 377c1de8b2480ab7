#pragma once

// What on account provides: the factory of the credit-customer controller (put by the checkouts'
// bindings) and its dialogs. Called once by the composition root.
class OnAccountWiring {
public:
    static void install();
};
