#pragma once

// What the scanner provides: the blind-scan routing and the food-ready report behind the scan
// dispatcher (ScanRoutingHooks), and the voucher dialogs' blind-scan pause and resume. (The
// screens' scan callbacks and the start step that creates the listener are installed where the
// screens meet the scanner: the dine-in road's wiring and the shell.) Called once by the
// composition root.
class ScannerWiring {
public:
    static void install();
};
