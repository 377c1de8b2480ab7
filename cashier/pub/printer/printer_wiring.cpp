/*
 * Connects the printing engine to its surroundings at the start of the program and empties its
 * queues at the end. install() fills the session's printer steps, installs the USB and Bluetooth
 * transports and gives PrinterManager the functions that pass jobs on to the other managers. At
 * exit the jobs still held are gathered into one list, which PrinterManager reports.
 */
#include "pub/printer/printer_wiring.h"

#include "pub/manager/session_hooks.h"
#include "pub/printer/blu/blu_printer_manager.h"
#include "pub/printer/blu/bluetooth_printer_port.h"
#include "pub/printer/pic/picture_print_pipeline.h"
#include "pub/printer/printer_manager.h"
#include "pub/printer/usb/usb_printer_channel.h"
#include "pub/printer/usb/usb_printer_manager.h"


UsbPrinterChannel &PrinterWiring::usbChannel()
{
    // A static object, so the pointer given to QuarnelChannel::install stays valid after install()
    // returns.
    static UsbPrinterChannel channel;
    return channel;
}

void PrinterWiring::install()
{
    // ---- session steps: the printer list and the USB printers of this machine ----
    SessionSteps &session = SessionSteps::program();
    session.reloadPrinterList = []() -> QCoro::Task<> { co_await PrinterManager::instance().getPrinterList(); };
    session.autoGetPrinterListByTimer = [] { PrinterManager::instance().autoGetPrinterListByTimer(); };
    session.usbDeviceList = []() -> QCoro::Task<std::optional<std::vector<nlohmann::ordered_json>>> {
        co_return co_await USBPrinterManager::deviceListJson();
    };
    // ---- transports: the usblp channel, the USB queue and drawer, the Bluetooth port and queue ----
    static QtBluetoothPrinterPort *port = new QtBluetoothPrinterPort; // kept until the end
    QuarnelChannel::install(&usbChannel());
    BluetoothPrinterPort::install(port);
    PrinterManager &printers = PrinterManager::instance();
    // The lambdas capture nothing and look up the manager when a job arrives, so setting them does
    // not create the USB or Bluetooth manager.
    printers.setUsbQueue([](const PrintContent &content, const PrinterDevice &device) {
        USBPrinterManager::instance().addTask(content, device);
    });
    printers.setUsbDrawer([](QList<PrintInfo> entries) { return USBPrinterManager::openDrawer(std::move(entries)); });
    printers.setBluetoothQueue([](const PrintContent &content, const PrinterDevice &device) {
        BluPrinterManager::instance().addTask(content, device);
    });
    // Picture printers: the off-screen generator and its result consumer.
    PicturePrintPipeline::install();
}

int PrinterWiring::reportUnfinishedJobsAtExit(int waitMs)
{
    QList<PrinterContentWrap> jobs = PrinterManager::instance().takeAllJobs();
    // Asking exists() first keeps the exit from creating a manager that was never used, just to
    // find it has no jobs.
    if (USBPrinterManager::exists())
        jobs += USBPrinterManager::instance().takeJobs();
    if (BluPrinterManager::exists())
        jobs += BluPrinterManager::instance().takeJobs();
    return PrinterManager::instance().reportUnfinishedAtExit(std::move(jobs), waitMs);
}
