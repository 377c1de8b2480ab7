/*
 * Builds single TSPL commands as text, without sending them or keeping state. Each builder passes
 * its command word and parameters to createLine(), which adds the separators and the line end.
 * Text that comes from data goes through quoted() first, while other string parameters are
 * inserted as given, so callers must check those themselves.
 */
#include "pub/printer/tspl/tspl_command.h"

QString TSPLCommand::createLine(const QString &command, const QStringList &params)
{
    // {"40 mm", "30 mm"} with SIZE gives "SIZE 40 mm,30 mm " and CR LF. Without parameters both
    // blanks remain, so CLS is followed by two of them.
    return command + u' ' + createString(params) + u' ' + QStringLiteral("\r\n");
}

QString TSPLCommand::setSize(const QString &widthMm, const QString &heightMm)
{
    return createLine(QStringLiteral("SIZE"), {widthMm + QStringLiteral(" mm"), heightMm + QStringLiteral(" mm")});
}

QString TSPLCommand::setGap()
{
    return createLine(QStringLiteral("GAP"), {QStringLiteral("2 mm"), QStringLiteral("0 mm")});
}

QString TSPLCommand::setReference(const QString &x, const QString &y)
{
    return createLine(QStringLiteral("REFERENCE"), {x, y});
}

QString TSPLCommand::setDirection(const QString &direction)
{
    return createLine(QStringLiteral("DIRECTION"), {direction});
}

QString TSPLCommand::setSpeed()
{
    return createLine(QStringLiteral("SPEED"), {QStringLiteral("3")});
}

QString TSPLCommand::beep()
{
    return createLine(QStringLiteral("BEEP"));
}

QString TSPLCommand::clearCache()
{
    return createLine(QStringLiteral("CLS"));
}

QString TSPLCommand::quoted(const QString &text)
{
    QString out;
    // Room for the text and its two quotes; escapes make the result longer, and the string then
    // grows by itself.
    out.reserve(text.size() + 2);
    out.append(u'"');
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // A quote inside the text becomes the four characters \["], so a"b is written as "a\["]b".
        if (u == u'"')
            out.append(QStringLiteral("\\[\"]"));
        else if (u == u'\n' || u == u'\r' || u == u'\t')
            out.append(u' ');
        else if (u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F))
            continue;
        else
            out.append(c);
    }
    out.append(u'"');
    return out;
}

QString TSPLCommand::printText(const QString &text, int x, int y, int heightMul, int widthMul)
{
    QString t = text;
    // These replacements must run before quoted(): the second one produces a double quote, which
    // still has to be escaped.
    t.replace(QChar(0x00B4), u'\'');
    t.replace(QChar(0x00BB), u'"');
    t.replace(QChar(0x2022), QChar(0x00B7));
    // The width multiplier goes before the height, the reverse of this function's parameters:
    // height 2 and width 1 are written as 1,2.
    return createLine(QStringLiteral("TEXT"),
                      {QString::number(x), QString::number(y), QStringLiteral("\"TSS24.BF2\""), QStringLiteral("0"),
                       QString::number(widthMul), QString::number(heightMul), quoted(t)});
}

QString TSPLCommand::printBarcode(const QString &code, int height, int x, int y)
{
    // The 0 after the height turns off the printer's own readable caption;
    // TSPLGenerator::barcode() prints one as a separate TEXT line.
    return createLine(QStringLiteral("BARCODE"),
                      {QString::number(x), QString::number(y), QStringLiteral("\"128\""), QString::number(height),
                       QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("4"),
                       quoted(code)});
}

QString TSPLCommand::printIt(const QString &first, const QString &second)
{
    return createLine(QStringLiteral("PRINT"), {first, second});
}

QString TSPLCommand::close()
{
    return createLine(QStringLiteral("EOP"));
}

QString TSPLCommand::openDraw()
{
    return createLine(QStringLiteral("CASHDRAWER"), {QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("0")});
}
