/*
 * Keeps the values of the printer form, one notifier a field, and translates each choice between
 * its enum value, its shown name and its stored code. Opening a printer spreads its record over
 * the fields through updatePrintInfo(), and getUpdatePrinterInfo() gathers them back into the
 * record. Some fields depend on others: the printer type decides which paper widths and stalls are
 * offered, and choosing picture content resets the multi-column choice. PrinterFormProviders owns
 * the notifiers, gives each a callback that emits changed(), and exists once, so its users share
 * one form.
 */
#include "module/config_manager/printer_form_notifiers.h"

#include "intl/messages.h"
#include "pub/entity/codes/printer_device_status.h"
#include "pub/entity/codes/stall_type.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace {

QString tr(const char *key) { return Messages::text(key); }

// The first value whose name (or code) equals `text`; `fallback` when none does.
template <class E, class Name>
E find(const QList<E> &values, const QString &text, Name name, E fallback)
{
    // The comparison is exact. Shown names are produced in the current language at the time of the
    // call, so a name kept from another language may match nothing and lead to the fallback.
    for (E v : values)
        if (name(v) == text)
            return v;
    return fallback;
}

// kTypes also sets the order of the type names shown. The three lists below serve lookups only;
// their shown names are written out in the get...List() methods, so a new value has to be added in
// both places.
const QList<DeviceType> kTypes = {DeviceType::thermal, DeviceType::label};
const QList<MultiColumn> kColumns = {MultiColumn::yes, MultiColumn::no};
const QList<PrintContentType> kContents = {PrintContentType::text, PrintContentType::pic};
const QList<PaperDirection> kDirections = {PaperDirection::directionNormal, PaperDirection::direction180};

} // namespace

// ---- printer type ----

QString PrinterTypeNotifier::nameOf(DeviceType type)
{
    return type == DeviceType::label ? tr("print_label") : tr("print_thermal");
}

QStringList PrinterTypeNotifier::getDeviceTypeNameList()
{
    QStringList names;
    for (DeviceType t : kTypes)
        names << nameOf(t);
    return names;
}

void PrinterTypeNotifier::changeTypeByName(const QString &name)
{
    // Only the type is set. The paper width and stall list notifiers hold a reference to this
    // notifier and read the new type when they are next asked.
    setState(find(kTypes, name, &PrinterTypeNotifier::nameOf, DeviceType::thermal));
}

void PrinterTypeNotifier::changeTypeByValue(const QString &code)
{
    setState(find(kTypes, code, [](DeviceType t) { return PrinterCodes::code(t); }, DeviceType::thermal));
}

// ---- brand ----

QList<BrandType> PrinterBrandNotifier::offered()
{
    // Sets both the order of the drop-down and the brands a lookup can find: a brand missing here
    // cannot be chosen, and its code falls back to qk.
    return {BrandType::qk, BrandType::fey, BrandType::xynomrl, BrandType::trend, BrandType::other};
}

QString PrinterBrandNotifier::nameOf(BrandType brand)
{
    switch (brand) {
    case BrandType::fey: return tr("print_fiscalCloud");
    case BrandType::xynomrl: return tr("print_xpNormal");
    case BrandType::trend: return tr("print_daQu");
    case BrandType::other: return tr("print_other");
    // Covers qk, and also any brand that has no case of its own above.
    default: return tr("print_ombrixPay");
    }
}

QStringList PrinterBrandNotifier::getBrandList()
{
    QStringList names;
    for (BrandType b : offered())
        names << nameOf(b);
    return names;
}

void PrinterBrandNotifier::changeBrandByName(const QString &name)
{
    setState(find(offered(), name, &PrinterBrandNotifier::nameOf, BrandType::qk));
}

void PrinterBrandNotifier::changeBrandByValue(const QString &code)
{
    // An empty code, as _update() passes for a record without a brand, matches nothing and gives
    // qk.
    setState(find(offered(), code, [](BrandType b) { return PrinterCodes::code(b); }, BrandType::qk));
}

// ---- paper width ----

PrinterPaperWithNotifier::PrinterPaperWithNotifier(const PrinterTypeNotifier &type, std::function<void()> n)
    : PrinterFormValueNotifier(defaultFor(type.state()), std::move(n))
    , _type(type)
{
}

QList<PaperWidth> PrinterPaperWithNotifier::widthsFor(DeviceType type)
{
    if (type == DeviceType::label)
        return {PaperWidth::w40_30, PaperWidth::w40_50, PaperWidth::w40_60, PaperWidth::w50_30, PaperWidth::w50_40};
    // w76 has a name in nameOf() but is not offered, so looking up its code for a thermal printer
    // gives the default, w58.
    return {PaperWidth::w58, PaperWidth::w80};
}

PaperWidth PrinterPaperWithNotifier::defaultFor(DeviceType type)
{
    // The default has to be one of widthsFor() for the same type, otherwise the form would start
    // with a width its own drop-down does not list.
    return type == DeviceType::label ? PaperWidth::w40_30 : PaperWidth::w58;
}

QString PrinterPaperWithNotifier::nameOf(PaperWidth width)
{
    switch (width) {
    case PaperWidth::w58: return QStringLiteral("58mm");
    case PaperWidth::w76: return QStringLiteral("76mm");
    case PaperWidth::w80: return QStringLiteral("80mm");
    case PaperWidth::w40_30: return QStringLiteral("40*30mm");
    case PaperWidth::w40_60: return QStringLiteral("40*60mm");
    case PaperWidth::w50_40: return QStringLiteral("50*40mm");
    case PaperWidth::w40_50: return QStringLiteral("40*50mm");
    case PaperWidth::w50_30: return QStringLiteral("50*30mm");
    }
    return QString();
}

QStringList PrinterPaperWithNotifier::getPaperWithList() const
{
    QStringList names;
    // The type is read at each call, so the list has to be fetched again after the type has
    // changed.
    for (PaperWidth w : widthsFor(_type.state()))
        names << nameOf(w);
    return names;
}

void PrinterPaperWithNotifier::changePaperWithByName(const QString &name)
{
    setState(find(widthsFor(_type.state()), name, &PrinterPaperWithNotifier::nameOf, defaultFor(_type.state())));
}

void PrinterPaperWithNotifier::changePaperWithByValue(const QString &code)
{
    // The search covers only the widths of the current type, so the type must be set first. With
    // the type still thermal, the code of w40_50 is not among w58 and w80 and the result is w58.
    setState(find(widthsFor(_type.state()), code, [](PaperWidth w) { return PrinterCodes::code(w); },
                  defaultFor(_type.state())));
}

// ---- multi-column, content, direction ----

QString PrinterMultiColumnNotifier::nameOf(MultiColumn value)
{
    return value == MultiColumn::no ? tr("vip_no") : tr("vip_yes");
}

QStringList PrinterMultiColumnNotifier::getMultiColumnList() { return {nameOf(MultiColumn::yes), nameOf(MultiColumn::no)}; }

void PrinterMultiColumnNotifier::changeMultiColumnByName(const QString &name)
{
    // The name lists and these lookups share nameOf(), so a name picked from the list finds its
    // value again as long as the language stays the same.
    setState(find(kColumns, name, &PrinterMultiColumnNotifier::nameOf, MultiColumn::yes));
}

void PrinterMultiColumnNotifier::changeMultiColumnByValue(const QString &code)
{
    setState(find(kColumns, code, [](MultiColumn m) { return PrinterCodes::code(m); }, MultiColumn::yes));
}

QString PrinterTextOrPicNotifier::nameOf(PrintContentType value)
{
    return value == PrintContentType::pic ? tr("print_pic_content") : tr("print_text_content");
}

QStringList PrinterTextOrPicNotifier::getTextOrPicList()
{
    return {nameOf(PrintContentType::text), nameOf(PrintContentType::pic)};
}

void PrinterTextOrPicNotifier::changeTextOrPicByName(const QString &name)
{
    const PrintContentType chosen = find(kContents, name, &PrinterTextOrPicNotifier::nameOf, PrintContentType::text);
    // Picture content puts the multi-column choice back to its initial value. This happens before
    // the content is set, so whoever hears of the new content already finds the column reset.
    if (chosen == PrintContentType::pic)
        _multiColumn.reset();
    setState(chosen);
}

void PrinterTextOrPicNotifier::changeTextOrPicByValue(const QString &code)
{
    // Unlike the choice by name, this leaves the multi-column value alone: _update() sets the
    // stored column just before it calls this, and a reset would discard it for a picture printer.
    setState(find(kContents, code, [](PrintContentType c) { return PrinterCodes::code(c); }, PrintContentType::text));
}

QString PrinterPaperDirectionNotifier::nameOf(PaperDirection value)
{
    return value == PaperDirection::direction180 ? tr("print_direction180") : tr("print_direction_normal");
}

QStringList PrinterPaperDirectionNotifier::getPaperDirectionList()
{
    return {nameOf(PaperDirection::directionNormal), nameOf(PaperDirection::direction180)};
}

void PrinterPaperDirectionNotifier::changePaperDirectionByName(const QString &name)
{
    setState(find(kDirections, name, &PrinterPaperDirectionNotifier::nameOf, PaperDirection::directionNormal));
}

void PrinterPaperDirectionNotifier::changePaperDirectionByValue(const QString &code)
{
    // An empty or unknown code gives the normal direction.
    setState(find(kDirections, code, [](PaperDirection d) { return PrinterCodes::code(d); },
                  PaperDirection::directionNormal));
}

// ---- address and stalls ----

bool NetPrinterIpNotifier::isValid(const QString &ip)
{
    if (ip.isEmpty())
        return false;
    static const QRegularExpression v4(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    const QRegularExpressionMatch m = v4.match(ip);
    if (m.hasMatch()) {
        for (int i = 1; i <= 4; ++i)
            if (m.captured(i).toInt() > 255)
                return false;
        return true;
    }
    // An IPv6 address always contains a colon, so a host name or a shortened form such as 10.1
    // ends here without being parsed.
    if (!ip.contains(u':'))
        return false;
    QHostAddress address;
    // setAddress() only parses the text and looks nothing up on the network; the protocol test
    // then accepts IPv6 alone.
    return address.setAddress(ip) && address.protocol() == QAbstractSocket::IPv6Protocol;
}

QStringList NetPrinterIpNotifier::getIpPartList(const QString &ip)
{
    if (ip.isEmpty())
        return {};
    const QStringList parts = ip.split(u'.');
    // Empty parts count, so a half-filled "192.168.." still gives four parts, the last two empty.
    // An IPv6 address such as fe80::1 has no dots and gives an empty list.
    return parts.size() == 4 ? parts : QStringList();
}

void PrinterStallIdNotifier::updateStallIdListByStallList(const QList<StallList> &stalls)
{
    QStringList ids;
    // Stalls without an id are left out; the rest keep their order, and a repeated id stays
    // repeated.
    for (const StallList &stall : stalls)
        if (stall.stallId && !stall.stallId->isEmpty())
            ids << *stall.stallId;
    setState(ids);
}

QList<StallInfo> PrinterStallListNotifier::getStallIdList() const
{
    const bool label = _type.state() == DeviceType::label;
    QList<StallInfo> out;
    // A stall is kept when both sides agree: a label printer gets the label stalls, any other
    // printer the remaining ones. For a thermal printer `label` is false, so a label stall
    // compares true with false and is dropped.
    for (const StallInfo &stall : state())
        if ((stall.stallType == StallType::label) == label)
            out << stall;
    return out;
}

// ---- the edit record ----

PrinterEditeNotifier::PrinterEditeNotifier(PrinterFormProviders &form, std::function<void()> n)
    : PrinterFormValueNotifier(PrintInfo::make({}), std::move(n))
    , _form(form)
{
}

void PrinterEditeNotifier::updatePrintInfo(const PrintInfo &info)
{
    // The caller's record stays as it was; the defaults go into this copy. Only an absent value is
    // replaced, not an empty one.
    PrintInfo record = info;
    if (!record.isMultiColumn)
        record.isMultiColumn = QStringLiteral("1");
    if (!record.contentType)
        record.contentType = QStringLiteral("1");
    // The whole record is kept, including what the form has no field for, because
    // getUpdatePrinterInfo() builds its result on it.
    setState(record);
    _form.isPrinterEditeProvider.editPrinter();
    _update(record);
}

void PrinterEditeNotifier::_update(const PrintInfo &info)
{
    _form.netPrinterIpProviders.setState(info.deviceIp.value_or(QString()));
    _form.printerNameProviders.setState(info.deviceName.value_or(QString()));
    // The type has to come before the paper width, whose code is looked up among the widths of the
    // type set at that moment. In the other order, the width of a label printer would be searched
    // among those of the printer shown before.
    _form.printerTypeProviders.changeTypeByValue(info.printType.value_or(QString()));
    _form.printerPaperWithProviders.changePaperWithByValue(info.paperWidth.value_or(QString()));
    _form.printerBrandProviders.changeBrandByValue(info.brandType.value_or(QString()));
    _form.printerMultiColumnProvider.changeMultiColumnByValue(info.isMultiColumn.value_or(QStringLiteral("1")));
    _form.printerContentTypeProviders.changeTextOrPicByValue(info.contentType.value_or(QStringLiteral("1")));
    // Compared directly rather than looked up by code: only the turned180 value turns the paper,
    // and a missing or different one means the normal direction.
    _form.printerPaperDirectionProviders.setState(info.paperDirection == PrinterPaperDirection::turned180
                                                      ? PaperDirection::direction180
                                                      : PaperDirection::directionNormal);
    _form.printerOffsetXProviders.setState(info.horizontal.value_or(0));
    _form.printerOffsetYProviders.setState(info.vertical.value_or(0));
    _form.printerStallIdProviders.updateStallIdListByStallList(info.stallList.value_or(QList<StallList>{}));
}

PrintInfo PrinterEditeNotifier::getUpdatePrinterInfo()
{
    // Starts from the kept record, so fields without a control, such as the status, pass through
    // unchanged. The selected stall ids are not copied in; they stay in printerStallIdProviders.
    PrintInfo record = state();
    record.deviceIp = _form.netPrinterIpProviders.state();
    record.deviceName = _form.printerNameProviders.state();
    record.printType = PrinterCodes::code(_form.printerTypeProviders.state());
    record.paperWidth = PrinterCodes::code(_form.printerPaperWithProviders.state());
    record.brandType = PrinterCodes::code(_form.printerBrandProviders.state());
    record.isMultiColumn = PrinterCodes::code(_form.printerMultiColumnProvider.state());
    record.contentType = PrinterCodes::code(_form.printerContentTypeProviders.state());
    record.paperDirection = PrinterCodes::code(_form.printerPaperDirectionProviders.state());
    record.horizontal = _form.printerOffsetXProviders.state();
    record.vertical = _form.printerOffsetYProviders.state();
    // Storing the result makes the kept record equal to the form, so a later updatePrinterState()
    // changes the status of the edited record and not of the one first loaded.
    setState(record);
    return record;
}

// Changes the status in the kept record only; values entered in the form but not yet gathered stay
// in their own notifiers.
void PrinterEditeNotifier::updatePrinterState(const QString &status)
{
    PrintInfo record = state();
    record.status = status;
    setState(record);
}

// Puts the form's fields back to their initial values and ends edit mode. The record kept here and
// the stalls in printerStallListProviders are not touched.
void PrinterEditeNotifier::reset()
{
    _form.isPrinterEditeProvider.reset();
    _form.netPrinterIpProviders.reset();
    _form.printerNameProviders.reset();
    _form.printerTypeProviders.reset();
    _form.printerBrandProviders.reset();
    _form.printerPaperWithProviders.reset();
    _form.printerMultiColumnProvider.reset();
    _form.printerContentTypeProviders.reset();
    _form.printerPaperDirectionProviders.reset();
    _form.printerOffsetXProviders.reset();
    _form.printerOffsetYProviders.reset();
    _form.printerStallIdProviders.reset();
}

// ---- the holder ----

PrinterFormProviders::PrinterFormProviders()
    : printerTypeProviders([this] { Q_EMIT changed(); })
    , printerBrandProviders([this] { Q_EMIT changed(); })
    , printerPaperWithProviders(printerTypeProviders, [this] { Q_EMIT changed(); })
    , printerMultiColumnProvider([this] { Q_EMIT changed(); })
    , printerContentTypeProviders(printerMultiColumnProvider, [this] { Q_EMIT changed(); })
    , printerPaperDirectionProviders([this] { Q_EMIT changed(); })
    , printerOffsetXProviders([this] { Q_EMIT changed(); })
    , printerOffsetYProviders([this] { Q_EMIT changed(); })
    , printerNameProviders([this] { Q_EMIT changed(); })
    , netPrinterIpProviders([this] { Q_EMIT changed(); })
    , printerStallIdProviders([this] { Q_EMIT changed(); })
    , printerStallListProviders(printerTypeProviders, [this] { Q_EMIT changed(); })
    , isPrinterEditeProvider([this] { Q_EMIT changed(); })
    , printerEditeProviders(*this, [this] { Q_EMIT changed(); })
{
}

PrinterFormProviders &PrinterFormProviders::instance()
{
    // Created on first use and never deleted, so it stays valid while other static objects are
    // destroyed at exit. Values entered through one user remain for the next until they are reset
    // or another record is loaded.
    static PrinterFormProviders *holder = new PrinterFormProviders();
    return *holder;
}

#include "moc_printer_form_notifiers.cpp"
