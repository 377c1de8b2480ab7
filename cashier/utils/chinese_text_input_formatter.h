#pragma once

#include "utils/text_edit_value.h"

#include <QRegularExpression>

// Keeps Chinese characters (U+4E00 to U+9FA5) out of a field.
class ChineseTextInputFormatter {
public:
    static const QRegularExpression &chineseRegExp();
    TextEditValue formatEditUpdate(const TextEditValue &oldValue, const TextEditValue &newValue) const;
};
