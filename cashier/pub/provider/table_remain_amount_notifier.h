#pragma once

#include <QObject>
#include <QQmlEngine>

// The shop's switch that makes the tables show their amount left to pay ("tableRemainAmountSwitch").
// One notifier serves the table tiles, the state panel, the search results and the amount
// computations (the table screen computes the amounts again when it is switched on in dinner mode).
class TableRemainAmountNotifier : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TableRemainAmount)
    QML_SINGLETON
    Q_PROPERTY(bool on READ isOn NOTIFY changed)
public:
    static TableRemainAmountNotifier &instance();
    static TableRemainAmountNotifier *create(QQmlEngine *, QJSEngine *);

    // The stored switch (read again on every call, so a change by the settings is seen at once).
    bool isOn() const;
    // Stores the switch and signals the change.
    Q_INVOKABLE void setOn(bool on);

Q_SIGNALS:
    void changed();

private:
    TableRemainAmountNotifier() = default;
};
