/*
 * Turns the printer enums into three kinds of text: a readable name with the enum's own name in
 * front, the short stored code, and a translated display name. The first two depend on the order
 * of the enum values, so a value inserted in the middle shifts the names and codes after it.
 */
#include "pub/printer/printer_codes.h"

#include <QCoreApplication>

namespace {

// DeviceType::label gives "DeviceType.label"; an index outside the table gives the enum name and
// the dot with nothing after it.
template <std::size_t N>
QString nameOf(const char *enumName, const char *const (&names)[N], int index)
{
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    const QString value = index >= 0 && std::size_t(index) < N ? QString::fromLatin1(names[index]) : QString();
    return QString::fromLatin1(enumName) + u'.' + value;
}

QString tr(const char *key)
{
    // qtTrId returns the key itself when no translation is found.
    return qtTrId(key);
}

} // namespace

namespace PrinterCodes {

QString toString(PrinterConnectType v)
{
    // The entries of this table, as of those below, stand in the order of the enum.
    static const char *const n[] = {"cloud", "net", "usb", "builtIn", "blue"};
    return nameOf("PrinterConnectType", n, int(v));
}
QString toString(DeviceType v)
{
    static const char *const n[] = {"thermal", "label"};
    return nameOf("DeviceType", n, int(v));
}
QString toString(PaperDirection v)
{
    static const char *const n[] = {"directionNormal", "direction180"};
    return nameOf("PaperDirection", n, int(v));
}
QString toString(PaperWidth v)
{
    static const char *const n[] = {"w58", "w76", "w80", "w40_30", "w40_60", "w50_40", "w40_50", "w50_30"};
    return nameOf("PaperWidth", n, int(v));
}
QString toString(BrandType v)
{
    static const char *const n[] = {"qk", "fey", "trend", "other", "xy", "zd", "sm",
                                    "mt", "sprt", "jiabo", "xynomrl", "landi", "flyfish"};
    return nameOf("BrandType", n, int(v));
}
QString toString(MultiColumn v)
{
    static const char *const n[] = {"yes", "no"};
    return nameOf("MultiColumn", n, int(v));
}
QString toString(PrintContentType v)
{
    static const char *const n[] = {"text", "pic"};
    return nameOf("PrintContentType", n, int(v));
}
QString toString(TicketFontBold v)
{
    static const char *const n[] = {"normal", "bold"};
    return nameOf("TicketFontBold", n, int(v));
}

QString code(PrinterConnectType v) { return QString::number(int(v)); }
QString code(DeviceType v) { return QString::number(int(v)); }
QString code(PaperDirection v) { return QString::number(int(v)); }
QString code(PaperWidth v) { return QString::number(int(v)); }
// Base 16 keeps the code to one character: jiabo is "9", xynomrl "a" and flyfish "c".
QString code(BrandType v) { return QString::number(int(v), 16); }
// Not the index: yes has index 0 but code "1".
QString code(MultiColumn v) { return v == MultiColumn::yes ? QStringLiteral("1") : QStringLiteral("0"); }
// One more than the index: text is 0 and gives "1", pic is 1 and gives "2".
QString code(PrintContentType v) { return v == PrintContentType::pic ? QStringLiteral("2") : QStringLiteral("1"); }
QString code(TicketFontBold v) { return v == TicketFontBold::bold ? QStringLiteral("1") : QStringLiteral("0"); }

} // namespace PrinterCodes

QString DeviceTypeValue::_getName(DeviceType v)
{
    return v == DeviceType::label ? tr("print_label") : tr("print_thermal");
}

QString PaperDirectionValue::_getName(PaperDirection v)
{
    return v == PaperDirection::direction180 ? tr("print_direction180") : tr("print_direction_normal");
}

QString BrandTypeValue::_getName(BrandType v)
{
    // Without a default branch a compiler can warn about a new brand that has no case; the return
    // after the switch catches numbers outside the enum.
    switch (v) {
    case BrandType::fey: return tr("print_fiscalCloud");
    case BrandType::trend: return tr("print_daQu");
    case BrandType::other: return tr("print_other");
    case BrandType::xy: return tr("print_xpYun");
    case BrandType::sprt: return tr("print_sprt");
    case BrandType::jiabo: return tr("print_jiabo");
    case BrandType::xynomrl: return tr("print_xpNormal");
    case BrandType::flyfish: return tr("print_flyFish");
    // These brands share one display name.
    case BrandType::qk:
    case BrandType::zd:
    case BrandType::sm:
    case BrandType::mt:
    case BrandType::landi:
        return tr("print_ombrixPay");
    }
    return tr("print_ombrixPay");
}
