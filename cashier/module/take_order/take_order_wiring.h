#pragma once

// What the held orders provide: their controller's factory, and the delete confirmation of the
// pay-first counter's held orders behind the dialog facade. Called once by the composition root.
class TakeOrderWiring {
public:
    static void install();
private:
    // Only the controller factories (part of install()).
    static void registerControllers();
};
