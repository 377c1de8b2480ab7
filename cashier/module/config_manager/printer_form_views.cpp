#include "module/config_manager/printer_form_views.h"

#include "intl/messages.h"
#include "module/config_manager/printer_form_notifiers.h"
#include "pub/printer/printer_codes.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/widget/dialog/dialogs_qml.h"

#include <QVariantMap>

namespace {

QCoro::Task<> openPage(QString kind)
{
    if (kind == PrinterCodes::code(PrinterConnectType::net))
        co_await DialogUtils::showAddNetworkPrinterPage();
    else if (kind == PrinterCodes::code(PrinterConnectType::usb))
        co_await DialogUtils::showAddUsbPrinterPage();
    else if (kind == PrinterCodes::code(PrinterConnectType::cloud))
        co_await DialogUtils::showAddCloudPrinterPage();
    else if (kind == PrinterCodes::code(PrinterConnectType::blue))
        co_await DialogUtils::showAddBluetoothPrinterPage();
    else if (kind == PrinterCodes::code(PrinterConnectType::builtIn))
        co_await DialogUtils::showAddBuiltInPrinterPage();
}

QVariantMap item(const char *image, const char *title, const char *des1, const char *des2, PrinterConnectType kind)
{
    return {{QStringLiteral("image"), QString::fromLatin1(image)},
            {QStringLiteral("title"), Messages::text(title)},
            {QStringLiteral("des1"), Messages::text(des1)},
            {QStringLiteral("des2"), des2 ? Messages::text(des2) : QString()},
            {QStringLiteral("kind"), PrinterCodes::code(kind)}};
}

} // namespace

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

void AddPrinterSelectTypeState::openKind(const QString &kind) { openPage(kind); }

void AddPrinterSelectTypeState::choose(const QString &kind, QQuickItem *dialog)
{
    // Only one of the two shows at a time: the choice goes first.
    DialogsQml::handleOf(dialog).close();
    openKind(kind);
}

void PageTurnState::setOptionCount(int count)
{
    if (_rule && count == _count)
        return;
    _count = count;
    _rule = std::make_unique<PageTurnRule>(count);
    Q_EMIT pageChanged();
}

double PageTurnState::initialOffset(int selectedIndex)
{
    if (!_rule)
        setOptionCount(_count);
    const auto offset = _rule->initialOffset(selectedIndex);
    Q_EMIT pageChanged();
    return offset.value_or(-1);
}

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
    Q_EMIT pageChanged();
    return offset.value_or(-1);
}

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

void PrinterChoiceStallState::build(QList<StallInfo> stalls, const QStringList &selectedIds)
{
    if (_built)
        return;
    _built = true;
    _rows = PrinterChoiceStallRules::transformDataItems(stalls, selectedIds);
    Q_EMIT rowsChanged();
}

void PrinterChoiceStallState::buildFromForm()
{
    auto &form = PrinterFormProviders::instance();
    build(form.printerStallListProviders.getStallIdList(), form.printerStallIdProviders.state());
}

QStringList PrinterChoiceStallState::toggle(int row)
{
    if (row < 0 || row >= _rows.size() || _rows[row].isHeader)
        return PrinterChoiceStallRules::getList(_rows);
    _rows[row].isSelected = !_rows[row].isSelected;
    Q_EMIT rowsChanged();
    return PrinterChoiceStallRules::getList(_rows);
}

// ---- the form for the views ----

namespace {
PrinterFormProviders &form() { return PrinterFormProviders::instance(); }
} // namespace

PrinterFormState::PrinterFormState(QObject *parent)
    : QObject(parent)
{
    connect(&form(), &PrinterFormProviders::changed, this, &PrinterFormState::changed);
}

QString PrinterFormState::ip() const { return form().netPrinterIpProviders.state(); }
QStringList PrinterFormState::ipParts() const { return form().netPrinterIpProviders.getIpPartList(); }
QString PrinterFormState::name() const { return form().printerNameProviders.state(); }
bool PrinterFormState::isEdit() const { return form().isPrinterEditeProvider.state(); }
bool PrinterFormState::isLabel() const { return form().printerTypeProviders.state() == DeviceType::label; }
bool PrinterFormState::isPicture() const
{
    return form().printerContentTypeProviders.state() == PrintContentType::pic;
}
QString PrinterFormState::status() const { return form().printerEditeProviders.state().status.value_or(QString()); }
QString PrinterFormState::typeName() const { return PrinterTypeNotifier::nameOf(form().printerTypeProviders.state()); }
QString PrinterFormState::brandName() const { return PrinterBrandNotifier::nameOf(form().printerBrandProviders.state()); }
QString PrinterFormState::paperName() const
{
    return PrinterPaperWithNotifier::nameOf(form().printerPaperWithProviders.state());
}
QString PrinterFormState::multiColumnName() const
{
    return PrinterMultiColumnNotifier::nameOf(form().printerMultiColumnProvider.state());
}
QString PrinterFormState::contentName() const
{
    return PrinterTextOrPicNotifier::nameOf(form().printerContentTypeProviders.state());
}
QString PrinterFormState::directionName() const
{
    return PrinterPaperDirectionNotifier::nameOf(form().printerPaperDirectionProviders.state());
}
int PrinterFormState::offsetX() const { return int(form().printerOffsetXProviders.state()); }
int PrinterFormState::offsetY() const { return int(form().printerOffsetYProviders.state()); }
QStringList PrinterFormState::stallIds() const { return form().printerStallIdProviders.state(); }
int PrinterFormState::stallCount() const { return int(form().printerStallListProviders.getStallIdList().size()); }
QStringList PrinterFormState::typeNames() const { return PrinterTypeNotifier::getDeviceTypeNameList(); }
QStringList PrinterFormState::brandNames() const { return PrinterBrandNotifier::getBrandList(); }
QStringList PrinterFormState::paperNames() const { return form().printerPaperWithProviders.getPaperWithList(); }
QStringList PrinterFormState::multiColumnNames() const { return PrinterMultiColumnNotifier::getMultiColumnList(); }
QStringList PrinterFormState::contentNames() const { return PrinterTextOrPicNotifier::getTextOrPicList(); }
QStringList PrinterFormState::directionNames() const { return PrinterPaperDirectionNotifier::getPaperDirectionList(); }

void PrinterFormState::setIp(const QString &ip) { form().netPrinterIpProviders.setState(ip); }
bool PrinterFormState::isIpValid() const { return form().netPrinterIpProviders.isValid(); }
void PrinterFormState::setName(const QString &name) { form().printerNameProviders.setState(name); }
bool PrinterFormState::isNameEmpty() const { return form().printerNameProviders.isEmpty(); }

void PrinterFormState::chooseType(const QString &name)
{
    const DeviceType before = form().printerTypeProviders.state();
    form().printerTypeProviders.changeTypeByName(name);
    const DeviceType after = form().printerTypeProviders.state();
    if (after != before)
        form().printerPaperWithProviders.setState(PrinterPaperWithNotifier::defaultFor(after));
}

void PrinterFormState::chooseBrand(const QString &name) { form().printerBrandProviders.changeBrandByName(name); }
void PrinterFormState::choosePaper(const QString &name) { form().printerPaperWithProviders.changePaperWithByName(name); }
void PrinterFormState::chooseMultiColumn(const QString &name)
{
    form().printerMultiColumnProvider.changeMultiColumnByName(name);
}
void PrinterFormState::chooseContent(const QString &name) { form().printerContentTypeProviders.changeTextOrPicByName(name); }
void PrinterFormState::chooseDirection(const QString &name)
{
    form().printerPaperDirectionProviders.changePaperDirectionByName(name);
}
void PrinterFormState::setOffsetX(int value) { form().printerOffsetXProviders.setState(value); }
void PrinterFormState::setOffsetY(int value) { form().printerOffsetYProviders.setState(value); }
void PrinterFormState::setStallIds(const QStringList &ids) { form().printerStallIdProviders.setState(ids); }
void PrinterFormState::reset() { form().printerEditeProviders.reset(); }
