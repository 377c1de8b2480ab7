#pragma once

// What the call numbers provide at start: the factories of the page's controllers, the pop-up's
// dialog kind, the title bar's call-number switch read from the cached configuration and its
// pop-up. Called once by the composition root.
class CallFoodPickUpWiring {
public:
    static void install();
private:
    static void registerControllers();
};
