#pragma once

// What the scanner provides beyond the scan dispatcher (which asks ScanRouting itself): the voucher
// dialogs' blind-scan pause and resume, and the selling pages' blind-scan entries of the selling
// core's OrderMealHooks (a page's callback with the scan manager, a product barcode into the cart,
// a voucher verified before ordering). (The start step that creates the listener is installed by
// the shell.) Called once by the composition root.
class ScannerWiring {
public:
    static void install();
    // The selling pages' blind-scan entries alone (part of install()).
    static void installSellingScans();
};
