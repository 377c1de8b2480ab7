#pragma once

#include <QString>

#include <cstddef>

// The short pinyin form of a text: each Chinese character becomes the first letter of its most
// customary reading (upper case), every other character stays as it is. The table is generated at
// build time from the Unihan readings (scripts/make_pinyin_initials.py).
class PinyinInitials {
public:
    struct Range {
        char32_t first;
        char32_t last;
        char letter;
    };
    static const Range ranges[];
    static const std::size_t rangeCount;

    // The initial of one code point; 0 when it has no reading.
    static char initialOf(char32_t codePoint);
    static QString of(const QString &text);
};
