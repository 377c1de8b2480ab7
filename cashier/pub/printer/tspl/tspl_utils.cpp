#include "pub/printer/tspl/tspl_utils.h"

#include <cmath>

TSPLUtils &TSPLUtils::instance()
{
    thread_local TSPLUtils ins;
    return ins;
}

void TSPLUtils::initDots()
{
    curDotsX = 12;
    _curDotsY = 12;
    firstLines = true;
}

void TSPLUtils::offSetCurDotsY(int lines)
{
    _curDotsY += lines * 24 + 12;
}

int TSPLUtils::getPageWidth(const TSPLProfile &profile, int space)
{
    return profile.paperSize.width * 8 - space;
}

int TSPLUtils::getTextLen(const QString &text, int widthMul)
{
    int len = 0;
    for (QChar c : text)
        len += getChartDots(c) * widthMul;
    firstLines = false;
    return len;
}

int TSPLUtils::getLastLineTextOffset(const TSPLProfile &profile, PosAlign align) const
{
    const int w = getPageWidth(profile);
    switch (align) {
    case PosAlign::center:
        return int(std::floor((w - curDotsX + 12) / 2.0));
    case PosAlign::right:
        return (w - 24) - curDotsX + 12;
    case PosAlign::left:
        break;
    }
    return 12;
}

QList<Position> TSPLUtils::getTextPositions(const QString &text, const TSPLProfile &profile, const PosStyles &styles)
{
    const int w = getPageWidth(profile);
    const int edge = w - 24;
    const int widthMul = std::max(1, styles.width);
    const int step = std::max(1, styles.height) * 24 + 12;
    QList<Position> lines;
    // The cursor starts at 12 on a fresh label; it is also moved by barcodes and blank lines, so
    // the first text after those stands below them.
    int y = _curDotsY;
    int x = 12;
    qsizetype start = 0;
    curDotsX = 12;
    qsizetype i = 0;
    while (i < text.size()) {
        const int next = x + getChartDots(text.at(i)) * widthMul;
        if (next > edge) {
            if (i == start) {
                // A single character wider than the line stands alone on it.
                lines.append({start, i + 1, 12, y});
                y += step;
                x = 12;
                start = ++i;
                continue;
            }
            lines.append({start, i, 12, y});
            y += step;
            x = 12;
            start = i;
            continue;
        }
        if (next == edge) {
            lines.append({start, i + 1, 12, y});
            y += step;
            x = 12;
            start = ++i;
            continue;
        }
        x = next;
        curDotsX = x;
        ++i;
    }
    if (start < text.size() || lines.isEmpty()) {
        lines.append({start, text.size(), getLastLineTextOffset(profile, styles.align), y});
        _curDotsY = y + step;
    } else {
        // The text ended exactly at the edge: the cursor already stands on the next line.
        _curDotsY = y;
    }
    firstLines = false;
    return lines;
}
