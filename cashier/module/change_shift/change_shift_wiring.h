#pragma once

// What the shift feature provides: the factories of its page controllers and the open-shift
// dialog that the payment roads open when the shop needs an open shift. Called once by the
// composition root.
class ChangeShiftWiring {
public:
    static void install();
private:
    static void registerControllers();
};
