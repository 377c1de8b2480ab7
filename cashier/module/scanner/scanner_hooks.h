#pragma once

// Connects the screens' scan seams to the scan dispatcher: the voucher dialogs' blind-scan pause,
// the title-bar goods search's plain callback and the ordering page's page-bound callback, and the
// main window's start step that creates the scanner listener.
class ScannerHooks {
public:
    // Installs every connection; calling it again changes nothing.
    static void install();
};
