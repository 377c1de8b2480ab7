#include "pub/res/line_breaks.h"

#include <algorithm>

QString LineBreaks::kanaKeptWhole(const QString &text)
{
    const auto isKana = [](QChar c) {
        const QChar::Script script = c.script();
        // The middle dot (U+30FB) is a mark between words, not a kana.
        return c.unicode() != 0x30FB && (script == QChar::Script_Hiragana || script == QChar::Script_Katakana || c.unicode() == 0x30FC);
    };
    const auto isKanji = [](QChar c) { return c.script() == QChar::Script_Han; };
    if (std::none_of(text.begin(), text.end(), isKana))
        return text;
    QString out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        out += c;
        if (i + 1 == text.size())
            break;
        const QChar next = text.at(i + 1);
        const bool letters = (isKana(c) || isKanji(c)) && (isKana(next) || isKanji(next));
        if (letters && !(isKana(c) && isKanji(next)))
            out += QChar(0x2060);
    }
    return out;
}

#include "moc_line_breaks.cpp"
