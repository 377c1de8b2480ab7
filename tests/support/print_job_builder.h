/*
 * Composes print jobs from nested calls: element() fills in the fields the builders share,
 * styled() and divided() take an element by value and return the changed copy, and job() wraps
 * finished rows into a PrintContent. Since nothing is shared, one element can be reused in several
 * rows.
 */
#pragma once

#include "pub/entity/print/print_content.h"

#include <QString>

// Small builders of print jobs for printer tests and benchmarks.
namespace PrintJobBuilder {

inline ContentList element(const QString &columnName, const QString &name, const QString &value = QString())
{
    ContentList e;
    e.columnName = columnName;
    e.elementName = name;
    e.elementValue = value;
    e.textAlign = QStringLiteral("0");
    e.fontSize = QStringLiteral("0");
    e.fontBold = QStringLiteral("0");
    e.divideLine = QStringLiteral("0");
    e.addSpace = QStringLiteral("0");
    e.ticketId = QStringLiteral("12345602");
    return e;
}

// Printed words may go in the name, the value or both; with no value given, that field stays a
// null string.
inline ContentList text(const QString &name, const QString &value = QString())
{
    return element(QStringLiteral("text"), name, value);
}

// Sets size, alignment and weight together, so arguments left out reset alignment to "0" and bold
// to "0" even if the element had others.
inline ContentList styled(ContentList e, const QString &fontSize, const QString &align = QStringLiteral("0"),
                          bool bold = false)
{
    e.fontSize = fontSize;
    e.textAlign = align;
    e.fontBold = bold ? QStringLiteral("1") : QStringLiteral("0");
    return e;
}

inline ContentList divided(ContentList e)
{
    e.divideLine = QStringLiteral("1");
    return e;
}

inline ContentList space()
{
    ContentList e = element(QStringLiteral("space"), QString());
    e.addSpace = QStringLiteral("1");
    return e;
}

inline PrintContent job(const QList<QList<ContentList>> &rows)
{
    PrintContent p;
    p.printId = QStringLiteral("p-1");
    p.flowId = QStringLiteral("f-1");
    p.printNum = 1;
    p.contentList = rows;
    return p;
}

// A goods line: name, quantity, amount.
inline QList<ContentList> goodsRow(const QString &name, const QString &qty, const QString &amount)
{
    return {element(QStringLiteral("skuName"), QString(), name), element(QStringLiteral("skuNum"), QString(), qty),
            element(QStringLiteral("goodsAmount"), QString(), amount)};
}

} // namespace PrintJobBuilder
