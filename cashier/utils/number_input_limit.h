#pragma once

#include "utils/text_edit_value.h"

#include <QString>

// Keeps amount fields to plain decimal numbers with at most two decimals (or the places given). Every edit is seen as an
// old and a new value; the formatter gives the value the field keeps. A rejected edit leaves the
// old text with the caret where it was.
class NumberInputLimit {
public:
    // Every user passes "-.0123456789"; "-" is dropped at the first check, so it can never be
    // typed into a number.
    explicit NumberInputLimit(QString allowedChars = QStringLiteral("-.0123456789"), int decimals = maxDecimals);

    TextEditValue formatEditUpdate(const TextEditValue &oldValue, const TextEditValue &newValue);
    // What an amount field keeps when its whole text goes from `oldText` to `newText`.
    static QString keptAmount(const QString &oldText, const QString &newText);

    // Decimal places: 0 without "."; else the length between the first "." and the next one (or
    // the end).
    static int getDecimalAfterLength(const QString &text);

    static constexpr int maxDecimals = 2;

private:
    bool accepts(const QString &oldText, const QString &newText, const QString &inserted);

    QString _allowedChars;
    int _decimals;
    bool _checked = false;
};
