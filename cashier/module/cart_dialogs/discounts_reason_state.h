#pragma once

// The reason chooser's two small dialogs: a reason of the cashier's own, typed in the free-text
// remark dialog attached to the chooser, and the confirmation that drops a typed reason.

#include <QObject>
#include <QQmlEngine>
#include <QString>

class QQuickItem;

class DiscountsReasonState : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;

    // Opens the remark dialog on `anchor` (centred on it, or above it); a non-empty text it
    // returns is reported through chosen.
    Q_INVOKABLE void askCustomReason(QQuickItem *anchor, bool centred);
    // Asks "confirmDelete"; once confirmed, reports `fallback` (the first preset).
    Q_INVOKABLE void askDelete(const QString &fallback);

Q_SIGNALS:
    void chosen(const QString &reason);
};
