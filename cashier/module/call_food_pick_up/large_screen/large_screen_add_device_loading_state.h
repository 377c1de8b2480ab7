#pragma once

#include <QObject>

#include <functional>

class AppTimer;

// The connecting dialog's time-out: every 15 s without success the failure toast shows and the
// dialog closes when it goes; cancel does the same at once. Neither stops the connection attempt.
class LargeScreenAddDeviceLoadingState : public QObject {
    Q_OBJECT
public:
    static constexpr int timeoutMs = 15000;

    explicit LargeScreenAddDeviceLoadingState(QObject *parent = nullptr);
    ~LargeScreenAddDeviceLoadingState() override;

    Q_INVOKABLE void cancel();

    std::function<void()> closeDialog;

private:
    void _failed();

    AppTimer *_timeoutTimer = nullptr;
};
