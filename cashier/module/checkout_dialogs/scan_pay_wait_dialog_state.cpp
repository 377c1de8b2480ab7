/*
 * Drives one opening of the wait dialog from open() to close(). Owner events, the single-shot
 * loading guard, the counter's ticks and the cashier's taps arrive here, and each change of phase
 * goes through _setState, which alone starts a counter. The counter calls back into _onTick, where
 * stepFor decides between querying, giving up and doing nothing. The pending row in _state is what
 * the query and cancel callbacks receive. Handlers check _open first, because a timer or an event
 * can still arrive after close().
 */
#include "module/checkout_dialogs/scan_pay_wait_dialog_state.h"

#include "intl/messages.h"
#include "module/scanner/global_scan_manager.h"
#include "pub/service/pending_payment_book.h"
#include "pub/widget/dialog/dialog_utils.h"
#include "pub/log/log_work.h"
#include "utils/app_clock.h"

namespace wait_pay {

DialogState DialogState::initial()
{
    DialogState state;
    state.loadingStartTime = AppClock::now();
    return state;
}

DialogState DialogState::copyWith(DialogStatus status, std::optional<QDateTime> startTime,
                                  std::optional<PayRowsInfo> row) const
{
    // A copy can replace the row but not clear it, so an event that brings no row leaves the known
    // payment in place for querying and cancelling.
    DialogState next = *this;
    next.dialogStatus = status;
    if (startTime)
        next.loadingStartTime = *startTime;
    if (row)
        next.payRowsInfo = std::move(row);
    return next;
}

QString contentOf(DialogStatus status)
{
    switch (status) {
    case DialogStatus::loading:
        return QStringLiteral("loading");
    case DialogStatus::waiting:
        return QStringLiteral("waiting");
    case DialogStatus::timeout:
        return QStringLiteral("timeout");
    }
    // Reached only by a value outside the enum.
    return QString();
}

int DialogState::getTotalSeconds() const
{
    if (dialogStatus != DialogStatus::waiting || !loadingStartTime.isValid())
        return 1;
    // Whole seconds, rounded down: 3700 ms gives 3, while 400 ms gives 0 and is raised to 1. A
    // clock set back makes the difference negative, which also ends as 1.
    return int(std::max<qint64>(1, loadingStartTime.msecsTo(AppClock::now()) / 1000));
}

} // namespace wait_pay

// --- counter ---------------------------------------------------------------------------------------

TextNumTimer::TextNumTimer(int initialSeconds, std::function<void(int)> onTick, QObject *parent)
    : QObject(parent)
    , _count(initialSeconds)
    , _onTick(std::move(onTick))
    , _timer(new AppTimer(this))
{
    _timer->setInterval(1000);
    connect(_timer, &AppTimer::timeout, this, &TextNumTimer::_tick);
    _timer->start();
}

TextNumTimer::~TextNumTimer() { _timer->stop(); }

void TextNumTimer::stop()
{
    // The flag backs up the stopped timer: a tick that still arrives returns early, so neither the
    // count nor the owner's callback moves on.
    _stopped = true;
    _timer->stop();
}

void TextNumTimer::drop(QPointer<TextNumTimer> &counter, QObject *listener)
{
    if (!counter)
        return;
    // Often runs inside the counter's own tick callback, so the object must outlive this call.
    // Stopping and disconnecting silence it until the event loop deletes it, and the null pointer
    // lets the caller install a new counter at once.
    counter->stop();
    counter->disconnect(listener);
    counter->deleteLater();
    counter = nullptr;
}

void TextNumTimer::_tick()
{
    if (_stopped)
        return;
    const int c = _count;
    // Stepped before the callback, so the display is one ahead of the rule: a counter started at 1
    // shows 2 after one second, while the callback gets 1.
    _count = c + 1;
    Q_EMIT countChanged();
    // The callback may stop this counter (a time-out); it is deleted later, never here.
    if (_onTick)
        _onTick(c);
}

// --- dialog ----------------------------------------------------------------------------------------

ScanPayWaitDialogState::ScanPayWaitDialogState(RowCallback onCancel, RowCallback onQueryStatus, QObject *parent)
    : QObject(parent)
    , _onCancel(std::move(onCancel))
    , _onQueryStatus(std::move(onQueryStatus))
    , _state(DialogState::initial())
{
}

// Destroying an open dialog must still lift its pause of blind scanning.
ScanPayWaitDialogState::~ScanPayWaitDialogState() { close(); }

void ScanPayWaitDialogState::open()
{
    // A second call would restart the phase and replace the guard timer and the subscription of
    // the running opening.
    if (_open)
        return;
    _open = true;
    _checking = false;
    _state = DialogState::initial();
    // Paired with the resume in close(), which must name the same reason.
    GlobalScanManager::instance().pauseBlindScan(BlindScanPauseReason::scanPayDialog);
    _loadTimer = new AppTimer(this);
    _loadTimer->setSingleShot(true);
    connect(_loadTimer, &AppTimer::timeout, this, &ScanPayWaitDialogState::_onLoadingTimeout);
    _loadTimer->start(loadingTimeoutMs);
    QPointer<ScanPayWaitDialogState> self(this);
    _subscription = EventBusUtil::listen<WaitScanPayDialogEvent>(
        [self](const WaitScanPayDialogEvent &event) {
            if (self)
                self->_onEvent(event);
        },
        this);
    Q_EMIT changed();
}

void ScanPayWaitDialogState::close()
{
    if (!_open)
        return;
    // Cleared first, so that anything triggered while the rest is torn down finds the dialog
    // closed. With the check above, a close followed by the destructor resumes scanning once.
    _open = false;
    if (_loadTimer)
        _loadTimer->stop();
    GlobalScanManager::instance().resumeBlindScan(BlindScanPauseReason::scanPayDialog);
    _subscription.cancel();
    _dropCounter();
}

void ScanPayWaitDialogState::_dropCounter() { TextNumTimer::drop(_counter, this); }

QString ScanPayWaitDialogState::content() const
{
    // A time-out that never heard of its payment offers only to close.
    if (_state.dialogStatus == DialogStatus::timeout && !_state.payRowsInfo)
        return QStringLiteral("orphanTimeout");
    return wait_pay::contentOf(_state.dialogStatus);
}

int ScanPayWaitDialogState::counter() const { return _counter ? _counter->count() : 0; }

QString ScanPayWaitDialogState::counterText() const { return _counter ? _counter->text() : QString(); }

int ScanPayWaitDialogState::counterKey() const
{
    // The key is the millisecond part of the start, 0 to 999: a period begun at 12:00:05.250 has
    // key 250. Two periods can therefore share a key, so a caller that needs a new counter must
    // drop the old one itself.
    const QDateTime start = _state.loadingStartTime.isValid() ? _state.loadingStartTime : AppClock::now();
    return start.time().msec();
}

ScanPayWaitDialogState::Step ScanPayWaitDialogState::stepFor(int c)
{
    // Tested before the multiples of five, or a count of 50 would query instead of giving up.
    // Count 45 still queries and 46 times out.
    if (c > waitingSeconds)
        return Step::timeout;
    // Dense at first, then sparse: queries fall at 2, 4, 6, 8 and 10, then at 15, 20 and so on up
    // to 45.
    if (c >= 2 && c <= 10 && c % 2 == 0)
        return Step::query;
    if (c > 10 && c % 5 == 0)
        return Step::query;
    return Step::nothing;
}

void ScanPayWaitDialogState::_setState(DialogState next)
{
    _state = std::move(next);
    // Outside the waiting phase there is no counter. The key goes back to -1, which no real start
    // time yields.
    if (_state.dialogStatus != DialogStatus::waiting) {
        _dropCounter();
        _counterKeyOfTimer = -1;
    } else if (!_counter || _counterKeyOfTimer != counterKey()) {
        // A new waiting period: the counter starts at the whole seconds since its start, at least 1.
        const int initial = _state.getTotalSeconds();
        // A repeated waiting event with the same start never gets here, so its counter runs on.
        // For a new one, time since the start counts towards the limit: waiting reached 20.4
        // seconds after opening starts at 20, and the first tick queries.
        _dropCounter();
        QPointer<ScanPayWaitDialogState> self(this);
        _counter = new TextNumTimer(initial, [self](int c) {
            if (self)
                self->_onTick(c);
        }, this);
        _counterKeyOfTimer = counterKey();
        connect(_counter.data(), &TextNumTimer::countChanged, this, &ScanPayWaitDialogState::counterChanged);
    }
    Q_EMIT changed();
    // The counter's text changes along with the phase, even when the counter was just dropped and
    // the text becomes empty.
    Q_EMIT counterChanged();
}

void ScanPayWaitDialogState::_query()
{
    if (_onQueryStatus)
        _onQueryStatus(_state.payRowsInfo);
}

void ScanPayWaitDialogState::_onEvent(const WaitScanPayDialogEvent &event)
{
    if (!_open)
        return;
    if (event.rowOnly) {
        // The payment's ids as the server named them; the phase and its counter go on.
        if (event.row && _state.payRowsInfo) {
            // Replaced directly instead of through _setState, so no query is sent. Without a row
            // already held the event is ignored, since it may not introduce a payment.
            _state.payRowsInfo = *event.row;
            Q_EMIT changed();
        }
        return;
    }
    // Stays set for the rest of this opening; open() clears it.
    if (event.checking)
        _checking = true;
    DialogStatus status = DialogStatus::waiting;
    switch (event.status) {
    case WaitScanPayDialogEvent::Status::loading:
        status = DialogStatus::loading;
        break;
    case WaitScanPayDialogEvent::Status::waiting:
        status = DialogStatus::waiting;
        break;
    case WaitScanPayDialogEvent::Status::timeout:
        status = DialogStatus::timeout;
        break;
    }
    std::optional<PayRowsInfo> row;
    if (event.row)
        row = *event.row;
    // A waiting event keeps the opening time: the counter shows the seconds since the dialog opened.
    _setState(_state.copyWith(status, std::nullopt, std::move(row)));
    // Asks at once rather than waiting for the counter to reach its next query second.
    if (status == DialogStatus::waiting)
        _query();
}

void ScanPayWaitDialogState::_onLoadingTimeout()
{
    // The guard is not stopped when loading ends, so it may fire in a later phase and must then do
    // nothing. It runs from open(): an event that reports loading again does not extend it.
    if (!_open || _state.dialogStatus != DialogStatus::loading)
        return;
    const QString row = _state.payRowsInfo ? QString::fromStdString(_state.payRowsInfo->toJson().dump()) : QStringLiteral("null");
    LogWork::writeLog(QStringLiteral("WaitPayDialog2: loading 态超时(75s)，转为可关闭超时态，payRowsInfo=") + row,
                      LogErrorType::payLog);
    _setState(_state.copyWith(DialogStatus::timeout));
}

void ScanPayWaitDialogState::_onTick(int c)
{
    if (!_open || _state.dialogStatus != DialogStatus::waiting)
        return;
    switch (stepFor(c)) {
    case Step::timeout:
        // Drops the counter whose callback is running now, which works because the deletion is
        // deferred.
        _setState(_state.copyWith(DialogStatus::timeout));
        break;
    case Step::query:
        _query();
        break;
    case Step::nothing:
        break;
    }
}

void ScanPayWaitDialogState::checkPaymentResultTapped()
{
    if (!_open || !_state.payRowsInfo || _state.dialogStatus == DialogStatus::loading)
        return;
    // A fresh period: the counter restarts at 1 even when the key would repeat.
    _dropCounter();
    // Starting from now, unlike a waiting event, gives the payment a full new count. It also leads
    // out of the time-out phase.
    _setState(_state.copyWith(DialogStatus::waiting, AppClock::now()));
    _query();
}

void ScanPayWaitDialogState::cancelTapped()
{
    if (!_open || !_state.payRowsInfo || _state.dialogStatus == DialogStatus::loading)
        return;
    // The phase stays as it is and the dialog stays open; what follows is up to the owner.
    if (_onCancel)
        _onCancel(_state.payRowsInfo);
}

void ScanPayWaitDialogState::iKnowTapped()
{
    if (content() != QLatin1String("orphanTimeout"))
        return;
    if (closeDialog)
        closeDialog();
    if (orphanClosed)
        orphanClosed();
}

bool ScanPayWaitDialogState::closable() const
{
    if (!_open || !_state.payRowsInfo || _state.dialogStatus == DialogStatus::loading)
        return false;
    // Only a payment the book keeps is asked about again once the dialog is gone.
    const QString request = _state.payRowsInfo->requestPayId.value_or(QString());
    // Without a request id there is nothing to look up in the book.
    if (request.isEmpty())
        return false;
    for (const PendingPayment &payment : PendingPaymentBook::all())
        if (payment.requestPayId == request)
            return true;
    return false;
}

void ScanPayWaitDialogState::closeTapped()
{
    if (!closable() || _closeAsked)
        return;
    _confirmClose();
}

// closeTapped does not await this. The task runs up to its first suspension at once, so
// _closeAsked is set before a second tap can open another warning.
QCoro::Task<> ScanPayWaitDialogState::_confirmClose()
{
    QPointer<ScanPayWaitDialogState> self(this);
    _closeAsked = true;
    // The payment may have gone through: the cashier reads what closing leaves behind first.
    const bool yes = co_await DialogUtils::showCancelDialog(Messages::text("unresolvedPaymentCloseWarning"),
                                                             Messages::text("unresolvedPaymentClose"),
                                                             Messages::text("unresolvedPaymentTitle"));
    if (!self)
        co_return;
    _closeAsked = false;
    // The dialog may have been closed by other means while the warning was up.
    if (!yes || !_open)
        co_return;
    // Read after the wait, because an event may have renamed the payment's ids in the meantime.
    const QString request = _state.payRowsInfo ? _state.payRowsInfo->requestPayId.value_or(QString()) : QString();
    LogWork::writeLog(QStringLiteral("收银员关闭结果未知的扫码支付等待框，支付仍待确认 requestPayId=") + request,
                      LogErrorType::payLog);
    if (closeDialog)
        closeDialog();
}

#include "moc_scan_pay_wait_dialog_state.cpp"
