#pragma once

class UsbPrinterChannel;

// What the printing engine (pub/printer) provides to the seams below it: the session's printer steps (list reload, timer, USB devices),
// and its own transports of this machine: the USB printer channel (usblp) and its queue and
// drawer, the Bluetooth printer port and queue, and the picture printers' pipeline. Called once by
// the composition root (AppServiceHooks::install).
class PrinterWiring {
public:
    static void install();
    // The installed USB printer channel (a test points its roots at a temporary tree).
    static UsbPrinterChannel &usbChannel();
};
