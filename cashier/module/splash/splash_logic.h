#pragma once

#include "utils/seam_entry.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QString>

#include <functional>

// What the splash page waits for and runs of the program's start-up, which lies above it;
// installed once by the shell's wiring. An entry nobody installed writes the unset-seam line once:
// the page then waits for nothing and runs no late start-up.
struct SplashStart {
    // Calls `then` once the process-wide start-up has ended (at once when none runs); never when
    // `context` has gone.
    std::function<void(QObject *context, std::function<void()> then)> whenInitFinished;
    // The late start-up (it may throw).
    std::function<QCoro::Task<>()> lazyAuthorInit;
    // A start step that failed, as its log line says it (the self-test fails on any).
    std::function<void(const QString &failure)> noteStartFailure;

    static SplashStart &instance();
    // Each entry with whether it is set (for the seam manifest).
    static SeamEntries seamEntries();
};

// The splash page's state: once the process-wide start-up has ended, runs the late start-up,
// waits 800 ms and replaces the splash route by the login page, whether the late start-up
// succeeded or not. During the wait it prepares the login route (its controllers, its page built
// off screen, the icon font, its text fonts), so that the page shows as the wait ends.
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
    // The login route made ready during the wait (its controllers, its page, its fonts); the
    // prepared entry's id, -1 when the route could not be prepared.
    int prepareLoginPage();
    bool _started = false;
    bool _finished = false;
};
