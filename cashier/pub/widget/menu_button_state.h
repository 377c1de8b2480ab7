#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

// The rules of the drop-down buttons, apart from their views.
class MenuButtonState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static MenuButtonState *create(QQmlEngine *, QJSEngine *) { return new MenuButtonState; }

    // The entries of an open menu of `count` items: -1 for a separator, else the item's index.
    // The separator stands between items, and above the first one when `separatorOnTop`.
    Q_INVOKABLE static QList<int> entries(int count, bool separatorOnTop);

    // The serial-port chooser: a port taken by the other device (its text holds "(已被") cannot
    // be chosen; otherwise the first index of the text. -1 = ignored.
    Q_INVOKABLE static int scrollMenuChoice(const QStringList &items, const QString &text);
    Q_INVOKABLE static bool isTakenPort(const QString &text);

    // The drop-down selector: the first index of the chosen text (a text listed twice reports its
    // first place).
    Q_INVOKABLE static int selectedMenuChoice(const QStringList &items, const QString &text);
    // The drop-down selector's open list: the button's row and one row per item, each `rowHeight`
    // high, at most `cap`.
    Q_INVOKABLE static qreal dropListHeight(qreal rowHeight, int itemCount, qreal cap);

    // The language chooser's title: the name of the first item whose value is `currentValue`,
    // else the first item's name; with no items, `previousTitle`. Items are maps with "name" and
    // "value".
    Q_INVOKABLE static QString languageTitle(const QVariantList &items, const QVariant &currentValue,
                                             const QString &previousTitle);

    // The print-copies chooser: the four translated texts, in the language of the moment it is
    // asked, mapped to 0 .. 3 (in order).
    Q_INVOKABLE static QVariantList printCopies();
};
