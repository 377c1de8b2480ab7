/*
 * Builds the short form by a binary search per code point in `ranges`, which must be sorted by
 * `first` and free of overlaps.
 */
#include "module/commodity_manager/add_commodity/pinyin_initials.h"

#include <algorithm>

char PinyinInitials::initialOf(char32_t codePoint)
{
    const Range *end = ranges + rangeCount;
    const Range *it = std::upper_bound(ranges, end, codePoint,
                                       [](char32_t cp, const Range &range) { return cp < range.first; });
    if (it == ranges)
        return 0;
    // upper_bound finds the first range starting after the code point, so only the one before can
    // hold it; a gap gives 0.
    --it;
    return codePoint <= it->last ? it->letter : 0;
}

QString PinyinInitials::of(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const char32_t cp : text.toUcs4()) {
        if (const char letter = initialOf(cp))
            out += QLatin1Char(letter);
        else
            out += QString::fromUcs4(&cp, 1);
    }
    return out;
}
