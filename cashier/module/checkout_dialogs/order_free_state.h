#pragma once

// The free-order dialog: the reason (a preset chip or typed text, required) handed to the checkout
// of the shop's business mode, which records the whole order as free and settles it.

#include "module/checkout_dialogs/reason_choice.h"

#include <QQuickItem>

class OrderFreeState : public ReasonChoice {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isFromQuickMeal MEMBER _isFromQuickMeal NOTIFY isFromQuickMealChanged)
public:
    explicit OrderFreeState(QObject *parent = nullptr);

    // "determine": an empty reason is refused with a toast (false); otherwise the checkout starts
    // the free order and the dialog of `view` closes (true).
    Q_INVOKABLE bool confirm(QQuickItem *view);
    // Hands the reason to the checkout of the current business mode.
    void handOver(const QString &reason) const;

Q_SIGNALS:
    void isFromQuickMealChanged();

private:
    bool _isFromQuickMeal = false;
};
