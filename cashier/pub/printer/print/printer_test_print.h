#pragma once

#include "utils/seam_entry.h"

#include "pub/entity/print/print_content.h"
#include "pub/printer/entity/printer_device.h"
#include "pub/printer/printer_codes.h"
#include "packages/escpos/pos_styles.h"
#include "pub/printer/tspl/tspl_command.h"

#include <QByteArray>
#include <QString>
#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

// The form values of one test print, as the printer settings pages fill them.
struct PrinterTestParameter {
    DeviceType deviceType = DeviceType::thermal;
    QString paperWidth = QStringLiteral("2");
    PrinterConnectType connectType = PrinterConnectType::net;
    QString deviceIp;
    QString vendorId;
    QString productId;
    qint64 usbVendorId = -1;
    qint64 usbProductId = -1;
    QString windowsPrintName;
    QString deviceKey;
    QString deviceSn; // the MAC address of a Bluetooth printer
    QString deviceModel;
    QString deviceName;
    QString brandType;
    QString direction = QStringLiteral("1");
    qint64 offsetX = 0;
    qint64 offsetY = 0;
    QString contentType = QStringLiteral("1"); // "1" text, "2" picture
    QString multiColumn = QStringLiteral("1");

    PrinterDevice convert2PrinterDevice() const;
    PaperSize getEscposPaperSize() const;
    TSPlPaperSize getTslPaperSize() const;
    bool isLabel() const { return deviceType == DeviceType::label; }
    bool isPicture() const { return contentType == PrinterCodes::code(PrintContentType::pic); }
};

// Test prints: a fixed sample job printed on the printer the form describes, bypassing the job
// intake and, in text mode, the queues. Never reported to the print flow.
class PrinterTestPrint {
public:
    // Shows the loading dialog, runs the test of the connection kind and closes the dialog.
    static QCoro::Task<> testPrint(PrinterTestParameter parameter);

    static QCoro::Task<bool> testNetPrinter(PrinterTestParameter p);
    static QCoro::Task<bool> testEscNetPrinter(PrinterTestParameter p);
    static QCoro::Task<bool> testTsplNetPrinter(PrinterTestParameter p);
    static QCoro::Task<bool> testUsbPrinter(PrinterTestParameter p);
    static QCoro::Task<bool> testEscUsbPrinter(PrinterTestParameter p);
    static QCoro::Task<bool> testTsplUsbPrinter(PrinterTestParameter p);
    static QCoro::Task<bool> testCloudPrinter(PrinterTestParameter p);
    static QCoro::Task<bool> testInnerPrinter(PrinterTestParameter p);
    static QCoro::Task<bool> testBluPrinter(PrinterTestParameter p);

    // True when the job's flow id is announced as ended within 10 s.
    static QCoro::Task<bool> _waitForPicPrintComplete(PrintContent content);
    static constexpr int pictureWaitMs = 10000;

    // The samples with the words of the test written in; throw when the asset cannot be read.
    static PrintContent receiptSample(const QString &connectionWord, const QString &contentWord, const QString &paperName);
    static PrintContent labelSample(const QString &connectionWord, const QString &sizeName, const QString &contentWord);
    // "58mm", "72mm" or "80mm" by the ESC/POS paper size; Bluetooth names by the width code.
    static QString receiptPaperName(const QString &paperWidth);
    static QString bluetoothPaperName(const QString &paperWidth);
    // The toast of a Landi printer status.
    static QString landiStatusTip(int status);

    // Hand-overs to the picture pipeline (receipt and label picture tasks); false when not taken.
    struct PictureTasks {
        std::function<bool(PrinterDevice, PrintContent)> receipt;
        std::function<bool(PrinterDevice, PrintContent)> label;
    };
    static void setPictureTasks(PictureTasks tasks);
    // Each entry of this seam with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();

    // The built-in printers of payment terminals; none exist on this platform, so unless a test
    // installs them their tests fail.
    struct LandiPlugin {
        std::function<std::optional<bool>()> bindEscPrintService;
        std::function<int()> getPrinterStatus;
        std::function<std::optional<bool>(QByteArray)> printWithCallback;
    };
    static void setLandiPlugin(LandiPlugin plugin);
    using SunmiPrint = std::function<bool(QByteArray)>;
    static void setSunmiPrinter(SunmiPrint print);
};
