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
    // The program ends: every print job still held by a network, USB or Bluetooth queue that the
    // server has not heard of as failed is reported failed; waits for the reports at most
    // `waitMs`. The number of jobs reported.
    static int reportUnfinishedJobsAtExit(int waitMs = exitReportWaitMs);
    static constexpr int exitReportWaitMs = 3000;
};
