/*
 * Takes the terminal's own printer through naming, paper width, test print and registration. The
 * width counts as missing until the user picks one, and both the next step and the test print wait
 * for that. Finishing and the add request each look up the terminal's printer and stop without it;
 * its name becomes the model and goes into the generated serial number.
 */
#include "module/config_manager/add_built_in_printer_logic.h"

#include "intl/messages.h"
#include "net/repository/print_api.h"
#include "pub/printer/printer_utils.h"
#include "utils/app_toast.h"

AddBuiltInPrinterLogic::AddBuiltInPrinterLogic(QObject *parent) : PrinterPageLogic(parent)
{
    // The holder of the terminal's printer exists from the controller on.
    (void)PrinterHelp::instance();
}

// Empty until a width is picked, so the base class's current width does not look like the user's
// choice.
QString AddBuiltInPrinterLogic::paperName() const { return _widthChosen ? PrinterPageLogic::paperName() : QString(); }

void AddBuiltInPrinterLogic::setPaperWidth(const QString &name)
{
    const QStringList offered = paperNames();
    // A name that is not on offer changes nothing and does not count as a choice.
    if (!offered.contains(name))
        return;
    // Set before the base call, so that a view reading paperName during that call already gets the
    // name.
    _widthChosen = true;
    PrinterPageLogic::setPaperWidth(name);
}

void AddBuiltInPrinterLogic::nextFromBaseSet()
{
    // The name is checked before the width, so with both missing only the name message appears.
    if (_form.nameText.isEmpty()) {
        AppToast::showToastCenter(Messages::text("print_enterThePrinterNameToast"));
        return;
    }
    if (!_widthChosen) {
        AppToast::showToast(Messages::text("print_please_select_printer_paperWidth_toast"));
        return;
    }
    setName(_form.nameText);
    nextPage();
}

bool AddBuiltInPrinterLogic::canTestPrint()
{
    if (_widthChosen)
        return true;
    AppToast::showToast(Messages::text("print_please_select_printer_paperWidth_toast"));
    return false;
}

bool AddBuiltInPrinterLogic::canFinish()
{
    // The terminal's printer must be known to register it; this platform never knows one.
    if (PrinterHelp::instance().getInnerPrinter())
        return true;
    AppToast::showToast(Messages::text("print_builtInPrinterNotFoundToast"));
    return false;
}

PrinterTestParameter AddBuiltInPrinterLogic::testParameter() const
{
    PrinterTestParameter p = _form.testParameter(PrinterConnectType::builtIn);
    // The values from here on replace those of the form, so the test print does not follow a
    // device type, brand, direction or offset set there.
    p.deviceType = DeviceType::thermal;
    p.brandType = testBrandCode;
    p.direction = PrinterCodes::code(PaperDirection::direction180);
    p.offsetX = 0;
    p.offsetY = 0;
    return p;
}

QCoro::Task<bool> AddBuiltInPrinterLogic::addRequest()
{
    const auto inner = PrinterHelp::instance().getInnerPrinter();
    // canFinish has looked already, but the printer is fetched again here and its name is read
    // below, so an empty result must end the request.
    if (!inner)
        co_return false;
    PrintApi::AddPrinterOptions options;
    // Only these two options are set; the others keep the defaults of the options type.
    options.isMultiColumn = PrinterCodes::code(_form.multiColumn);
    options.contentType = PrinterCodes::code(_form.contentType);
    const QString connect = PrinterCodes::code(PrinterConnectType::builtIn);
    const QString printType = PrinterCodes::code(DeviceType::thermal);
    const QString brand = testBrandCode;
    const QString width = PrinterCodes::code(_form.receiptPaperWidth);
    const QString model = inner->name;
    // Made from the entered name and the terminal printer's name, as the user enters no serial
    // number in this dialog.
    const QString sn = PrinterUtils::generatorSN(_form.printerName, inner->name);
    const QStringList stalls = _form.receiptStallIds;
    co_return co_await PrintApi::instance().addPrinter(_form.printerName, connect, printType, brand, model,
                                                        width, sn, stalls, options);
}

#include "moc_add_built_in_printer_logic.cpp"
