#pragma once

// The reason chooser's two small dialogs: a reason of the cashier's own, typed in the free-text
// remark dialog attached to the chooser, and the confirmation that drops a typed reason.

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QStringList>

#include <QQuickItem>

class DiscountsReasonState : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    // Whether `reason` is one of the cashier's own: it matches none of the preset texts. No
    // reason at all is not one (the chooser then offers the box to type one).
    static bool isCustom(const QString &reason, const QStringList &presets);
    Q_INVOKABLE bool custom(const QString &reason, const QStringList &presets) const { return isCustom(reason, presets); }

    // Opens the remark dialog on `anchor` (centred on it, or above it); a non-empty text it
    // returns is reported through chosen.
    Q_INVOKABLE void askCustomReason(QQuickItem *anchor, bool centred);
    // Asks "confirmDelete"; once confirmed, reports `fallback` (the first preset).
    Q_INVOKABLE void askDelete(const QString &fallback);

Q_SIGNALS:
    void chosen(const QString &reason);
};
