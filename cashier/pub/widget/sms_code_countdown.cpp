#include "pub/widget/sms_code_countdown.h"

#include "intl/messages.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"

SmsCodeCountdown::Step SmsCodeCountdown::next(int timeCount)
{
    if (timeCount > 0)
        return {timeCount - 1, QString::number(timeCount - 1) + QStringLiteral("s"), false};
    return {seconds, Messages::text(QStringLiteral("reacquire")), true};
}

void SmsCodeCountdown::start(QObject *owner, std::function<int()> timeCount, std::function<void(const Step &)> apply)
{
    AppToast::showToast(Messages::text(QStringLiteral("SMSVerificationCodeToast")));
    stop();
    auto *timer = new AppTimer(owner);
    timer->setInterval(1000);
    _timer = timer;
    QObject::connect(timer, &AppTimer::timeout, owner,
                     [this, timeCount = std::move(timeCount), apply = std::move(apply)] {
                         const Step step = next(timeCount());
                         if (step.enabled)
                             stop();
                         apply(step);
                     });
    timer->start();
}

void SmsCodeCountdown::stop()
{
    if (AppTimer *timer = _timer.data()) {
        _timer = nullptr;
        timer->stop();
        timer->deleteLater();
    }
}
