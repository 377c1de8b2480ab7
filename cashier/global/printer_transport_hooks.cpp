/*
 * Connects the printing code to its USB, Bluetooth and picture transports. install() hands the
 * channel, the port and the queue functions to the managers that use them, and gives Global the
 * USB start and the Bluetooth check, which lazyAuthorInit() runs later. It must therefore come
 * before that stage. What is handed over by pointer is static, so it outlives the call.
 */
#include "global/printer_transport_hooks.h"

#include "global/global.h"
#include "intl/messages.h"
#include "pub/printer/blu/blu_printer_manager.h"
#include "pub/printer/blu/bluetooth_printer_port.h"
#include "pub/printer/pic/picture_print_pipeline.h"
#include "pub/printer/print/printer_test_print.h"
#include "pub/printer/printer_manager.h"
#include "pub/printer/usb/usb_printer_channel.h"
#include "pub/printer/usb/usb_printer_manager.h"
#include "pub/widget/dialog/dialog_utils.h"

namespace {

// Lets Global start the USB worker through its port without knowing USBPrinterManager.
class UsbWorkerStart final : public UsbPrinterManagerPort {
public:
    void start() override { USBPrinterManager::instance().start(); }
};

QCoro::Task<bool> showEnableBluetoothDialog()
{
    // Without a navigation context the question is not asked and the answer is no.
    if (!DialogUtils::hasNavigationContext())
        co_return false;
    const QString message = Messages::text(QStringLiteral("bluetooth_not_enabled_desc"));
    const QString confirm = Messages::text(QStringLiteral("bluetooth_go_enable"));
    const QString title = Messages::text(QStringLiteral("bluetooth_not_enabled_title"));
    const std::optional<QString> cancel = Messages::text(QStringLiteral("cancel"));
    const std::optional<bool> answer = co_await DialogUtils::showCancelOverlayDialog(message, confirm, title, cancel);
    // A dialog that closes without an answer counts as no; only an explicit true is a yes.
    co_return answer.value_or(false);
}

} // namespace

UsbPrinterChannel &PrinterTransportHooks::usbChannel()
{
    // A single channel, made at the first call; install() and later callers get the same one.
    static UsbPrinterChannel channel;
    return channel;
}

void PrinterTransportHooks::install()
{
    UsbPrinterChannel &channel = usbChannel();
    static QtBluetoothPrinterPort *port = new QtBluetoothPrinterPort; // kept until the end
    // Global keeps only the raw pointer, so this must not be a plain local.
    static UsbWorkerStart usbStart;
    QuarnelChannel::install(&channel);
    BluetoothPrinterPort::install(port);
    PrinterManager &printers = PrinterManager::instance();
    // The manager is looked up for each job and not captured here.
    printers.setUsbQueue([](const PrintContent &content, const PrinterDevice &device) {
        USBPrinterManager::instance().addTask(content, device);
    });
    // Unlike the queue functions, this one passes the result of openDrawer back to the caller.
    printers.setUsbDrawer([](QList<PrintInfo> entries) { return USBPrinterManager::openDrawer(std::move(entries)); });
    printers.setBluetoothQueue([](const PrintContent &content, const PrinterDevice &device) {
        BluPrinterManager::instance().addTask(content, device);
    });
    BluPrinterManager::setEnableDialog(&showEnableBluetoothDialog);
    Global::instance().setUsbPrinterManager(&usbStart);
    // Picture printers: the off-screen generator, its result consumer and the test prints' tasks.
    PicturePrintPipeline::install();
    // Receipt task first, label task second. Each returns true once the task is handed over, which
    // does not say that anything was printed.
    PrinterTestPrint::setPictureTasks({[](PrinterDevice device, PrintContent content) {
                                           PicturePrintPipeline::addReceiptPrinterTask(std::move(device), std::move(content));
                                           return true;
                                       },
                                       [](PrinterDevice device, PrintContent content) {
                                           PicturePrintPipeline::addLabelPrinterTask(std::move(device), std::move(content));
                                           return true;
                                       }});
    // Only stored here; the permission is checked when lazyAuthorInit() reaches its last step.
    Global::instance().setBluetoothPermissionCheck([] { BluPrinterManager::instance()._checkPermissionStatus(); });
}
