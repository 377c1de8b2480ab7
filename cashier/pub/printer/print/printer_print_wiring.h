#pragma once

// What the printing of the screens (pub/printer/print) provides: the test prints' picture tasks go
// to the picture printers' pipeline. Called once by the composition root (AppServiceHooks::install).
class PrinterPrintWiring {
public:
    static void install();
};
