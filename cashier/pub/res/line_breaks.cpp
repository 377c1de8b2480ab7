#include "pub/res/line_breaks.h"

namespace {

// Hiragana and katakana with their marks, the prolonged sound mark included.
bool isKana(QChar c)
{
    return (c.unicode() >= 0x3041 && c.unicode() <= 0x309F) || (c.unicode() >= 0x30A0 && c.unicode() <= 0x30FF);
}

} // namespace

QString LineBreaks::kanaKeptWhole(const QString &text)
{
    QString out;
    out.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        out += text.at(i);
        if (i + 1 < text.size() && isKana(text.at(i)) && isKana(text.at(i + 1)))
            out += QChar(0x2060);
    }
    return out;
}

#include "moc_line_breaks.cpp"
