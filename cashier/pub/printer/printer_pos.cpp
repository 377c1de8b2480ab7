#include "pub/printer/printer_pos.h"

#include "packages/escpos/generator.h"
#include "pub/constants/flag_codes.h"
#include "pub/entity/codes/ticket_font_size.h"
#include "pub/entity/codes/ticket_text_align.h"
#include "pub/printer/ticket_util.h"

#include <algorithm>

namespace {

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
    static const QString empty;
    return s ? *s : empty;
}

} // namespace

QString PrinterPos::safeText(const QString &text)
{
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
        if (u == u'\n' || u == u'\r' || u == u'\t')
            out.append(u' ');
        else if (u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F))
            continue;
        else
            out.append(c);
    }
    return out;
}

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
    const QChar mark(0x200E);
    const QString name = QString(mark) + elementName + mark;
    const QString value = QString(mark) + elementValue + mark;
    if (elementValue.isEmpty())
        return name;
    if (!elementName.isEmpty())
        return name + u':' + value;
    return value;
}

QList<PosTextSize> PrinterPos::buildPosTextSizeOld(const QString &fontSize)
{
    if (TicketFontSize::isAmong(TicketFontSize::doubledOnOldTemplates, fontSize))
        return {2};
    return {1};
}

QList<PosTextSize> PrinterPos::buildPosTextSizeNew(const QString &fontSize)
{
    if (fontSize == TicketFontSize::medium)
        return {2, 1};
    if (TicketFontSize::isAmong(TicketFontSize::doubledOnNewTemplates, fontSize))
        return {2, 2};
    return {1, 1};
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
    if (str(element.textAlign) == TicketTextAlign::centre)
        p.posAlign = PosAlign::center;
    else if (str(element.textAlign) == TicketTextAlign::right)
        p.posAlign = PosAlign::right;
    else
        p.posAlign = PosAlign::left;

    const auto sizes = TicketUtil::newTicketTemplate(str(element.ticketId)) ? buildPosTextSizeNew(str(element.fontSize))
                                                                        : buildPosTextSizeOld(str(element.fontSize));
    p.posTextSizeH = sizes.first();
    p.posTextSizeW = sizes.size() > 1 ? sizes.at(1) : sizes.first();

    const QString value = safeText(str(element.elementValue));
    if (str(element.columnName) == u"barCode") {
        p.name = QStringLiteral("扫码出餐");
        // Kept as sent: a barcode is printed exactly or not at all, and the layout leaves out one
        // whose value holds anything but printable ASCII. Cleaning the value would print a
        // different code.
        p.barCodeData = str(element.elementValue);
    } else if (str(element.columnName) == u"electronicInvoiceUrl") {
        p.name = QStringLiteral("扫码开发票");
        p.electronicInvoiceUrl = value;
    } else if (str(element.columnName) == u"queueQrcodeUrl") {
        p.name.clear();
        p.queueQrcodeUrl = value;
    } else {
        const QString name = safeText(str(element.elementName));
        p.name = picPrint ? buildTextPic(name, value) : buildText(name, value);
    }
    p.divideLine = str(element.divideLine) == Flag::yes;
    p.addSpace = str(element.addSpace) == Flag::yes;
    p.bold = str(element.fontBold) == Flag::yes;
    return p;
}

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
    // A cell needs only the layout, not a copy of the whole element.
    const PrinterPos pos = layoutOf(element, picPrint);
    columns.append(PosColumn(pos.styles(), pos.name, width, hasChinese(pos.name), str(element.columnName),
                             str(element.elementType)));
}

QList<PosColumn> PrinterPos::buildPosColumns(const QList<ContentList> &row)
{
    QList<PosColumn> columns;
    if (row.isEmpty())
        return columns;
    const auto widths = widthsFor(row.size(), str(row.first().ticketId) == u"test");
    for (qsizetype i = 0; i < row.size(); ++i)
        buildPrinterContent(row.at(i), columns, widths.at(i));
    return columns;
}

QList<PosColumn> PrinterPos::ticketBuildPosColumns(const QList<ContentList> &row,
                                                   const std::function<bool(const ContentList &)> &isActive)
{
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
    if (row.size() == 5)
        widths = {2, 2, 2, 2, 2};
    for (qsizetype i = 0; i < row.size(); ++i)
        buildPrinterContent(row.at(i), columns, widths.at(i), true);
    return columns;
}
