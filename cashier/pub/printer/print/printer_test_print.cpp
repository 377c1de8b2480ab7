/*
 * Prints one sample job on the printer a settings form describes, choosing the path by connection
 * kind, then by label or receipt, then mostly by text or picture. Text tests load a sample asset,
 * write the test's words into it, generate ESC/POS or TSPL bytes and send them straight to the
 * device; picture tests hand the sample to an installed task. The cloud test only sends a request.
 * Helpers throw on an unreadable sample or failed generation, and a caller, at the latest
 * testPrint, logs it. The installed tasks and built-in printer functions are process-wide and must
 * be set before a test that needs them.
 */
#include "pub/printer/print/printer_test_print.h"
#include "utils/json_guard.h"

#include "intl/messages.h"
#include "net/repository/print_api.h"
#include "pub/log/log_work.h"
#include "pub/log/unset_seam_log.h"
#include "pub/printer/blu/blu_printer_manager.h"
#include "pub/printer/blu/bluetooth_printer_port.h"
#include "pub/printer/network_printer.h"
#include "pub/printer/print_complete_notifier.h"
#include "pub/printer/printer_clock.h"
#include "pub/printer/printer_codes.h"
#include "pub/printer/printer_utils.h"
#include "pub/printer/usb/usb_interface.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"

#include <QFile>
#include <QPointer>

#include <map>
#include <stdexcept>

namespace test_print {

// The slot is a function-local static, built on first use, so a setter may run at any point of
// startup. It is returned by reference because setPictureTasks assigns through it; landi() and
// sunmi() work the same way.
PrinterTestPrint::PictureTasks &pictureTasks()
{
    static PrinterTestPrint::PictureTasks tasks;
    return tasks;
}

PrinterTestPrint::LandiPlugin &landi()
{
    static PrinterTestPrint::LandiPlugin plugin;
    return plugin;
}

PrinterTestPrint::SunmiPrint &sunmi()
{
    static PrinterTestPrint::SunmiPrint print;
    return print;
}

// Takes finished text, while toast() below takes a message key and looks its text up.
void log(const QString &text) { LogWork::writeLog(text, LogErrorType::printerError); }
void toast(const QString &key) { AppToast::showToastCenter(Messages::text(key)); }

// Reads a decimal id. Text that is empty, not a number or too large for 64 bits gives -1, the same
// value the numeric USB ids start with: "1208" becomes 1208, "0x1A" becomes -1.
qint64 parseId(const QString &text)
{
    bool ok = false;
    const qint64 v = text.toLongLong(&ok, 10);
    return ok ? v : -1;
}

// Joins the chunks without a separator, so the byte stream is the same as when they are written
// one after another.
QByteArray flatten(const QList<QByteArray> &lists) { return lists.join(); }

// A sample's printer bytes; a generator failure throws with its message, which the callers log.
QList<QByteArray> escPosBytes(const PrintContent &sample, const PrinterTestParameter &p, bool bluetooth = false)
{
    auto bytes = PrinterUtils::instance().generatorEscPosNow(sample, p.paperWidth, p.brandType, p.multiColumn, bluetooth);
    if (!bytes)
        throw std::runtime_error(bytes.error().toStdString());
    return std::move(*bytes);
}

// The label counterpart of escPosBytes. The generator takes the whole device here, because
// direction and offsets matter for a label as well as the paper width.
QList<QByteArray> tsplBytes(const PrintContent &sample, const PrinterTestParameter &p)
{
    auto bytes = PrinterUtils::instance().generatorTSPLCommandNow(sample, p.convert2PrinterDevice());
    if (!bytes)
        throw std::runtime_error(bytes.error().toStdString());
    return std::move(*bytes);
}


// A sample job of the program's assets, decoded like a pushed job.
PrintContent loadSample(const QString &path)
{
    // The path is a Qt resource path, so a failure to open means the asset was not built into the
    // program.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("sample print job missing: " + path.toStdString());
    QString jobText = QString::fromUtf8(f.readAll());
    const auto json = JsonGuard::parse(jobText);
    // The asset may hold the job as a JSON string that itself contains JSON. In that case the
    // outer quoting is removed first and the inner text is decoded; otherwise the file's text is
    // decoded as it stands.
    if (json.is_string())
        jobText = QString::fromStdString(json.get<std::string>());
    auto read = printContentFromJson(jobText);
    if (!read)
        throw std::runtime_error("sample print job unreadable: " + read.error().message.toStdString());
    return *read;
}

// Gives write access to the first or last element of a row, counted from 0. A missing or empty row
// throws instead of indexing out of range: with three rows, row 2 is found and row 3 throws. The
// reference points into c and holds only while its content list is left unchanged.
ContentList &element(PrintContent &c, int row, bool last)
{
    if (c.contentList.size() <= row || c.contentList[row].isEmpty())
        throw std::runtime_error("sample print job too short");
    return last ? c.contentList[row].last() : c.contentList[row].first();
}

QString paperWidthOr(const PrinterTestParameter &p) { return p.paperWidth; }

// Picks the installed task by kind and gives it its own copy of the sample, so the caller can go
// on using the flow id. Without a task the gap is reported under the setter's name and the result
// is false.
bool handToPicture(bool label, const PrinterTestParameter &p, const PrintContent &sample)
{
    const auto &tasks = pictureTasks();
    const auto &task = label ? tasks.label : tasks.receipt;
    if (!task) {
        UnsetSeamLog::once(QStringLiteral("PrinterTestPrint::setPictureTasks"));
        return false;
    }
    return task(p.convert2PrinterDevice(), sample);
}

// A picture test: the sample goes to the picture pipeline and the test waits for its end.
QCoro::Task<bool> printPicture(bool label, PrinterTestParameter p, PrintContent sample)
{
    // The wait looks for the flow id of this same sample, so both calls must get the same content.
    // The result is that of the wait, not of the hand-over.
    handToPicture(label, p, sample);
    co_return co_await PrinterTestPrint::_waitForPicPrintComplete(sample);
}

} // namespace test_print

using test_print::element;
using test_print::flatten;
using test_print::log;
using test_print::toast;

// ---------------------------------------------------------------- PrinterTestParameter

PrinterDevice PrinterTestParameter::convert2PrinterDevice() const
{
    PrinterDevice d;
    d.vendorId = test_print::parseId(vendorId);
    d.productId = test_print::parseId(productId);
    d.windowsPrintName = windowsPrintName;
    // Every device type other than label counts as a receipt printer.
    d.printType = deviceType == DeviceType::label ? QStringLiteral("1") : QStringLiteral("0");
    // A connection kind without an entry makes at() throw std::out_of_range, so a new enum value
    // needs a line here as well as a case in testPrint.
    static const std::map<PrinterConnectType, QString> codes = {{PrinterConnectType::cloud, QStringLiteral("0")},
                                                                {PrinterConnectType::net, QStringLiteral("1")},
                                                                {PrinterConnectType::usb, QStringLiteral("2")},
                                                                {PrinterConnectType::builtIn, QStringLiteral("3")},
                                                                {PrinterConnectType::blue, QStringLiteral("4")}};
    d.connectType = codes.at(connectType);
    d.deviceIp = deviceIp;
    d.deviceId.clear();
    d.deviceSn = deviceSn;
    d.isZDInnerPrinter = false;
    d.direction = direction;
    d.offsetX = offsetX;
    d.offsetY = offsetY;
    d.brandType = brandType;
    d.paperWidth = paperWidth;
    d.multiColumn = multiColumn;
    d.contentType = contentType;
    return d;
}

PaperSize PrinterTestParameter::getEscposPaperSize() const { return PrinterUtils::getEscposPaperSize(paperWidth); }

TSPlPaperSize PrinterTestParameter::getTslPaperSize() const { return PrinterUtils::getTsplPaperSize(paperWidth); }

// ---------------------------------------------------------------- samples and words

PrintContent PrinterTestPrint::receiptSample(const QString &connectionWord, const QString &contentWord, const QString &paperName)
{
    PrintContent c = test_print::loadSample(QStringLiteral(":/Cashier/assets/test/print.json"));
    element(c, 2, false).elementValue = connectionWord;
    element(c, 3, false).elementValue = contentWord;
    element(c, 4, false).elementValue = paperName;
    return c;
}

// Works like receiptSample on a different layout: the words go into the last element of rows 0, 1
// and 2, and into elementName rather than elementValue.
PrintContent PrinterTestPrint::labelSample(const QString &connectionWord, const QString &sizeName, const QString &contentWord)
{
    PrintContent c = test_print::loadSample(QStringLiteral(":/Cashier/assets/test/biao_qian.json"));
    element(c, 0, true).elementName = connectionWord;
    element(c, 1, true).elementName = sizeName;
    element(c, 2, true).elementName = contentWord;
    return c;
}

// Names the size that the width code resolves to, so the printed word agrees with the paper size
// used for the connection. Whatever is neither 58 nor 72 mm is called 80mm.
QString PrinterTestPrint::receiptPaperName(const QString &paperWidth)
{
    const PaperSize size = PrinterUtils::getEscposPaperSize(paperWidth);
    if (size == PaperSize::mm58())
        return QStringLiteral("58mm");
    if (size == PaperSize::mm72())
        return QStringLiteral("72mm");
    return QStringLiteral("80mm");
}

QString PrinterTestPrint::bluetoothPaperName(const QString &paperWidth)
{
    // The position in the list is the width code, so entries must not be reordered. Receipt and
    // label sizes share the one numbering.
    static const QStringList names = {QStringLiteral("58mm"),    QStringLiteral("76mm"),    QStringLiteral("80mm"),
                                      QStringLiteral("40*30mm"), QStringLiteral("40*60mm"), QStringLiteral("50*40mm"),
                                      QStringLiteral("40*50mm"), QStringLiteral("50*30mm")};
    bool ok = false;
    const int code = paperWidth.toInt(&ok);
    // Accepts exactly one digit from 0 to 7. "3" gives 40*30mm; "8" is past the end, and "03" has
    // two characters, so both fall back to 58mm. The length test also keeps out forms such as "+3"
    // that toInt would accept.
    return ok && paperWidth.size() == 1 && code >= 0 && code < names.size() ? names.at(code) : names.first();
}

QString PrinterTestPrint::landiStatusTip(int status)
{
    // Keys are the status in decimal text. Different codes may share a message, as 4017 and 177 do
    // for an open paper tray.
    static const std::map<QString, QString> table = {
        {QStringLiteral("4080"), QStringLiteral("print_landi_paper_shortage_tips")},
        {QStringLiteral("4083"), QStringLiteral("print_landi_high_temperature_tips")},
        {QStringLiteral("4067"), QStringLiteral("print_landi_low_temperature_protection_tips")},
        {QStringLiteral("4065"), QStringLiteral("print_landi_low_voltage_protection_tips")},
        {QStringLiteral("4016"), QStringLiteral("print_landi_cutter_error_tips")},
        {QStringLiteral("4017"), QStringLiteral("print_landi_paper_tray_open_tips")},
        {QStringLiteral("4018"), QStringLiteral("print_landi_need_to_clean_paper_tray_or_cutter_tips")},
        {QStringLiteral("4019"), QStringLiteral("print_landi_cutter_fault_tips")},
        {QStringLiteral("4020"), QStringLiteral("print_landi_various_processing_timeouts_tips")},
        {QStringLiteral("65535"), QStringLiteral("print_landi_esc_callback_print_failed_tips")},
        {QStringLiteral("65534"), QStringLiteral("print_landi_esc_callback_service_not_bound_please_reprint_tips")},
        {QStringLiteral("176"), QStringLiteral("print_landi_cutter_jammed_tips")},
        {QStringLiteral("177"), QStringLiteral("print_landi_paper_tray_open_tips")},
        {QStringLiteral("178"), QStringLiteral("print_landi_paperT_tray_jammed_need_to_clean_tips")},
        {QStringLiteral("179"), QStringLiteral("print_landi_cutter_fault_tips")},
        {QStringLiteral("182"), QStringLiteral("print_landi_low_level_communication_timeout_tips")},
        {QStringLiteral("184"), QStringLiteral("print_landi_printer_module_not_detected_tips")},
        {QStringLiteral("224"), QStringLiteral("print_landi_print_head_lifted_tips")},
        {QStringLiteral("225"), QStringLiteral("print_landi_low_voltage_protection_tips")},
        {QStringLiteral("226"), QStringLiteral("print_landi_cutter_not_in_original_position_tips")},
        {QStringLiteral("227"), QStringLiteral("print_landi_low_temperature_protection_or_AD_error_tips")},
        {QStringLiteral("229"), QStringLiteral("print_landi_handset_status_normal_but_communication_failed_tips")},
        {QStringLiteral("230"), QStringLiteral("print_landi_printer_power_is_on_tips")},
        {QStringLiteral("238"), QStringLiteral("print_landi_paper_jammed_tips")},
        {QStringLiteral("240"), QStringLiteral("print_landi_out_of_paper_cannot_print_tips")},
        {QStringLiteral("242"), QStringLiteral("print_landi_hardware_error_tips")},
        {QStringLiteral("243"), QStringLiteral("print_landi_print_head_overheating_tips")},
        {QStringLiteral("244"), QStringLiteral("print_landi_paper_almost_depleted_allow_printing_tips")},
        {QStringLiteral("245"), QStringLiteral("print_landi_position_out_of_range_in_buffer_mode_tips")},
        {QStringLiteral("246"), QStringLiteral("print_landi_black_mark_not_found_tips")},
        {QStringLiteral("247"), QStringLiteral("print_landi_printer_is_busy_tips")},
        {QStringLiteral("248"), QStringLiteral("print_landi_black_mark_detector_detected_black_signal_tips")},
        {QStringLiteral("251"), QStringLiteral("print_landi_printer_core_fault_too_fast_or_too_slow_tips")},
        {QStringLiteral("252"), QStringLiteral("print_landi_automatic_alignment_failed_paper_returned_to_original_position_tips")},
    };
    // The text form serves both as the lookup key and as the argument of the fallback message: 240
    // finds the out-of-paper tip, while 5 has no entry and gives the unknown-error tip with "5"
    // filled in.
    const QString code = QString::number(status);
    const auto it = table.find(code);
    if (it != table.end())
        return Messages::text(it->second);
    return Messages::text(QStringLiteral("print_landi_unknown_error_type_tips"), {code});
}

// Replaces both tasks at once, so a struct with only one of them filled leaves the other kind
// without a task.
void PrinterTestPrint::setPictureTasks(PictureTasks tasks) { test_print::pictureTasks() = std::move(tasks); }
void PrinterTestPrint::setLandiPlugin(LandiPlugin plugin) { test_print::landi() = std::move(plugin); }
void PrinterTestPrint::setSunmiPrinter(SunmiPrint print) { test_print::sunmi() = std::move(print); }

// ---------------------------------------------------------------- entry

QCoro::Task<> PrinterTestPrint::testPrint(PrinterTestParameter parameter)
{
    DialogHandle loading;
    DialogUtils::showLoadingDialog(Messages::text(QStringLiteral("testPrinting")), true, &loading);
    // The tests are awaited inside the try, so an exception thrown after a suspension also arrives
    // here. Without the catch it would skip closing the loading dialog.
    try {
        switch (parameter.connectType) {
        case PrinterConnectType::net:
            co_await testNetPrinter(parameter);
            break;
        case PrinterConnectType::usb:
            co_await testUsbPrinter(parameter);
            break;
        case PrinterConnectType::cloud:
            co_await testCloudPrinter(parameter);
            break;
        case PrinterConnectType::builtIn:
            co_await testInnerPrinter(parameter);
            break;
        case PrinterConnectType::blue:
            co_await testBluPrinter(parameter);
            break;
        }
    } catch (const std::exception &e) {
        log(QStringLiteral("测试打印异常:") + QString::fromUtf8(e.what()));
    }
    if (loading.isValid())
        loading.close();
}

QCoro::Task<bool> PrinterTestPrint::_waitForPicPrintComplete(PrintContent content)
{
    // Receiver of the signal connection below. Qt drops the connection when this object is
    // destroyed at the end of the coroutine, so no handler outlives the wait.
    QObject context;
    // Shared with the lambdas through first, so it can outlive this frame; it is cleared below
    // while context still exists.
    auto anchor = std::make_shared<ClockAnchor>(&context);
    auto first = std::make_shared<FirstOf<bool>>(anchor);
    const QString flowId = content.flowId.value_or(QString());
    QObject::connect(&PrintCompleteNotifier::instance(), &PrintCompleteNotifier::printCompleteStream, &context,
                     [first, flowId](const QString &id) {
                         // The notifier is shared by all jobs, so an id that belongs to another
                         // one must not end this wait.
                         if (id == flowId)
                             first->complete(true);
                     });
    // Gives up after pictureWaitMs (10000 ms). A picture that ends later may still be printed, but
    // the test has already returned false.
    AppClock::singleShot(pictureWaitMs, &context, [first] { first->complete(false); });
    const bool done = co_await *first;
    anchor->clear();
    co_return done;
}

namespace test_print {

// One test job to a network printer: connect (the toast names a failure), reset the printer for a
// receipt, write, disconnect.
QCoro::Task<bool> sendToNetPrinter(PrinterTestParameter p, QByteArray data, bool reset, QString failToast)
{
    // The printer gets a shared anchor on this local object. Both ways out clear the anchor before
    // the frame, and with it context, goes away.
    QObject context;
    auto anchor = std::make_shared<ClockAnchor>(&context);
    NetworkPrinter printer(p.getEscposPaperSize(), anchor, 0);
    const QString ip = p.deviceIp;
    // The connection is made before anything is sent. On failure the caller's toast key is shown,
    // since receipts and labels word it differently, and nothing is written.
    const PosPrintResult connected = co_await printer.connect(ip);
    if (!connected.ok()) {
        toast(failToast);
        anchor->clear();
        co_return false;
    }
    // Receipt tests ask for the reset so that settings left by an earlier job do not affect the
    // sample. Label tests pass false, because the reset belongs to the receipt commands and not to
    // TSPL.
    if (reset)
        co_await printer.initPrinter();
    co_await printer.rawBytes(data);
    co_await printer.disconnect();
    anchor->clear();
    co_return true;
}

} // namespace test_print

// ---------------------------------------------------------------- network

QCoro::Task<bool> PrinterTestPrint::testNetPrinter(PrinterTestParameter p)
{
    // Checked before the split by kind, because text tests of both kinds connect to this address.
    if (p.deviceIp.isEmpty()) {
        toast(QStringLiteral("ipAddressCannotBeEmpty"));
        co_return false;
    }
    if (p.isLabel())
        co_return co_await testTsplNetPrinter(p);
    co_return co_await testEscNetPrinter(p);
}

// The words written into the sample say network port, then picture print or text print, so the
// paper shows which path produced it.
QCoro::Task<bool> PrinterTestPrint::testEscNetPrinter(PrinterTestParameter p)
{
    const QString paper = receiptPaperName(p.paperWidth);
    if (p.isPicture()) {
        const PrintContent sample = receiptSample(QStringLiteral("网口"), QStringLiteral("图片打印"), paper);
        co_return co_await test_print::printPicture(false, p, sample);
    }
    const PrintContent sample = receiptSample(QStringLiteral("网口"), QStringLiteral("文字打印"), paper);
    // Generated before connecting, so a generator failure throws without a connection having been
    // opened.
    const QList<QByteArray> bytes = test_print::escPosBytes(sample, p);
    co_return co_await test_print::sendToNetPrinter(p, flatten(bytes), true,
                                                    QStringLiteral("ethernetPrinterConnectionTimeoutToast"));
}

// Differs from the receipt test in the sample, the TSPL generator, the missing reset and the toast
// for a failed connection.
QCoro::Task<bool> PrinterTestPrint::testTsplNetPrinter(PrinterTestParameter p)
{
    const QString size = PrinterUtils::getTsplPaperSizeName(p.paperWidth);
    if (p.isPicture()) {
        const PrintContent sample = labelSample(QStringLiteral("网口"), size, QStringLiteral("图片"));
        co_return co_await test_print::printPicture(true, p, sample);
    }
    const PrintContent sample = labelSample(QStringLiteral("网口"), size, QStringLiteral("文字"));
    const QList<QByteArray> bytes = test_print::tsplBytes(sample, p);
    co_return co_await test_print::sendToNetPrinter(p, flatten(bytes), false,
                                                    QStringLiteral("ethernetLabelPrinterConnectionTimeout"));
}

// ---------------------------------------------------------------- USB

QCoro::Task<bool> PrinterTestPrint::testUsbPrinter(PrinterTestParameter p)
{
    const std::optional<QString> name = p.windowsPrintName;
    // The check comes first for receipts, labels and pictures alike. It leaves its reason in
    // errorMsg, which is shown as it is and not looked up as a message key.
    if (!PrinterUtils::instance().verifyWindowsPrinterInfo(name)) {
        AppToast::showToastCenter(PrinterUtils::instance().errorMsg);
        co_return false;
    }
    if (p.isLabel())
        co_return co_await testTsplUsbPrinter(p);
    co_return co_await testEscUsbPrinter(p);
}

// Picture tests return before a printer object exists here; only the text path opens the USB
// printer itself.
QCoro::Task<bool> PrinterTestPrint::testEscUsbPrinter(PrinterTestParameter p)
{
    const QString paper = receiptPaperName(p.paperWidth);
    if (p.isPicture()) {
        const PrintContent sample = receiptSample(QStringLiteral("USB"), QStringLiteral("图片打印"), paper);
        co_return co_await test_print::printPicture(false, p, sample);
    }
    const PrintContent sample = receiptSample(QStringLiteral("USB"), QStringLiteral("文字打印"), paper);
    const QList<QByteArray> bytes = test_print::escPosBytes(sample, p);
    EscPosUsbPrinter printer(p.getEscposPaperSize());
    const QString name = p.windowsPrintName;
    const QString sn = p.deviceSn;
    // Connects with the numeric ids of the form, together with the Windows printer name and the
    // serial number.
    const PosPrintResult connected = co_await printer.connect(p.usbVendorId, p.usbProductId, name, sn);
    if (!connected.ok()) {
        toast(QStringLiteral("usbPrinterConnectionFailedToast"));
        co_return false;
    }
    // The chunks are written in order, each awaited before the next, so the commands cannot
    // overtake one another.
    for (const QByteArray &b : bytes)
        co_await printer.writeBytes(b);
    co_return true;
}

QCoro::Task<bool> PrinterTestPrint::testTsplUsbPrinter(PrinterTestParameter p)
{
    const QString size = PrinterUtils::getTsplPaperSizeName(p.paperWidth);
    const bool picture = p.isPicture();
    const PrintContent sample
        = labelSample(QStringLiteral("USB"), size, picture ? QStringLiteral("图片") : QStringLiteral("文字"));
    // Direction and offsets go into the profile here and also reach the TSPL generator through
    // convert2PrinterDevice, so both work from the same form values.
    TsplUsbPrinters printer(TSPLProfile(p.getTslPaperSize(), p.direction, p.offsetX, p.offsetY));
    const QString name = p.windowsPrintName;
    const QString sn = p.deviceSn;
    const PosPrintResult connected = co_await printer.connect(p.usbVendorId, p.usbProductId, name, sn);
    if (picture)
        co_return co_await test_print::printPicture(true, p, sample);
    if (!connected.ok()) {
        toast(QStringLiteral("usbLabelPrinterConnectionFailed"));
        co_return false;
    }
    const QList<QByteArray> bytes = test_print::tsplBytes(sample, p);
    // A label goes out as one block, whereas the receipt test writes chunk by chunk.
    const QByteArray data = flatten(bytes);
    co_await printer.writeBytes(data);
    co_return true;
}

// ---------------------------------------------------------------- cloud

QCoro::Task<bool> PrinterTestPrint::testCloudPrinter(PrinterTestParameter p)
{
    // The same codes as in convert2PrinterDevice: "1" for a label printer, "0" for any other.
    const QString printType = p.isLabel() ? QStringLiteral("1") : QStringLiteral("0");
    const bool ok = co_await PrintApi::instance().printTestTicket(p.deviceName, QStringLiteral("0"), printType,
                                                                  p.brandType, p.deviceModel, p.paperWidth,
                                                                  p.deviceKey, p.deviceSn);
    if (ok)
        toast(QStringLiteral("form_requestSuccess"));
    co_return ok;
}

// ---------------------------------------------------------------- built-in

namespace test_print {

// Shared by two built-in brands. A picture test goes to the receipt picture task before mt is
// looked at, so the brand matters only for text.
QCoro::Task<bool> sunmiOrMt(PrinterTestParameter p, PrintContent textSample, PrintContent pictureSample, bool mt)
{
    if (p.isPicture())
        co_return co_await printPicture(false, p, pictureSample);
    if (mt) {
        // The MT terminal's printer is never found on this platform.
        co_return co_await PrinterHelp::instance().checkMTInnerPrint();
    }
    try {
        const QList<QByteArray> bytes = test_print::escPosBytes(textSample, p);
        // An empty std::function would throw std::bad_function_call when called; testing it first
        // puts a readable reason into the log. The catch below turns this and a generator failure
        // into false.
        if (!sunmi())
            throw std::runtime_error("no built-in printer interface of Sunmi terminals on this platform");
        co_return sunmi()(flatten(bytes));
    } catch (const std::exception &e) {
        log(QStringLiteral("testSunmiPrinter ") + QString::fromUtf8(e.what()));
        co_return false;
    }
}

// Runs in a fixed order: initialise, bind the service, ask for the status, then print. Each step
// that fails writes its own log entry and ends the test, so the log shows how far it got.
QCoro::Task<bool> landiTest(PrinterTestParameter p, PrintContent textSample, PrintContent pictureSample)
{
    co_await PrinterHelp::instance().initInnerPrinter();
    const auto &plugin = landi();
    // An uninstalled function gives no value, which is treated like a bind that answered false.
    const std::optional<bool> bound = plugin.bindEscPrintService ? plugin.bindEscPrintService() : std::nullopt;
    if (!bound || !*bound) {
        log(QStringLiteral("CaldorPrintPlugin.bindEscPrintService error"));
        co_return false;
    }
    try {
        // 0 means ready, and it is also assumed when no status function is installed. Any other
        // value stops the test: 240, for example, shows the out-of-paper tip, logs the number and
        // prints nothing.
        const int status = plugin.getPrinterStatus ? plugin.getPrinterStatus() : 0;
        if (status != 0) {
            AppToast::showToastCenter(PrinterTestPrint::landiStatusTip(status));
            log(QStringLiteral("CaldorPrintPlugin.getPrinterStatus error: ") + QString::number(status));
            co_return false;
        }
    } catch (const std::exception &e) {
        log(QStringLiteral("testLandiPrinter 获取打印机状态 ") + QString::fromUtf8(e.what()));
        co_return false;
    }
    if (p.isPicture()) {
        // Unlike printPicture this does not wait for the job to end, so true does not say that the
        // picture was printed.
        handToPicture(false, p, pictureSample);
        co_return true;
    }
    try {
        const QList<QByteArray> bytes = test_print::escPosBytes(textSample, p);
        // Three outcomes are kept apart: true is success, false is a refusal and no value means no
        // answer or no installed function. The last two both fail the test but are logged as
        // "false" and "null".
        const std::optional<bool> printed
            = plugin.printWithCallback ? plugin.printWithCallback(flatten(bytes)) : std::optional<bool>();
        if (printed && *printed)
            co_return true;
        log(QStringLiteral("CaldorPrintPlugin.print error: ")
            + (printed ? QStringLiteral("false") : QStringLiteral("null")));
        co_return false;
    } catch (const std::exception &e) {
        log(QStringLiteral("testLandiPrinter 打印指令 ") + QString::fromUtf8(e.what()));
        co_return false;
    }
}

} // namespace test_print

// Chooses the test by brand code. The awaits stay inside the try so that exceptions of the chosen
// test are caught here and end as a log entry and false.
QCoro::Task<bool> PrinterTestPrint::testInnerPrinter(PrinterTestParameter p)
{
    try {
        co_await PrinterHelp::instance().initInnerPrinter();
        const QString paper = receiptPaperName(p.paperWidth);
        // Both samples are built before the brand is looked at, so an unreadable asset fails the
        // test for every brand.
        const PrintContent textSample = receiptSample(QStringLiteral("内置"), QStringLiteral("文字打印"), paper);
        const PrintContent pictureSample = receiptSample(QStringLiteral("内置"), QStringLiteral("图片打印"), paper);
        if (p.brandType == PrinterCodes::code(BrandType::sm))
            co_return co_await test_print::sunmiOrMt(p, textSample, pictureSample, false);
        if (p.brandType == PrinterCodes::code(BrandType::zd)) {
            // The ZD terminal's printer is a USB printer.
            PrinterTestParameter usb = p;
            // The serial number is cleared on a copy; the USB test then identifies the printer by
            // the remaining fields.
            usb.deviceSn.clear();
            co_return co_await testUsbPrinter(usb);
        }
        if (p.brandType == PrinterCodes::code(BrandType::mt))
            co_return co_await test_print::sunmiOrMt(p, textSample, pictureSample, true);
        if (p.brandType == QLatin1String("b"))
            co_return co_await test_print::landiTest(p, textSample, pictureSample);
        // Reached when no branch above matched the brand.
        toast(QStringLiteral("print_tips_buildin"));
        co_return false;
    } catch (const std::exception &e) {
        log(QStringLiteral("testInnerPrinter ") + QString::fromUtf8(e.what()));
        co_return false;
    }
}

// ---------------------------------------------------------------- Bluetooth

QCoro::Task<bool> PrinterTestPrint::testBluPrinter(PrinterTestParameter p)
{
    const QString mac = p.deviceSn;
    if (mac.isEmpty()) {
        toast(QStringLiteral("printer_macAddressEmpty"));
        co_return false;
    }
    BluetoothPrinterPort &port = BluetoothPrinterPort::instance();
    // Permission is requested only when it is not held yet, and the test goes on if that request
    // is granted.
    if (!BluetoothPermissions::hasBluetoothPermissions() && !BluetoothPermissions::requestBluetoothPermissions()) {
        toast(QStringLiteral("printer_bluetoothPermissionDenied"));
        co_return false;
    }
    if (!co_await port.isOn()) {
        toast(QStringLiteral("printer_bluetoothNotEnabled"));
        co_return false;
    }
    const bool label = p.isLabel();
    try {
        log(QStringLiteral("蓝牙测试打印: ") + (label ? QStringLiteral("TSPL标签") : QStringLiteral("ESC/POS小票"))
            + QStringLiteral(", paperWidth:") + p.paperWidth + QStringLiteral(", MAC:") + mac);
        // The port is a single shared instance, so a connection left from earlier use is dropped
        // before this printer is connected.
        co_await port.disconnect();
        if (!co_await port.connect(mac)) {
            log(QStringLiteral("蓝牙测试打印连接失败, MAC:") + mac);
            toast(QStringLiteral("printer_bluetoothConnectFailed"));
            co_await port.disconnect();
            co_return false;
        }
        log(QStringLiteral("蓝牙测试打印连接成功, MAC:") + mac);
        // Generation happens while connected; if it throws, the code after the catch disconnects.
        // The receipt branch names its paper through bluetoothPaperName and passes true to select
        // the generator's Bluetooth mode.
        const QList<QByteArray> bytes = label
            ? test_print::tsplBytes(labelSample(QStringLiteral("蓝牙"), PrinterUtils::getTsplPaperSizeName(p.paperWidth),
                                                QStringLiteral("文字")),
                                    p)
            : test_print::escPosBytes(
                  receiptSample(QStringLiteral("蓝牙"), QStringLiteral("文字打印"), bluetoothPaperName(p.paperWidth)), p,
                  true);
        const QByteArray data = flatten(bytes);
        log(QStringLiteral("蓝牙测试打印指令生成完成(") + (label ? QStringLiteral("TSPL") : QStringLiteral("ESC/POS"))
            + QStringLiteral("), 字节数:") + QString::number(data.size()));
        const bool written = co_await port.write(data);
        log(QStringLiteral("蓝牙测试打印发送") + (written ? QStringLiteral("成功") : QStringLiteral("失败")));
        // Disconnects whether or not the write succeeded, so the shared port is free for the next
        // user.
        co_await port.disconnect();
        co_return written;
    } catch (const std::exception &e) {
        log(QStringLiteral("蓝牙打印机测试打印异常:") + QString::fromUtf8(e.what()));
    }
    // Only an exception leads here, since the other ways through the try return. The clean-up
    // stands after the handler because C++ does not allow co_await inside a catch block.
    toast(QStringLiteral("printer_printerFail"));
    co_await port.disconnect();
    co_return false;
}

// The picture entry counts as set when either task is installed. The Landi entry looks at the bind
// function alone, since landiTest cannot get past its first check without it.
SeamEntries PrinterTestPrint::seamEntries()
{
    return {{QStringLiteral("PrinterTestPrint.pictureTasks"), bool(test_print::pictureTasks().receipt) || bool(test_print::pictureTasks().label)},
            {QStringLiteral("PrinterTestPrint.landiPlugin"), bool(test_print::landi().bindEscPrintService)},
            {QStringLiteral("PrinterTestPrint.sunmiPrinter"), bool(test_print::sunmi())}};
}
