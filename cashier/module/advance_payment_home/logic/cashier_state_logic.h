#pragma once

// The pay-first counter's view flag: true shows the ordering view (cart, operation panel, goods
// browser), false the paying view (bill, operation panel, pay panel). The flag is copied into
// `isDishesProvider` for the code that reads the shared state instead of this controller; only
// setDishes writes it.

#include <QObject>
#include <QQmlEngine>

class CashierStateLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the route binding of /home")
    Q_PROPERTY(bool dishes READ dishes NOTIFY updated)
public:
    static constexpr const char *typeName = "CashierStateLogic";

    explicit CashierStateLogic(QObject *parent = nullptr);

    static void registerType();
    // The registered controller; made and registered (with a log line naming the routes) when none is.
    static CashierStateLogic *to();

    bool dishes() const { return _dishes; }
    // Stores the flag, mirrors it into the shared state and redraws the counter's body.
    Q_INVOKABLE void setDishes(bool dishes);

Q_SIGNALS:
    void updated();

private:
    bool _dishes = true;
};
