#pragma once

// What the print settings page provides: its controllers' factories. Called once by the
// composition root.
class ConfigManagerWiring {
public:
    static void install();
private:
    // Only the controller factories (part of install()).
    static void registerControllers();
};
