#pragma once

// What the serial devices provide at start: the scale's weight provider and its service are made,
// the device settings controller of the settings page is registered, and the selling carts' price
// display and continuous-weighing anchor (the selling core's OrderMealHooks) reach the devices.
// Installing touches no singleton that reads the settings file. Called once by the composition
// root.
class PeripheralWiring {
public:
    static void install();
    // The carts' price display and weighing anchor alone (part of install()).
    static void installCartDevices();
private:
    // The controllers' factories alone (part of install()).
    static void registerControllers();
};
