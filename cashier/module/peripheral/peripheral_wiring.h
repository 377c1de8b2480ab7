#pragma once

// What the serial devices provide at start: the scale's weight provider and its service are made,
// and the device settings controller of the settings page is registered. (Their amounts and
// weighing anchor reach the ordering cart through its own hooks, installed by the dine-in road's
// wiring.) Installing touches no singleton that reads the settings file. Called once by the
// composition root.
class PeripheralWiring {
public:
    static void install();
    // The controllers' factories alone (part of install()).
    static void registerControllers();
};
