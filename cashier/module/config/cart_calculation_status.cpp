/*
 * Tracks whether the cart total can be relied on, from the numbered calculations sent and
 * answered. started and ended move the state between pending, failed and settled, and a one-shot
 * timer raises the calculating sign if the answer is slow. Each visible step emits changed().
 */
#include "module/config/cart_calculation_status.h"

#include "intl/messages.h"
#include "utils/app_toast.h"
#include "utils/app_clock.h"

CartCalculationStatus::CartCalculationStatus(QObject *parent) : QObject(parent) {}

CartCalculationStatus::~CartCalculationStatus() = default;

void CartCalculationStatus::_stopTimer()
{
    if (_timer) {
        _timer->stop();
        _timer->deleteLater();
        _timer = nullptr;
    }
}

void CartCalculationStatus::started(qint64 seqId)
{
    // Updated even while pending, so the answer to the earlier request no longer matches and is
    // ignored in ended.
    _seqId = seqId;
    // The timer keeps running from the first request: with sends at 0 and 300 ms the sign is due
    // at 400, not 700.
    if (_pending)
        return; // the cart has been calculating since the first of the overlapping requests
    _pending = true;
    _signDue = false;
    // Made now, so that it follows whichever clock source is installed.
    _timer = new AppTimer(this);
    _timer->setSingleShot(true);
    connect(_timer, &AppTimer::timeout, this, [this] {
        if (!_pending)
            return;
        _signDue = true;
        Q_EMIT changed();
    });
    _timer->start(signDelayMs);
    Q_EMIT changed();
}

void CartCalculationStatus::ended(qint64 seqId, std::optional<QString> error)
{
    if (seqId != _seqId || !_pending)
        return;
    _pending = false;
    _signDue = false;
    _stopTimer();
    // A success passes none and so clears an earlier failure, which stays stored but hidden while
    // a new calculation is out.
    _error = std::move(error);
    Q_EMIT changed();
}

void CartCalculationStatus::reset()
{
    const bool was = !settled();
    // _seqId stays, yet a late answer changes nothing because ended requires _pending.
    _pending = false;
    _signDue = false;
    _stopTimer();
    _error.reset();
    if (was)
        Q_EMIT changed();
}

QString CartCalculationStatus::failureReason() const { return failed() ? _error->trimmed() : QString(); }

QString CartCalculationStatus::payRefusal() const
{
    // During the first 400 ms this gives no text, although refusesPayment already refuses.
    if (showsSign())
        return Messages::text("cartCalculating");
    return failed() ? Messages::text("cartTotalNotCalculated") : QString();
}

bool CartCalculationStatus::refusesPayment() const
{
    if (settled())
        return false;
    AppToast::showToastCenter(Messages::text(_pending ? "cartCalculating" : "cartTotalNotCalculated"));
    return true;
}

#include "moc_cart_calculation_status.cpp"
