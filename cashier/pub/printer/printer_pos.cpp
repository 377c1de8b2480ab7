#include "pub/printer/printer_pos.h"

#include "packages/escpos/generator.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/ticket_font_size.h"
#include "pub/entity/codes/ticket_text_align.h"
#include "pub/printer/ticket_util.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace {

// Column widths of a plain row; the fixed cases each add up to 12. Other counts share 12 evenly,
// rounded down: 6 cells get 2 each, 7 get 1 each with 5 units left over. The max keeps an empty
// row from dividing by zero. The list has one entry per cell, which the callers rely on when they
// index it.
QList<int> widthsFor(qsizetype count, bool testTicket)
{
    switch (count) {
    case 1: return {12};
    case 2: return {8, 4};
    case 3: return testTicket ? QList<int>{4, 4, 4} : QList<int>{6, 3, 3};
    case 4: return {4, 2, 3, 3};
    case 5: return {4, 2, 2, 2, 2};
    default: return QList<int>(count, int(12 / std::max<qsizetype>(1, count)));
    }
}

// Differs from widthsFor at three cells (always 4, 4, 4) and at four (3, 3, 3, 3 instead of 4, 2,
// 3, 3).
QList<int> ticketWidthsFor(qsizetype count)
{
    switch (count) {
    case 1: return {12};
    case 2: return {8, 4};
    case 3: return {4, 4, 4};
    case 4: return {3, 3, 3, 3};
    case 5: return {4, 2, 2, 2, 2};
    default: return QList<int>(count, int(12 / std::max<qsizetype>(1, count)));
    }
}

bool hasChinese(const QString &text)
{
    // Walks code points rather than QChars, so a character stored as a surrogate pair is tested
    // whole.
    EscPosText::CodePoints walk(text);
    for (char32_t ch; walk.next(ch);) {
        if (Generator::_isChinese(ch))
            return true;
    }
    return false;
}

// A field's text without copying it (every cell of every ticket reads several).
const QString &str(const std::optional<QString> &s)
{
    // Static, so that the returned reference stays valid when the field is absent.
    static const QString empty;
    return s ? *s : empty;
}

// Whether a field holds exactly this code (an absent field holds none), without a call per
// character: every cell of every ticket compares several.
bool fieldIsCode(const std::optional<QString> &s, QLatin1StringView code)
{
    // Equal sizes are settled first, so the loop below can index both texts with one counter.
    if (!s || s->size() != code.size())
        return false;
    for (qsizetype i = 0; i < code.size(); ++i)
        if (s->at(i).unicode() != static_cast<unsigned char>(code.at(i).toLatin1()))
            return false;
    return true;
}

// Height and width of a font size code on a template of the new size coding or an older one: the
// rule of buildPosTextSizeNew and buildPosTextSizeOld, without a list.
std::pair<PosTextSize, PosTextSize> fontSizeOf(bool newTemplate, const QString &fontSize)
{
    // The pair is height first, then width: medium on a new template is double height at single
    // width.
    if (newTemplate) {
        if (fontSize == TicketFontSize::medium)
            return {2, 1};
        if (TicketFontSize::isAmong(TicketFontSize::doubledOnNewTemplates, fontSize))
            return {2, 2};
        return {1, 1};
    }
    if (TicketFontSize::isAmong(TicketFontSize::doubledOnOldTemplates, fontSize))
        return {2, 2};
    return {1, 1};
}

// Height and width of an element's font.
std::pair<PosTextSize, PosTextSize> textSizeOf(const ContentList &element)
{
    return fontSizeOf(TicketUtil::newTicketTemplate(str(element.ticketId)), str(element.fontSize));
}

// An absent or unknown alignment code falls back to left.
PosStyles stylesOf(const ContentList &element)
{
    PosStyles s;
    s.bold = fieldIsCode(element.fontBold, Flag::yes);
    if (fieldIsCode(element.textAlign, TicketTextAlign::centre))
        s.align = PosAlign::center;
    else if (fieldIsCode(element.textAlign, TicketTextAlign::right))
        s.align = PosAlign::right;
    else
        s.align = PosAlign::left;
    std::tie(s.height, s.width) = textSizeOf(element);
    return s;
}

// The text an element prints (PrinterPos::name).
QString printedNameOf(const ContentList &element, bool picPrint)
{
    // The columns holding a code or link print a fixed caption or nothing; their value never
    // appears as text here. layoutOf carries it in a field of its own.
    if (fieldIsCode(element.columnName, QLatin1StringView("barCode")))
        return QStringLiteral("扫码出餐");
    if (fieldIsCode(element.columnName, QLatin1StringView("electronicInvoiceUrl")))
        return QStringLiteral("扫码开发票");
    if (fieldIsCode(element.columnName, QLatin1StringView("queueQrcodeUrl")))
        return QString();
    // Name and value are cleaned before they are joined.
    const QString value = PrinterPos::safeText(str(element.elementValue));
    const QString name = PrinterPos::safeText(str(element.elementName));
    return picPrint ? PrinterPos::buildTextPic(name, value) : PrinterPos::buildText(name, value);
}

} // namespace

QString PrinterPos::safeText(const QString &text)
{
    // The same ranges are tested again in the loop below, so a change to one must be made in both.
    // They include 0x1B, the byte that starts ESC/POS commands: left in, ticket data could be
    // taken for printer commands.
    auto changed = [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F);
    };
    // Most texts need no change and are handed back shared.
    if (std::none_of(text.cbegin(), text.cend(), changed))
        return text;
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // Each of these becomes one space so that words stay apart: a carriage return plus line
        // feed gives two spaces. Other control characters vanish.
        if (u == u'\n' || u == u'\r' || u == u'\t')
            out.append(u' ');
        else if (u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F))
            continue;
        else
            out.append(c);
    }
    return out;
}

// Name "Table" and value "5" give "Table:5"; the colon appears only when both are present.
QString PrinterPos::buildText(const QString &elementName, const QString &elementValue)
{
    if (elementValue.isEmpty())
        return elementName;
    if (!elementName.isEmpty())
        return elementName + u':' + elementValue;
    return elementValue;
}

QString PrinterPos::buildTextPic(const QString &elementName, const QString &elementValue)
{
    // U+200E is the left-to-right mark, which keeps name, colon and value in this order when the
    // text is drawn.
    const QChar mark(0x200E);
    const QString name = QString(mark) + elementName + mark;
    const QString value = QString(mark) + elementValue + mark;
    // Emptiness is tested on the arguments, as the wrapped texts always hold two marks. For the
    // same reason the result is not empty even when both arguments are.
    if (elementValue.isEmpty())
        return name;
    if (!elementName.isEmpty())
        return name + u':' + value;
    return value;
}

QList<PosTextSize> PrinterPos::buildPosTextSizeOld(const QString &fontSize)
{
    // One entry: height and width alike.
    return {fontSizeOf(false, fontSize).first};
}

QList<PosTextSize> PrinterPos::buildPosTextSizeNew(const QString &fontSize)
{
    const auto [height, width] = fontSizeOf(true, fontSize);
    return {height, width};
}

PrinterPos PrinterPos::fromContentList(const ContentList &element, bool picPrint)
{
    PrinterPos p = layoutOf(element, picPrint);
    p.contentLists = element;
    return p;
}

PrinterPos PrinterPos::layoutOf(const ContentList &element, bool picPrint)
{
    PrinterPos p;
    p.columnName = str(element.columnName);
    const PosStyles s = stylesOf(element);
    p.posAlign = s.align;
    p.posTextSizeH = s.height;
    p.posTextSizeW = s.width;
    p.bold = s.bold;
    p.name = printedNameOf(element, picPrint);
    if (p.columnName == u"barCode") {
        // Kept as sent: a barcode is printed exactly or not at all, and the layout leaves out one
        // whose value holds anything but printable ASCII. Cleaning the value would print a
        // different code.
        p.barCodeData = str(element.elementValue);
    } else if (p.columnName == u"electronicInvoiceUrl") {
        p.electronicInvoiceUrl = safeText(str(element.elementValue));
    } else if (p.columnName == u"queueQrcodeUrl") {
        p.queueQrcodeUrl = safeText(str(element.elementValue));
    }
    p.divideLine = fieldIsCode(element.divideLine, Flag::yes);
    p.addSpace = fieldIsCode(element.addSpace, Flag::yes);
    return p;
}

// Built from the current fields, so changes made to them after layoutOf take effect.
PosStyles PrinterPos::styles() const
{
    PosStyles s;
    s.bold = bold;
    s.align = posAlign;
    s.height = posTextSizeH;
    s.width = posTextSizeW;
    return s;
}

void PrinterPos::buildPrinterContent(const ContentList &element, QList<PosColumn> &columns, int width,
                                     bool picPrint)
{
    // A cell needs only its style and text, not the element's whole layout.
    const QString name = printedNameOf(element, picPrint);
    // Judged on the printed text, not the raw value: a barcode of plain digits still prints a
    // Chinese caption.
    const bool chinese = hasChinese(name);
    columns.append(PosColumn(stylesOf(element), name, width, chinese, str(element.columnName), str(element.elementType)));
}

QList<PosColumn> PrinterPos::buildPosColumns(const QList<ContentList> &row)
{
    QList<PosColumn> columns;
    // Must come before row.first() below, which needs at least one element.
    if (row.isEmpty())
        return columns;
    columns.reserve(row.size());
    // The first cell's ticketId decides the widths for the whole row.
    const auto widths = widthsFor(row.size(), fieldIsCode(row.first().ticketId, QLatin1StringView("test")));
    for (qsizetype i = 0; i < row.size(); ++i)
        buildPrinterContent(row.at(i), columns, widths.at(i));
    return columns;
}

QList<PosColumn> PrinterPos::ticketBuildPosColumns(const QList<ContentList> &row,
                                                   const std::function<bool(const ContentList &)> &isActive)
{
    // Inactive elements are dropped before widths are chosen, so the rest share the line: four
    // elements with one inactive get 4, 4, 4. Without a filter every element stays.
    QList<ContentList> active;
    for (const auto &el : row) {
        if (!isActive || isActive(el))
            active.append(el);
    }
    QList<PosColumn> columns;
    const auto widths = ticketWidthsFor(active.size());
    for (qsizetype i = 0; i < active.size(); ++i)
        buildPrinterContent(active.at(i), columns, widths.at(i));
    return columns;
}

QList<PosColumn> PrinterPos::ticketBuildPosColumnsPic(const QList<ContentList> &row)
{
    QList<PosColumn> columns;
    QList<int> widths = ticketWidthsFor(row.size());
    // Five cells are made equal here, using 10 of the 12 units, instead of 4, 2, 2, 2, 2.
    if (row.size() == 5)
        widths = {2, 2, 2, 2, 2};
    for (qsizetype i = 0; i < row.size(); ++i)
        buildPrinterContent(row.at(i), columns, widths.at(i), true);
    return columns;
}
