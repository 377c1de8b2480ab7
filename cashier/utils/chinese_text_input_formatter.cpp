/*
 * Refuses a whole edit when the new text holds a Chinese character anywhere: pasting "12中" into
 * "1" leaves "1", not "12".
 */
#include "utils/chinese_text_input_formatter.h"

const QRegularExpression &ChineseTextInputFormatter::chineseRegExp()
{
    static const QRegularExpression pattern(QStringLiteral("[\u4e00-\u9fa5]"));
    return pattern;
}

TextEditValue ChineseTextInputFormatter::formatEditUpdate(const TextEditValue &oldValue,
                                                          const TextEditValue &newValue) const
{
    return newValue.text.contains(chineseRegExp()) ? oldValue : newValue;
}
