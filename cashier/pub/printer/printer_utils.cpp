/*
 * Turns a print job into the bytes a printer takes, and decodes the one-character codes of printer
 * settings into enums and paper sizes. A receipt job is cut into packages of rows, the rows are
 * laid out through PrinterPos and a Generator, and the ticket end follows as a last byte list. A
 * label job goes through one TSPLGenerator into a single byte list. Both paths catch EscPosError,
 * log it with the print id and return its message, so a refused job yields no bytes at all. The
 * coroutine versions run the same synchronous code, and the failed checks share one errorMsg on
 * the instance.
 */
#include "pub/printer/printer_utils.h"

#include "packages/escpos/barcode.h"
#include "packages/escpos/escpos_error.h"
#include "pub/constants/flag_codes.h"
#include "pub/log/log_work.h"
#include "pub/printer/printer_codes.h"
#include "pub/printer/printer_pos.h"
#include "pub/printer/tspl/tspl_generator.h"
#include "pub/printer/tspl/tspl_utils.h"
#include "utils/app_clock.h"

#include <QPainter>
#include <qrencode.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// A barcode whose value is not printable ASCII is left out of the ticket, with a log line; the
// rest of the ticket prints.
bool barcodeUsable(const QString &data)
{
    if (Barcode::isPrintableAscii(data))
        return true;
    // The log gets a '?' for each UTF-16 unit outside 0x20 to 0x7E, so control characters of the
    // value cannot break up the log line: "A", tab, "1" is logged as "A?1".
    QString shown;
    for (QChar c : data)
        shown.append(c.unicode() >= 0x20 && c.unicode() <= 0x7E ? c : QChar(u'?'));
    LogWork::writeLog(QStringLiteral("条码内容不是可打印的ASCII字符，已跳过该条码: ") + shown, LogErrorType::printerError);
    return false;
}

// In the printer's Code 128 data a '{' starts a code set switch or a function code ("{A", "{C",
// "{1"): a '{' of the value itself is written "{{", so that an order number holding one scans as
// the value printed under it.
QString code128DataText(const QString &data)
{
    // Works on a copy, as the value itself is still needed unescaped: "A{1" becomes "A{{1" here.
    QString out = data;
    out.replace(u'{', QStringLiteral("{{"));
    return out;
}

// A job of 120 plain rows makes packages of 50, 50 and 20.
constexpr int kRowsPerPackage = 50;

// A missing code matches no value, so the is...Printer checks answer false for it, while
// getPrinterType falls through to its default.
bool is(const std::optional<QString> &code, const char16_t *value)
{
    return code && *code == QStringView(value);
}

// ESC d 1: print what is buffered and feed one line. The length is given explicitly, so the array
// is built from exactly these three bytes.
QByteArray feedOneLine()
{
    return QByteArray("\x1b\x64\x01", 3);
}

} // namespace

// Created on first use and shared by all callers, and so is its errorMsg: read that text right
// after the check that failed, before another check replaces it.
PrinterUtils &PrinterUtils::instance()
{
    static PrinterUtils ins;
    return ins;
}

bool PrinterUtils::isNetPrinter(const std::optional<QString> &c) { return is(c, u"1"); }
bool PrinterUtils::isUsbPrinter(const std::optional<QString> &c) { return is(c, u"2"); }
bool PrinterUtils::isBluPrinter(const std::optional<QString> &c) { return is(c, u"4"); }
bool PrinterUtils::isReceiptPrinter(const std::optional<QString> &t) { return is(t, u"0"); }
bool PrinterUtils::isLabelPrinter(const std::optional<QString> &t) { return is(t, u"1"); }
bool PrinterUtils::isPicPrint(const std::optional<QString> &c) { return is(c, u"2"); }

// Tests for presence, not for the form of the address: any non-empty text passes. A check that
// passes leaves errorMsg as it was, so the text means something only after a false result.
bool PrinterUtils::verifyPrinterIp(const std::optional<QString> &ip)
{
    if (ip && !ip->isEmpty())
        return true;
    errorMsg = qtTrId("printerIPAddressException");
    LogWork::writeLog(QStringLiteral("打印机 ip 地址异常,ip =") + ip.value_or(QStringLiteral("null")),
                      LogErrorType::printerError);
    return false;
}

bool PrinterUtils::verifyWindowsPrinterInfo(const std::optional<QString> &name)
{
    if (name && !name->isEmpty())
        return true;
    errorMsg = qtTrId("windowsPrinterNameException");
    LogWork::writeLog(QStringLiteral("Windows 打印机名称异常,windowsPrintName =") + name.value_or(QStringLiteral("null")),
                      LogErrorType::printerError);
    return false;
}

// "1" has no branch of its own: it ends at net together with a missing or unknown code.
// isNetPrinter differs here, as it accepts "1" alone.
PrinterConnectType PrinterUtils::getPrinterType(const std::optional<QString> &code)
{
    if (is(code, u"0"))
        return PrinterConnectType::cloud;
    if (is(code, u"2"))
        return PrinterConnectType::usb;
    if (is(code, u"3"))
        return PrinterConnectType::builtIn;
    if (is(code, u"4"))
        return PrinterConnectType::blue;
    return PrinterConnectType::net;
}

BrandType PrinterUtils::getBrandType(const std::optional<QString> &code)
{
    // Built once, on the first call. The codes are not contiguous, so a value such as "5" is not
    // found and gives qk, the same as a missing code.
    static const QHash<QString, BrandType> known = {
        {QStringLiteral("0"), BrandType::qk},      {QStringLiteral("1"), BrandType::fey},
        {QStringLiteral("2"), BrandType::trend},   {QStringLiteral("3"), BrandType::other},
        {QStringLiteral("4"), BrandType::xy},      {QStringLiteral("8"), BrandType::sprt},
        {QStringLiteral("9"), BrandType::jiabo},   {QStringLiteral("a"), BrandType::xynomrl},
        {QStringLiteral("b"), BrandType::landi},   {QStringLiteral("c"), BrandType::flyfish},
    };
    return code ? known.value(*code, BrandType::qk) : BrandType::qk;
}

PaperWidth PrinterUtils::getPaperWidth(const std::optional<QString> &code, bool isTag)
{
    // The digit is cast straight to the enum, "3" giving PaperWidth(3), so the enumerators must
    // keep the numeric values of their codes. Longer texts such as "12" and digits above 7 take
    // the default below, the one place where isTag matters.
    if (code && code->size() == 1 && code->at(0) >= u'0' && code->at(0) <= u'7')
        return PaperWidth(code->at(0).unicode() - u'0');
    return isTag ? PaperWidth::w40_30 : PaperWidth::w58;
}

// A serial number that is already there is kept. Otherwise one is made from two hashes written one
// after the other, of the current second and of the name. The result depends on the clock, so a
// caller that needs a stable number must store it and not ask again.
QString PrinterUtils::generatorSN(const std::optional<QString> &name, const std::optional<QString> &sn)
{
    if (sn && !sn->isEmpty())
        return *sn;
    const QString n = name && !name->isEmpty() ? *name : qtTrId("ceShiDaYinJi");
    const QString now = AppClock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return QString::number(qHash(now, 0)) + QString::number(qHash(n, 0));
}

QList<PrintInfo> PrinterUtils::getCurDeviceUsbAndBlueAndBuildInPrinter(const QList<PrintInfo> &printers,
                                                                      const QString &cashierId)
{
    QList<PrintInfo> out;
    for (const auto &p : printers) {
        // USB, built-in and Bluetooth printers belong to one cash register and stay only when
        // their cashier id matches; printers of other connect types are kept whoever asks.
        const bool bound = is(p.connectType, u"2") || is(p.connectType, u"3") || is(p.connectType, u"4");
        if (!bound || p.bindCashierId.value_or(QString()) == cashierId)
            out.append(p);
    }
    return out;
}

// Every width other than the 58 mm code, an unknown one included, is laid out as 80 mm.
PaperSize PrinterUtils::getEscposPaperSize(const QString &paperWidth)
{
    return paperWidth == PrinterCodes::code(PaperWidth::w58) ? PaperSize::mm58() : PaperSize::mm80();
}

// Splits the rows without changing their order. No rows give no packages, and the receipt path
// then sends the ticket end alone.
QList<PrintRows> PrinterUtils::packageList(const PrintRows &rows, const std::optional<QString> &brandType,
                                           const std::optional<QString> &paperWidth)
{
    QList<PrintRows> packages;
    if (is(brandType, u"8") && is(paperWidth, u"0")) {
        // This printer loses an invoice QR code sent together with other rows: it travels alone.
        PrintRows pending;
        for (const auto &row : rows) {
            const bool invoice = std::any_of(row.begin(), row.end(), [](const ContentList &e) {
                return e.columnName.value_or(QString()) == u"electronicInvoiceUrl";
            });
            if (invoice) {
                // What has gathered so far goes out first, or the invoice would overtake the rows
                // above it. Rows a, b, invoice, c become the packages [a, b], [invoice], [c]. The
                // exchange leaves `pending` empty for the rows that follow.
                if (!pending.isEmpty())
                    packages.append(std::exchange(pending, {}));
                packages.append(PrintRows{row});
                continue;
            }
            pending.append(row);
            if (pending.size() >= kRowsPerPackage)
                packages.append(std::exchange(pending, {}));
        }
        if (!pending.isEmpty())
            packages.append(pending);
        return packages;
    }
    // mid() stops at the end of the list, so the last package may be shorter.
    for (qsizetype i = 0; i < rows.size(); i += kRowsPerPackage)
        packages.append(rows.mid(i, kRowsPerPackage));
    return packages;
}

std::optional<QImage> PrinterUtils::generateImage(const QString &text, double size)
{
    const int px = int(std::lround(size));
    if (text.isEmpty() || px <= 0)
        return std::nullopt;
    const QByteArray utf8 = text.toUtf8();
    // Version 0 lets the library pick the smallest symbol that holds the text, at the lowest error
    // correction level. A null result, for example for a text too long for a QR code, becomes an
    // empty optional.
    QRcode *code = QRcode_encodeString8bit(utf8.constData(), 0, QR_ECLEVEL_L);
    if (!code)
        return std::nullopt;
    const int modules = code->width;
    // Grey, one byte a pixel: the printer's bit image reads it without a converted copy. Each
    // pixel takes the module it falls on; the rows of one module row are copies of its first.
    QImage img(px, px, QImage::Format_Grayscale8);
    // The column mapping is the same for all pixel rows, so it is worked out once. With 25 modules
    // on 200 pixels each module is 8 wide; on 220 pixels the integer division makes them 8 or 9
    // wide, and the picture still has exactly the requested size.
    std::vector<int> moduleOfColumn(static_cast<size_t>(px));
    for (int x = 0; x < px; ++x)
        moduleOfColumn[size_t(x)] = x * modules / px;
    // No module row has this number, so pixel row 0 is always computed and the copy below never
    // reads a row before the first.
    int previous = -1;
    for (int y = 0; y < px; ++y) {
        const int my = y * modules / px;
        uchar *line = img.scanLine(y);
        if (my == previous) {
            std::memcpy(line, img.constScanLine(y - 1), size_t(px));
            continue;
        }
        previous = my;
        // The library stores one byte per module, row after row. Its lowest bit says dark or
        // light; the other bits carry symbol details and are masked off.
        const unsigned char *row = code->data + qsizetype(my) * modules;
        for (int x = 0; x < px; ++x)
            line[x] = (row[moduleOfColumn[size_t(x)]] & 1) ? 0 : 255;
    }
    // The symbol belongs to the caller of the library and must be released here, after its last
    // module has been read.
    QRcode_free(code);
    return img;
}

// Kept apart from the row packages so that the feed, cut and beep come once per ticket, however
// many packages it has.
QByteArray PrinterUtils::_endEscPos(const Generator &generator)
{
    return generator.emptyLines(1) + generator.cut(PosCutMode::partial) + generator.xyBeep();
}

// Lays out one package row by row. Rows of two to five cells become columns; a single cell goes
// through a chain of cases where the first match wins, so a divide line or a space takes
// precedence over a code. A code element whose value is empty falls to the last case and prints
// its name as text. An EscPosError passes through to generatorEscPosNow, and the bytes built so
// far are dropped.
QByteArray PrinterUtils::_commonGeneratorEscPos(const PrintRows &package, const Generator &generator,
                                                const QString &multiColumn, bool isBluetooth)
{
    const PaperSize paper = generator.paperSize();
    const int n = paper.charsPerLine();
    const bool is58 = paper == PaperSize::mm58();
    const QString separator(n, u'-');
    // Bluetooth printers get columns padded with spaces whatever the multi-column setting says.
    const bool positioned = !isBluetooth && multiColumn == PrinterCodes::code(MultiColumn::yes);
    QByteArray out;
    out.reserve(package.size() * 64);
    for (const auto &row : package) {
        // An empty row or one of more than five cells is left out without a log line, and the rest
        // of the ticket goes on.
        if (row.isEmpty() || row.size() > 5)
            continue;
        if (row.size() > 1) {
            const auto columns = PrinterPos::buildPosColumns(row);
            out += positioned ? generator.row(columns) : generator.rowWithSpaces(columns);
            if (row.first().divideLine && *row.first().divideLine == Flag::yes)
                out += generator.text(separator);
            continue;
        }
        const PrinterPos pos = PrinterPos::layoutOf(row.first());
        const PosStyles style = pos.styles();
        auto elementText = [&](const QString &name) { return generator.text(name, true, style); };
        if (pos.divideLine) {
            if (!pos.name.isEmpty())
                out += elementText(pos.name);
            out += generator.text(separator);
        } else if (pos.addSpace) {
            out += feedOneLine();
        } else if (pos.columnName == u"barCode" && pos.barCodeData && !pos.barCodeData->isEmpty()) {
            // Skips the whole element, its feeds and the name under the barcode included.
            if (!barcodeUsable(*pos.barCodeData))
                continue;
            out += feedOneLine();
            // The "{B" prefix selects code set B and is added after the escaping, or its own brace
            // would be doubled: the value "A{1" is sent as "{BA{{1".
            out += generator.barcode(Barcode::code128(QStringLiteral("{B") + code128DataText(*pos.barCodeData)), is58 ? 2 : 3);
            out += feedOneLine();
            out += elementText(pos.name);
        } else if (pos.columnName == u"electronicInvoiceUrl" && pos.electronicInvoiceUrl
                   && !pos.electronicInvoiceUrl->isEmpty()) {
            out += feedOneLine();
            // When no picture can be made, the feeds and the name below are still printed.
            if (const auto qr = generateImage(*pos.electronicInvoiceUrl, is58 ? 200 : 220))
                out += generator.image(*qr);
            out += feedOneLine();
            out += elementText(pos.name);
        } else if (pos.columnName == u"queueQrcodeUrl" && pos.queueQrcodeUrl && !pos.queueQrcodeUrl->isEmpty()) {
            // Unlike the invoice code, this one has no feed after it and its name is not printed.
            out += feedOneLine();
            if (const auto qr = generateImage(*pos.queueQrcodeUrl, is58 ? 200 : 220))
                out += generator.image(*qr);
        } else if (!pos.name.isEmpty()) {
            out += elementText(pos.name);
        }
    }
    return out;
}

std::expected<QList<QByteArray>, QString> PrinterUtils::generatorEscPosNow(const PrintContent &content,
                                                                           const QString &paperWidth,
                                                                           const QString &brandType,
                                                                           const QString &multiColumn, bool isBluetooth)
{
    try {
        const Generator generator(getEscposPaperSize(paperWidth));
        const bool sprt = brandType == PrinterCodes::code(BrandType::sprt);
        // Brand and width are handed on for the one pair packageList treats specially, sprt on 58
        // mm paper; other printers get the plain split into packages of 50.
        const auto packages = packageList(content.contentList, sprt ? std::optional<QString>(brandType) : std::nullopt,
                                          sprt && paperWidth == PrinterCodes::code(PaperWidth::w58) ? std::optional<QString>(paperWidth)
                                                                      : std::nullopt);
        QList<QByteArray> out;
        out.reserve(packages.size() + 1);
        for (const auto &package : packages)
            out.append(_commonGeneratorEscPos(package, generator, multiColumn, isBluetooth));
        // The end is a list of its own, so a job of 120 plain rows returns four lists: three
        // packages and the end.
        out.append(_endEscPos(generator));
        return out;
    } catch (const EscPosError &e) {
        LogWork::writeLog(QStringLiteral("ESC/POS 生成失败: ") + e.message() + QStringLiteral(", printId = ")
                              + content.printId.value_or(QString()),
                          LogErrorType::printerError);
        return std::unexpected(e.message());
    }
}

// The arguments are taken by value so that they live in the coroutine's frame and do not depend on
// the caller's variables.
QCoro::Task<std::expected<QList<QByteArray>, QString>>
PrinterUtils::generatorEscPos(PrintContent content, QString paperWidth, QString brandType, QString multiColumn,
                              bool isBluetooth)
{
    co_return generatorEscPosNow(content, paperWidth, brandType, multiColumn, isBluetooth);
}

TSPlPaperSize PrinterUtils::getTsplPaperSize(const QString &paperWidth)
{
    if (paperWidth == PrinterCodes::code(PaperWidth::w40_60))
        return TSPlPaperSize::mm40x60();
    if (paperWidth == PrinterCodes::code(PaperWidth::w50_40))
        return TSPlPaperSize::mm50x40();
    if (paperWidth == PrinterCodes::code(PaperWidth::w40_50))
        return TSPlPaperSize::mm40x50();
    if (paperWidth == PrinterCodes::code(PaperWidth::w50_30))
        return TSPlPaperSize::mm50x30();
    // Also the answer for an unknown width.
    return TSPlPaperSize::mm40x30();
}

QList<int> PrinterUtils::getTsplPaperSizeWH(const QString &paperWidth)
{
    const auto s = getTsplPaperSize(paperWidth);
    // Eight dots per millimetre: 40 by 30 becomes 320 by 240.
    return {s.width * 8, s.height * 8};
}

QString PrinterUtils::getTsplPaperSizeName(const QString &paperWidth)
{
    const auto s = getTsplPaperSize(paperWidth);
    return QStringLiteral("%1,%2").arg(s.width).arg(s.height);
}

// Follows the same row rules as the receipt path, but all rows go into one generator because a
// label is a single print. Elements that a receipt shows as QR pictures have no case here and
// print their name as text.
std::expected<QList<QByteArray>, QString> PrinterUtils::generatorTSPLCommandNow(const PrintContent &content,
                                                                        const PrinterDevice &device)
{
    try {
        const TSPlPaperSize size = getTsplPaperSize(device.paperWidth);
        TSPLGenerator generator(TSPLProfile(size, device.direction, device.offsetX, device.offsetY));
        // Bar height in relation to the label width: 80 up to a width of 40, 96 on the wider
        // labels.
        const int barcodeHeight = size.width <= 40 ? 80 : 96;
        for (const auto &row : content.contentList) {
            if (row.isEmpty() || row.size() > 5)
                continue;
            if (row.size() > 1) {
                generator.row(PrinterPos::buildPosColumns(row));
                if (row.first().divideLine.value_or(QString()) == Flag::yes)
                    generator.hr();
                continue;
            }
            const PrinterPos pos = PrinterPos::layoutOf(row.first());
            PosStyles style;
            style.align = pos.posAlign;
            style.height = pos.posTextSizeH;
            style.width = pos.posTextSizeW;
            if (pos.divideLine) {
                if (!pos.name.isEmpty())
                    generator.text(pos.name, style);
                generator.hr();
            } else if (pos.addSpace) {
                // This step goes to the TSPLUtils instance and not to the local generator, so the
                // layout also depends on state kept outside this function.
                TSPLUtils::instance().offSetCurDotsY(1);
            } else if (pos.columnName == u"barCode" && pos.barCodeData && !pos.barCodeData->isEmpty()) {
                // The value goes in without the brace doubling of the receipt path, which belongs
                // to the ESC/POS form of Code 128 data. The element's name is not printed.
                if (barcodeUsable(*pos.barCodeData))
                    generator.barcode(*pos.barCodeData, barcodeHeight);
            } else if (!pos.name.isEmpty()) {
                generator.text(pos.name, style);
            }
        }
        // Has to follow the last row and come before `bytes` is read, or the returned label would
        // lack its print command.
        generator.print();
        return QList<QByteArray>{generator.bytes};
    } catch (const EscPosError &e) {
        LogWork::writeLog(QStringLiteral("TSPL 生成失败: ") + e.message() + QStringLiteral(", printId = ")
                              + content.printId.value_or(QString()),
                          LogErrorType::printerError);
        return std::unexpected(e.message());
    }
}

QCoro::Task<std::expected<QList<QByteArray>, QString>> PrinterUtils::generatorTSPLCommand(PrintContent content,
                                                                                         PrinterDevice device)
{
    co_return generatorTSPLCommandNow(content, device);
}

PrinterHelp &PrinterHelp::instance()
{
    static PrinterHelp ins;
    return ins;
}

std::expected<InnerPrinterInfo, QString> PrinterHelp::getInnerPrinter() const
{
    if (!innerPrinter)
        return std::unexpected(QStringLiteral("the built-in printer is not known"));
    return *innerPrinter;
}

QCoro::Task<> PrinterHelp::initInnerPrinter()
{
    co_return;
}

// Answers false at once, whether or not innerPrinter is set.
QCoro::Task<bool> PrinterHelp::checkMTInnerPrint()
{
    co_return false;
}
