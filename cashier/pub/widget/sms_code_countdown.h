#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class AppTimer;

// The count-down of a get-code control after an SMS code was sent: a toast, then one tick a
// second. The ticks count the label down from "59s" to "0s" with the control disabled; the 61st
// shows "reacquire", gives the count back its 60, enables the control and ends the count-down.
// The owner keeps the count and the label in its own state; this holds the rule and the timer.
class SmsCodeCountdown {
public:
    static constexpr int seconds = 60;
    struct Step {
        int timeCount = seconds;
        QString autoCodeText;
        bool enabled = false;
    };
    // What the tick after a count of `timeCount` shows.
    static Step next(int timeCount);

    SmsCodeCountdown() = default;
    SmsCodeCountdown(const SmsCodeCountdown &) = delete;
    SmsCodeCountdown &operator=(const SmsCodeCountdown &) = delete;
    ~SmsCodeCountdown() { stop(); }

    // Shows "SMSVerificationCodeToast" and (re)starts the ticks on a timer that `owner` holds:
    // each tick hands `apply` the step after the count `timeCount` answers. The last step stops
    // the timer before it is applied.
    void start(QObject *owner, std::function<int()> timeCount, std::function<void(const Step &)> apply);
    void stop();
    bool running() const { return !_timer.isNull(); }

private:
    QPointer<AppTimer> _timer;
};
