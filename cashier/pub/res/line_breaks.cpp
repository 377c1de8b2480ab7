#include "pub/res/line_breaks.h"

#include "intl/messages_controller.h"

QString LineBreaks::kanaKeptWhole(const QString &text)
{
    // One rule for every Japanese line, the clause texts' and the plain texts'.
    return MessagesController::wordsKeptWhole(text);
}

#include "moc_line_breaks.cpp"
