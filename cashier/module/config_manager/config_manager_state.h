#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QCoro/QCoroTask>

// The print settings page's tabs: the tab the route asked for, read once when the page starts, and
// the tab shown. A tap on a tab asks the permission gate for it first and switches only when it
// grants; the tab the page opens on is asked for too, so that no caller opens the page unguarded
// (a refusal there leaves the page).
class ConfigManagerState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(bool opened READ opened NOTIFY currentIndexChanged)
public:
    static constexpr int tabCount = 4;

    explicit ConfigManagerState(QObject *parent = nullptr);

    int currentIndex() const { return _currentIndex; }
    bool opened() const { return _opened; }

    // The title keys of the four tabs, in order.
    Q_INVOKABLE static QStringList tabTitleKeys();
    Q_INVOKABLE void start();
    Q_INVOKABLE void requestTab(int index);

Q_SIGNALS:
    void currentIndexChanged();

private:
    QCoro::Task<> _start();
    QCoro::Task<> _requestTab(int index);
    static QCoro::Task<bool> _allowed(int index);

    int _currentIndex = 0;
    bool _opened = false;
    bool _started = false;
};
