#pragma once

// The layout faults still to mend, read from "layout_faults.txt" in the test data: one a line,
// "<view> | <item> | <text> | <language> | <rule>", sorted. A check fails on every finding that is
// not there; a listed one that a check looks for and no longer finds is told on the error stream,
// so the line can be struck out. The list shrinks as faults are mended; it grows only where the
// check's reach does (the mirrored views of the right-to-left languages).

#include "golden_file.h"

#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>

#include <iostream>

namespace layout_inventory {

// The finding's line as the list writes it; `item` is "<name>" or "<name> \"<text>\"".
inline QString line(const QString &view, const QString &item, const QString &language, const QString &rule)
{
    QString name = item, text;
    if (const qsizetype quote = item.indexOf(QStringLiteral(" \"")); quote >= 0 && item.endsWith(u'"')) {
        name = item.left(quote);
        text = item.mid(quote + 2, item.size() - quote - 3);
    }
    return QStringList{view, name, text, language, rule}.join(QStringLiteral(" | "));
}

inline const QStringList &listed()
{
    static const QStringList lines = [] {
        QStringList out;
        QFile file(GoldenFile::path(QStringLiteral("layout_faults.txt")));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::cerr << "layout inventory: cannot read " << file.fileName().toStdString() << '\n';
            return out;
        }
        for (const QString &l : QString::fromUtf8(file.readAll()).split(u'\n'))
            if (!l.trimmed().isEmpty() && !l.startsWith(u'#'))
                out << l;
        return out;
    }();
    return lines;
}

inline bool isListed(const QString &findingLine)
{
    return listed().contains(findingLine);
}

// Tells the listed faults of `view` in `language` that `found` (the listed lines a check of that
// view and language met) no longer holds.
inline void tellMended(const QString &view, const QString &language, const QSet<QString> &found)
{
    for (const QString &l : listed()) {
        const QStringList parts = l.split(QStringLiteral(" | "));
        if (parts.size() == 5 && parts.at(0) == view && parts.at(3) == language && !found.contains(l))
            std::cerr << "layout inventory: no longer found, strike it out: " << l.toStdString() << '\n';
    }
}

} // namespace layout_inventory
