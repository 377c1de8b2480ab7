#pragma once

// What the takeaway orders (module/takeaway) provide: the factories of the order list's and the order
// detail's controllers, and the listener of the delivery platforms' pushes. Called once by the
// composition root.
class TakeawayWiring {
public:
    static void install();
private:
    static void registerControllers();
};
