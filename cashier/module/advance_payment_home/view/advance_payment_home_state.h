#pragma once

// The page of route "/home", the pay-first counter: from its first frame it follows the goods
// pushes of the event bus (as the table screen does) and shows the view its route asked for; a
// back request in a fast-food shop asks whether to leave the program; when the page ends, every
// option panel of the operation column closes.

#include "module/config/after_payment_home_state.h"

#include <QObject>
#include <QQmlEngine>

class AdvancePaymentHomeState : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    // The route argument that chooses the first view: true (or absent) ordering, false paying.
    static constexpr const char *dishesArgument = "dishes";

    explicit AdvancePaymentHomeState(QObject *parent = nullptr);
    ~AdvancePaymentHomeState() override;

    // After the first frame: the goods pushes, and the view of the route argument.
    Q_INVOKABLE void initState();
    // A back request: refused; in a fast-food shop it opens the exit prompt.
    Q_INVOKABLE bool popRequested();
    Q_INVOKABLE void backRequested() { popRequested(); }
    // The page ends: the operation panel's options close (failures are ignored).
    Q_INVOKABLE void pageEnded();

private:
    AfterPaymentHomeState _pushes;
    bool _ended = false;
};
