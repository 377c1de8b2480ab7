#include "utils/number_input_limit.h"

#include <algorithm>

namespace {

// The part of the new text that the edit put in. Normal typing and pasting move the caret to the
// end of what was put in; otherwise the edit is found by the common prefix and suffix.
QString insertedText(const TextEditValue &oldValue, const TextEditValue &newValue)
{
    const int length = static_cast<int>(newValue.text.size());
    const int from = std::clamp(oldValue.caret, 0, length);
    const int to = std::clamp(newValue.caret, 0, length);
    if (to > from)
        return newValue.text.mid(from, to - from);
    const QString &a = oldValue.text;
    const QString &b = newValue.text;
    qsizetype prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < a.size() - prefix && suffix < b.size() - prefix
           && a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix])
        ++suffix;
    return b.mid(prefix, b.size() - prefix - suffix);
}

bool hasMinusInside(const QString &text) { return text.indexOf(u'-', 1) > 0; }

} // namespace

NumberInputLimit::NumberInputLimit(QString allowedChars, int decimals)
    : _allowedChars(std::move(allowedChars))
    , _decimals(decimals)
{
}

int NumberInputLimit::getDecimalAfterLength(const QString &text)
{
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return 0;
    const qsizetype next = text.indexOf(u'.', point + 1);
    return static_cast<int>((next < 0 ? text.size() : next) - point - 1);
}

TextEditValue NumberInputLimit::formatEditUpdate(const TextEditValue &oldValue, const TextEditValue &newValue)
{
    // Deletions and replacements that do not lengthen the text always pass. Every lengthening
    // edit is checked, also typing at either end of the number.
    if (newValue.text.size() <= oldValue.text.size())
        return newValue;
    if (accepts(oldValue.text, newValue.text, insertedText(oldValue, newValue)))
        return newValue;
    return {oldValue.text, std::clamp(oldValue.caret, 0, static_cast<int>(oldValue.text.size()))};
}

bool NumberInputLimit::accepts(const QString &oldText, const QString &newText, const QString &inserted)
{
    if (!_checked) {
        _allowedChars.remove(u'-');
        _checked = true;
    }
    // 1. Only allowed characters go in (a paste of several digits included).
    for (const QChar ch : inserted)
        if (!_allowedChars.contains(ch))
            return false;
    // 2. At most two decimals (or the places given), and one point at most (a pasted "1.5" into
    // "2.3" included).
    if (getDecimalAfterLength(newText) > _decimals || newText.count(u'.') > 1)
        return false;
    const bool oldHasPoint = oldText.contains(u'.');
    const bool insertsPoint = inserted == QStringLiteral(".");
    // 3. Negative numbers.
    if (oldText.startsWith(u'-')) {
        if (oldHasPoint && insertsPoint)
            return false;
        if (oldHasPoint && newText.size() > 2 && newText[2] != u'.' && newText[1] == u'0')
            return false;
        if (newText.size() > 2 && newText.startsWith(QStringLiteral("-00")))
            return false;
        if (newText.size() > 2 && !newText.contains(u'.') && newText[1] == u'0')
            return false;
        return newText.startsWith(u'-');
    }
    // 4. Numbers that begin with 0.
    if (oldText.startsWith(u'0')) {
        if (newText.size() > 1 && newText.startsWith(QStringLiteral("00")))
            return false;
        if (hasMinusInside(newText))
            return false;
        if (oldHasPoint && insertsPoint)
            return false;
        if (newText.startsWith(u'0') && newText.size() > 1 && newText[1] != u'.')
            return false;
        return true;
    }
    // 5. Everything else.
    if (!newText.contains(u'.'))
        return true;
    if (hasMinusInside(newText))
        return false;
    if (oldHasPoint && insertsPoint)
        return false;
    if (oldHasPoint && !oldText.startsWith(u'.') && newText.startsWith(u'0'))
        return false;
    return true;
}

QString NumberInputLimit::keptAmount(const QString &oldText, const QString &newText)
{
    NumberInputLimit limit;
    return limit.formatEditUpdate({oldText, int(oldText.size())}, {newText, int(newText.size())}).text;
}
