/*
 * Connects the printer dialogs' views to the code behind them: it lists the kinds of printer that
 * can be added and opens the page for one, pages a chip row, holds the rows of the stall choice,
 * and exposes the shared printer form. The form state keeps no values of its own; it reads and
 * writes the app-wide holder, whose change signal it passes on. The paging and stall states do own
 * their data and leave the calculations to the rules classes.
 */
#include "module/config_manager/printer_form_views.h"

#include "intl/messages.h"
#include "pub/entity/codes/printer_device_status.h"
#include "module/config_manager/config_manager_dialogs.h"
#include "module/config_manager/printer_form_notifiers.h"
#include "pub/printer/printer_codes.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/dialogs_qml.h"

#include <QVariantMap>

namespace {

// The kind is taken by value because a coroutine keeps its parameters across co_await; a reference
// could outlive the caller's string. A code that matches none of the branches opens nothing.
QCoro::Task<> openPage(QString kind)
{
    // In add mode: no printer record.
    ConfigManagerDialogs::PrinterPageInputs adding;
    if (kind == PrinterCodes::code(PrinterConnectType::net))
        co_await DialogUtils::open(ConfigManagerDialogs::networkPrinter, std::move(adding));
    else if (kind == PrinterCodes::code(PrinterConnectType::usb))
        co_await DialogUtils::open(ConfigManagerDialogs::usbPrinter, std::move(adding));
    else if (kind == PrinterCodes::code(PrinterConnectType::cloud))
        co_await DialogUtils::open(ConfigManagerDialogs::cloudPrinter, std::move(adding));
    else if (kind == PrinterCodes::code(PrinterConnectType::blue))
        co_await DialogUtils::open(ConfigManagerDialogs::bluetoothPrinter, std::move(adding));
    else if (kind == PrinterCodes::code(PrinterConnectType::builtIn)) {
        NoDialogInputs none;
        co_await DialogUtils::open(ConfigManagerDialogs::builtInPrinter, std::move(none));
    }
}

// Title and descriptions are message keys, looked up when the item is built. A null des2 becomes
// an empty string, so the key is present in every item.
QVariantMap item(const char *image, const char *title, const char *des1, const char *des2, PrinterConnectType kind)
{
    return {{QStringLiteral("image"), QString::fromLatin1(image)},
            {QStringLiteral("title"), Messages::text(title)},
            {QStringLiteral("des1"), Messages::text(des1)},
            {QStringLiteral("des2"), des2 ? Messages::text(des2) : QString()},
            {QStringLiteral("kind"), PrinterCodes::code(kind)}};
}

} // namespace

// The kind in each item is the same code that openPage() compares with, so a view can hand it back
// unchanged. The built-in printer is not offered here, although openPage() handles its code.
QVariantList AddPrinterSelectTypeState::items()
{
    return {item("assets/images/printer_network_interface_printer_icon.png", "print_ethernetPrinting",
                 "print_ethernetDes", nullptr, PrinterConnectType::net),
            item("assets/images/printer_usb_printer_icon.png", "print_usbPrinting", "print_usbDes1", "print_usbDes2",
                 PrinterConnectType::usb),
            item("assets/images/printer_cloud_printer_icon.png", "print_cloudPrinting", "print_cloudDes1",
                 "print_cloudDes2", PrinterConnectType::cloud),
            item("assets/images/print_blue.png", "print_bluetoothPrinting", "print_bluetoothDes", nullptr,
                 PrinterConnectType::blue)};
}

// The returned task is dropped on purpose of not waiting: a QCoro task starts at once and runs on
// by itself, so this call returns while the dialog is still open.
void AddPrinterSelectTypeState::openKind(const QString &kind) { openPage(kind); }

void AddPrinterSelectTypeState::choose(const QString &kind, QQuickItem *dialog)
{
    // Only one of the two shows at a time: the choice goes first.
    DialogsQml::handleOf(dialog).close();
    openKind(kind);
}

void PageTurnState::setOptionCount(int count)
{
    // The same count again keeps the rule and the page it has reached. The check for a rule lets
    // the first call through even when the count equals the stored one.
    if (_rule && count == _count)
        return;
    _count = count;
    // The page lives in the rule, so a new count starts again at page 0.
    _rule = std::make_unique<PageTurnRule>(count);
    Q_EMIT pageChanged();
}

// Returns -1 when the row should stay where it is. No real offset is negative, so a view can tell
// the two apart.
double PageTurnState::initialOffset(int selectedIndex)
{
    // The rule is made on demand, so a view may ask for an offset before it has set a count.
    if (!_rule)
        setOptionCount(_count);
    const auto offset = _rule->initialOffset(selectedIndex);
    Q_EMIT pageChanged();
    return offset.value_or(-1);
}

// Unlike the other two this never gives -1: on page 0 or 1 the answer is 0, the start of the row.
double PageTurnState::back()
{
    if (!_rule)
        setOptionCount(_count);
    const double offset = _rule->back();
    Q_EMIT pageChanged();
    return offset;
}

double PageTurnState::forward()
{
    if (!_rule)
        setOptionCount(_count);
    const auto offset = _rule->forward();
    // Sent even when the page stayed the same, as on the last page, where -1 is returned.
    Q_EMIT pageChanged();
    return offset.value_or(-1);
}

// Builds a new list of maps on each call. Header rows and stall rows carry the same keys, and
// isHeader tells them apart; a row's place in this list is the index toggle() expects.
QVariantList PrinterChoiceStallState::rows() const
{
    QVariantList out;
    for (const ChoiceStallListEntity &row : _rows)
        out << QVariantMap{{QStringLiteral("isHeader"), row.isHeader}, {QStringLiteral("groupTitle"), row.groupTitle},
                           {QStringLiteral("stallName"), row.stallName}, {QStringLiteral("areaText"), row.areaText},
                           {QStringLiteral("ticketText"), row.ticketText}, {QStringLiteral("stallId"), row.stallId},
                           {QStringLiteral("isSelected"), row.isSelected}};
    return out;
}

// The stalls come by value because transformDataItems() sorts the list it is given, and the
// caller's order should not change.
void PrinterChoiceStallState::build(QList<StallInfo> stalls, const QStringList &selectedIds)
{
    // Rows are built once only. A later call would otherwise replace them and lose the ticks set
    // by toggle(). An empty first list counts as built too.
    if (_built)
        return;
    _built = true;
    _rows = PrinterChoiceStallRules::transformDataItems(stalls, selectedIds);
    Q_EMIT rowsChanged();
}

// The form's printer type and chosen ids must be in place before this call, since the type decides
// which stalls are listed and a second build has no effect.
void PrinterChoiceStallState::buildFromForm()
{
    auto &form = PrinterFormProviders::instance();
    build(form.printerStallListProviders.getStallIdList(), form.printerStallIdProviders.state());
}

// Returns the ids ticked after the call but does not store them in the form; that takes a separate
// setStallIds().
QStringList PrinterChoiceStallState::toggle(int row)
{
    // A header or an index out of range changes nothing and sends no signal, yet still returns the
    // current selection.
    if (row < 0 || row >= _rows.size() || _rows[row].isHeader)
        return PrinterChoiceStallRules::getList(_rows);
    _rows[row].isSelected = !_rows[row].isSelected;
    Q_EMIT rowsChanged();
    return PrinterChoiceStallRules::getList(_rows);
}

// ---- the form for the views ----

namespace {
PrinterFormProviders &formHolder() { return PrinterFormProviders::instance(); }
} // namespace

PrinterFormState::PrinterFormState(QObject *parent)
    : QObject(parent)
{
    // The signal does not say which value changed, so a listener has to read again whatever it
    // shows. Qt drops the connection when either object is destroyed.
    connect(&formHolder(), &PrinterFormProviders::changed, this, &PrinterFormState::changed);
}

QString PrinterFormState::ip() const { return formHolder().netPrinterIpProviders.state(); }
QStringList PrinterFormState::ipParts() const { return formHolder().netPrinterIpProviders.getIpPartList(); }
QString PrinterFormState::name() const { return formHolder().printerNameProviders.state(); }
bool PrinterFormState::isEdit() const { return formHolder().isPrinterEditeProvider.state(); }
bool PrinterFormState::isLabel() const { return formHolder().printerTypeProviders.state() == DeviceType::label; }
bool PrinterFormState::isPicture() const
{
    return formHolder().printerContentTypeProviders.state() == PrintContentType::pic;
}
// Comes from the edit record and not from a form field of its own; a record without a status reads
// as empty.
QString PrinterFormState::status() const { return formHolder().printerEditeProviders.state().status.value_or(QString()); }
bool PrinterFormState::isEnabled() const { return status() == PrinterDeviceStatus::enabled; }
QString PrinterFormState::typeName() const { return PrinterTypeNotifier::nameOf(formHolder().printerTypeProviders.state()); }
QString PrinterFormState::brandName() const { return PrinterBrandNotifier::nameOf(formHolder().printerBrandProviders.state()); }
QString PrinterFormState::paperName() const
{
    return PrinterPaperWithNotifier::nameOf(formHolder().printerPaperWithProviders.state());
}
QString PrinterFormState::multiColumnName() const
{
    return PrinterMultiColumnNotifier::nameOf(formHolder().printerMultiColumnProvider.state());
}
QString PrinterFormState::contentName() const
{
    return PrinterTextOrPicNotifier::nameOf(formHolder().printerContentTypeProviders.state());
}
QString PrinterFormState::directionName() const
{
    return PrinterPaperDirectionNotifier::nameOf(formHolder().printerPaperDirectionProviders.state());
}
// The holder keeps 64-bit offsets and the views get an int; whatever setOffsetX() stores fits.
int PrinterFormState::offsetX() const { return int(formHolder().printerOffsetXProviders.state()); }
int PrinterFormState::offsetY() const { return int(formHolder().printerOffsetYProviders.state()); }
QStringList PrinterFormState::stallIds() const { return formHolder().printerStallIdProviders.state(); }
// Counts the stalls that suit the current printer type, not the ticked ones, so it can change with
// the type.
int PrinterFormState::stallCount() const { return int(formHolder().printerStallListProviders.getStallIdList().size()); }
QStringList PrinterFormState::typeNames() const { return PrinterTypeNotifier::getDeviceTypeNameList(); }
QStringList PrinterFormState::brandNames() const { return PrinterBrandNotifier::getBrandList(); }
// Asked of the instance, unlike the other name lists, because the widths on offer depend on the
// printer type.
QStringList PrinterFormState::paperNames() const { return formHolder().printerPaperWithProviders.getPaperWithList(); }
QStringList PrinterFormState::multiColumnNames() const { return PrinterMultiColumnNotifier::getMultiColumnList(); }
QStringList PrinterFormState::contentNames() const { return PrinterTextOrPicNotifier::getTextOrPicList(); }
QStringList PrinterFormState::directionNames() const { return PrinterPaperDirectionNotifier::getPaperDirectionList(); }

// Stored as typed, without a check; isIpValid() judges it separately. Setting an equal text sends
// no signal, so a view that writes back what it has just read does not loop.
void PrinterFormState::setIp(const QString &ip) { formHolder().netPrinterIpProviders.setState(ip); }
bool PrinterFormState::isIpValid() const { return formHolder().netPrinterIpProviders.isValid(); }
void PrinterFormState::setName(const QString &name) { formHolder().printerNameProviders.setState(name); }
bool PrinterFormState::isNameEmpty() const { return formHolder().printerNameProviders.isEmpty(); }

// Switching the type also puts the paper width to the new type's default. Listeners can be told
// twice, and at the first signal the new type still stands beside the old width.
void PrinterFormState::chooseType(const QString &name)
{
    const DeviceType before = formHolder().printerTypeProviders.state();
    formHolder().printerTypeProviders.changeTypeByName(name);
    const DeviceType after = formHolder().printerTypeProviders.state();
    // Choosing the current type again must not overwrite a width picked by the user.
    if (after != before)
        formHolder().printerPaperWithProviders.setState(PrinterPaperWithNotifier::defaultFor(after));
}

void PrinterFormState::chooseBrand(const QString &name) { formHolder().printerBrandProviders.changeBrandByName(name); }
void PrinterFormState::choosePaper(const QString &name) { formHolder().printerPaperWithProviders.changePaperWithByName(name); }
void PrinterFormState::chooseMultiColumn(const QString &name)
{
    formHolder().printerMultiColumnProvider.changeMultiColumnByName(name);
}
// Choosing picture content also puts multi-column back to yes, so multiColumnName() may change
// with it.
void PrinterFormState::chooseContent(const QString &name) { formHolder().printerContentTypeProviders.changeTextOrPicByName(name); }
void PrinterFormState::chooseDirection(const QString &name)
{
    formHolder().printerPaperDirectionProviders.changePaperDirectionByName(name);
}
void PrinterFormState::setOffsetX(int value) { formHolder().printerOffsetXProviders.setState(value); }
void PrinterFormState::setOffsetY(int value) { formHolder().printerOffsetYProviders.setState(value); }
void PrinterFormState::setStallIds(const QStringList &ids) { formHolder().printerStallIdProviders.setState(ids); }
// The edit record survives this, so status() and isEnabled() still answer from the printer loaded
// last.
void PrinterFormState::reset() { formHolder().printerEditeProviders.reset(); }

#include "moc_printer_form_views.cpp"
