#pragma once

// What the More page and the settings pages provide: their controllers' factories. Called once by
// the composition root.
class MoreWiring {
public:
    static void install();
private:
    // Only the controller factories (part of install()).
    static void registerControllers();
};
