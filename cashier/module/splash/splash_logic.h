#pragma once

#include <QObject>
#include <QQmlEngine>

// The splash page's state: once the process-wide start-up has ended, runs the late start-up,
// waits 800 ms and replaces the splash route by the login page, whether the late start-up
// succeeded or not.
class SplashLogic : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool finished READ finished NOTIFY finishedChanged)
public:
    static constexpr int delayMs = 800;

    explicit SplashLogic(QObject *parent = nullptr);
    Q_INVOKABLE void start();
    bool finished() const { return _finished; }

Q_SIGNALS:
    void finishedChanged();

private:
    QCoro::Task<> run();
    bool _started = false;
    bool _finished = false;
};
