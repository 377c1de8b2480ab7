#pragma once

// The order-way dialog: the shop's cashier order way ("1" number plate, "2" table, "3" either,
// "4" neither) chosen, saved in the shop's order configuration and applied to the current selling
// screen.

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QVariantList>

#include <QQuickItem>

class SetAdvanceOrderTypeState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isFromQuickMeal MEMBER _isFromQuickMeal NOTIFY changed)
    Q_PROPERTY(QString cashierOrderWay READ cashierOrderWay WRITE setCashierOrderWay NOTIFY changed)
    Q_PROPERTY(QVariantList ways READ ways CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
public:
    using QObject::QObject;

    // Starts from the shop's current way.
    Q_INVOKABLE void onInit();
    QString cashierOrderWay() const { return _cashierOrderWay; }
    void setCashierOrderWay(const QString &way);
    // {"code", "label"} of the four ways, in order.
    static QVariantList ways();
    bool busy() const { return _busy; }

    // "determine": saves the way on the server; only an accepted way becomes the shop's and is
    // applied to the selling screen. The dialog of `view` closes either way. A tap while the call
    // runs is ignored.
    Q_INVOKABLE void determine(QQuickItem *view);
    QCoro::Task<bool> save();

Q_SIGNALS:
    void changed();

private:
    QCoro::Task<> determineTask(QPointer<QQuickItem> view);
    bool _isFromQuickMeal = false;
    QString _cashierOrderWay;
    bool _busy = false;
};
