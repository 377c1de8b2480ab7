#pragma once

// The printing engine's transports of this machine: the USB printer channel (usblp) and its
// queue, worker and drawer; the Bluetooth printer port, its queue and its "switch Bluetooth on"
// dialog; the start of the USB worker and the Bluetooth permission check after the splash page.
class PrinterTransportHooks {
public:
    // Calling it again changes nothing.
    static void install();
    // The installed USB printer channel (a test points its roots at a temporary tree).
    static class UsbPrinterChannel &usbChannel();
};
