#pragma once

#include "packages/escpos/generator.h"
#include "pub/entity/print/print_content.h"
#include "pub/entity/print/print_info.h"
#include "pub/printer/entity/printer_device.h"
#include "pub/printer/printer_codes.h"
#include "pub/printer/tspl/tspl_command.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QCoro/QCoroTask>
#include <expected>
#include <optional>

using PrintRows = QList<QList<ContentList>>;

// Printer helpers of the printing engine and the one way a print job becomes printer bytes:
// `generatorEscPos` for receipt printers, `generatorTSPLCommand` for label printers.
class PrinterUtils {
public:
    static PrinterUtils &instance();

    // The translated text of the last failed check.
    QString errorMsg;

    static bool isNetPrinter(const std::optional<QString> &connectType);
    static bool isUsbPrinter(const std::optional<QString> &connectType);
    static bool isBluPrinter(const std::optional<QString> &connectType);
    static bool isReceiptPrinter(const std::optional<QString> &printType);
    static bool isLabelPrinter(const std::optional<QString> &printType);
    static bool isPicPrint(const std::optional<QString> &contentType);

    bool verifyPrinterIp(const std::optional<QString> &ip);
    bool verifyWindowsPrinterInfo(const std::optional<QString> &windowsPrintName);

    static PrinterConnectType getPrinterType(const std::optional<QString> &code);
    static BrandType getBrandType(const std::optional<QString> &code);
    static PaperWidth getPaperWidth(const std::optional<QString> &code, bool isTag = false);

    static QString generatorSN(const std::optional<QString> &name, const std::optional<QString> &sn);
    static QList<PrintInfo> getCurDeviceUsbAndBlueAndBuildInPrinter(const QList<PrintInfo> &printers,
                                                                    const QString &cashierId);

    // ESC/POS: one byte list per package of at most 50 rows, then the ticket end. Fails with the
    // generator's message when the job cannot be laid out.
    QCoro::Task<std::expected<QList<QByteArray>, QString>>
    generatorEscPos(PrintContent content, QString paperWidth, QString brandType, QString multiColumn,
                    bool isBluetooth = false);
    // The same, done at once (the coroutine above awaits nothing else).
    std::expected<QList<QByteArray>, QString> generatorEscPosNow(const PrintContent &content, const QString &paperWidth,
                                                                 const QString &brandType,
                                                                 const QString &multiColumn,
                                                                 bool isBluetooth = false);
    static QList<PrintRows> packageList(const PrintRows &rows, const std::optional<QString> &brandType,
                                        const std::optional<QString> &paperWidth);
    // One package's bytes; throws EscPosError on a row the generator refuses.
    static QByteArray _commonGeneratorEscPos(const PrintRows &package, const Generator &generator,
                                             const QString &multiColumn, bool isBluetooth);
    static QByteArray _endEscPos(const Generator &generator);
    static PaperSize getEscposPaperSize(const QString &paperWidth);
    // A square black-on-white QR picture of the text (grey, one byte a pixel), or nothing when it
    // cannot be made.
    static std::optional<QImage> generateImage(const QString &text, double size);

    // TSPL: the bytes of one label, as a single package (the same shape as the receipt output, so
    // a transport writes both alike).
    QCoro::Task<std::expected<QList<QByteArray>, QString>> generatorTSPLCommand(PrintContent content,
                                                                               PrinterDevice device);
    std::expected<QList<QByteArray>, QString> generatorTSPLCommandNow(const PrintContent &content,
                                                                      const PrinterDevice &device);
    static TSPlPaperSize getTsplPaperSize(const QString &paperWidth);
    static QList<int> getTsplPaperSizeWH(const QString &paperWidth);
    static QString getTsplPaperSizeName(const QString &paperWidth);
};

// Description of a payment terminal's built-in printer; nothing on this platform sets it.
struct InnerPrinterInfo {
    QString name;
};

class PrinterHelp {
public:
    static PrinterHelp &instance();

    std::optional<InnerPrinterInfo> innerPrinter;
    // The built-in printer once it is known; an error before.
    std::expected<InnerPrinterInfo, QString> getInnerPrinter() const;

    QCoro::Task<> initInnerPrinter();
    QCoro::Task<bool> checkMTInnerPrint();
};
