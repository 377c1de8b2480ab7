#pragma once

// The pay-first counter's order way. It holds no data: the way itself is the shop's, kept by
// UserInfoManager. Its update tells the views that show the way (the counter's cart title, the
// personal centre's order-way row) to read it again; it lies with the selling core because the
// personal centre follows it beside the counter that changes it.

#include <QObject>

class CashierOrderWayLogic : public QObject {
    Q_OBJECT
public:
    static constexpr const char *typeName = "CashierOrderWayLogic";

    explicit CashierOrderWayLogic(QObject *parent = nullptr) : QObject(parent) {}

    static void registerType();
    // The registered controller; a new one is registered for the app, without a log line, when
    // none is.
    static CashierOrderWayLogic *to();

    // The shop's way changed.
    void update() { Q_EMIT updated(); }

Q_SIGNALS:
    void updated();
};
