#pragma once

// The pay-first counter's dishes-view flag, an app-wide state that outlives the counter screen.

#include <QObject>

// Whether the counter shows the goods browser (true) rather than another panel; the counter's
// state controller copies its flag here.
class IsDishesProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool state READ state NOTIFY changed)
public:
    static IsDishesProvider &instance();
    bool state() const { return _state; }
    void setState(bool value);

Q_SIGNALS:
    void changed();

private:
    IsDishesProvider() = default;
    bool _state = true;
};

inline IsDishesProvider &isDishesProvider() { return IsDishesProvider::instance(); }
