#pragma once

// What the call numbers provide at start: the list and keypad controllers' factories, and the
// title bar's call-number switch read from the cached configuration. Called once by the
// composition root.
class CallFoodPickUpWiring {
public:
    static void install();
    static void registerControllers();
};
