#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The main-cashier switch of the personal centre: whether this register is the shop's main
// cashier, as last read from the server, and the change of it. Binding asks first in the
// main-cashier dialog; unbinding does not.
class BindPrintLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool bound READ bound NOTIFY boundChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    explicit BindPrintLogic(QObject *parent = nullptr);

    // The binding known to the device ("1": the main cashier; off before the first read).
    Q_INVOKABLE void onInit();
    // The switch was flipped to `value`.
    Q_INVOKABLE void toggle(bool value) { change(value); }
    QCoro::Task<> change(bool value);

    bool bound() const { return _bound; }
    bool busy() const { return _busy; }

Q_SIGNALS:
    void boundChanged();
    void busyChanged();

private:
    void setBound(bool bound);
    bool _bound = false;
    bool _busy = false;
};
