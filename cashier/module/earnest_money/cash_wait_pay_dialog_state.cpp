/*
 * Runs the dialog that waits for a payment, with a counter whose ticks decide when to query and
 * when to time out. open() or checkPaymentResultTapped() starts a period; _onTick() then asks
 * stepFor() what the count calls for. Queries do not overlap: one that falls due during another is
 * remembered in _missed and made up on a later tick. Once _closed is set, ticks and taps have no
 * effect.
 */
#include "module/earnest_money/cash_wait_pay_dialog_state.h"

#include "utils/app_clock.h"

CashWaitPayDialogState::CashWaitPayDialogState(CancelHandler onCancel, QueryHandler onQuery, DialogState start,
                                               QObject *parent)
    : QObject(parent)
    , _onCancel(std::move(onCancel))
    , _onQuery(std::move(onQuery))
    , _state(std::move(start))
{
}

CashWaitPayDialogState::~CashWaitPayDialogState() { _dropCounter(); }

void CashWaitPayDialogState::open()
{
    if (_opened)
        return;
    _opened = true;
    // A dialog opened in another status starts neither counter nor query.
    if (_state.dialogStatus == DialogStatus::waiting) {
        _startPeriod();
        _query();
    }
    Q_EMIT changed();
}

QString CashWaitPayDialogState::content() const { return wait_pay::contentOf(_state.dialogStatus); }

int CashWaitPayDialogState::counter() const { return _counter ? _counter->count() : 0; }

QString CashWaitPayDialogState::counterText() const { return _counter ? _counter->text() : QString(); }

void CashWaitPayDialogState::_dropCounter() { TextNumTimer::drop(_counter, this); }

void CashWaitPayDialogState::_startPeriod()
{
    // A new period counts from the seconds already waited (1 for a fresh one).
    _dropCounter();
    // The callback holds a guarded pointer, so a tick that arrives after the dialog is gone does
    // nothing.
    QPointer<CashWaitPayDialogState> self(this);
    _counter = new TextNumTimer(_state.getTotalSeconds(), [self](int c) {
        if (self)
            self->_onTick(c);
    }, this);
    connect(_counter.data(), &TextNumTimer::countChanged, this, &CashWaitPayDialogState::counterChanged);
    Q_EMIT counterChanged();
}

void CashWaitPayDialogState::_onTick(int c)
{
    if (_closed || _state.dialogStatus != DialogStatus::waiting)
        return;
    switch (ScanPayWaitDialogState::stepFor(c)) {
    case ScanPayWaitDialogState::Step::timeout:
        _missed = false;
        _dropCounter();
        _state = _state.copyWith(DialogStatus::timeout);
        Q_EMIT changed();
        // Needed besides changed(), since dropping the counter turns counter() to 0 and the text
        // to empty.
        Q_EMIT counterChanged();
        break;
    case ScanPayWaitDialogState::Step::query:
        _query();
        break;
    case ScanPayWaitDialogState::Step::nothing:
        // A tick with no step of its own is where a missed query is caught up, at the earliest one
        // after the running query has ended.
        if (_missed)
            _query();
        break;
    }
}

void CashWaitPayDialogState::_query()
{
    if (!_onQuery)
        return;
    if (_querying) {
        // Several missed queries collapse into one, as this is a flag and not a count.
        _missed = true;
        return;
    }
    _missed = false;
    _querying = true;
    _runQuery(QPointer<CashWaitPayDialogState>(this), _onQuery, _state.payRowsInfo);
}

QCoro::Task<> CashWaitPayDialogState::_runQuery(QPointer<CashWaitPayDialogState> self, QueryHandler handler,
                                                std::optional<PayRowsInfo> row)
{
    // The handler is held here: the flow may close (and so delete) the dialog while it runs.
    QCoro::Task<> query = handler(std::move(row));
    co_await std::move(query);
    // Only the end of the query matters here; the handler returns no value. Until the flag is
    // reset, _query() just notes further requests.
    if (self)
        self->_querying = false;
}

void CashWaitPayDialogState::cancelTapped()
{
    if (_closed || _state.dialogStatus == DialogStatus::loading)
        return;
    if (_onCancel)
        _onCancel(_state.payRowsInfo);
}

void CashWaitPayDialogState::checkPaymentResultTapped()
{
    if (_closed || _state.dialogStatus == DialogStatus::loading)
        return;
    // The new start time makes the count begin afresh, so it must be set before _startPeriod()
    // reads the seconds waited.
    _state = _state.copyWith(DialogStatus::waiting, AppClock::now());
    _startPeriod();
    Q_EMIT changed();
    _query();
}

void CashWaitPayDialogState::closeTapped()
{
    if (_closed || _state.dialogStatus != DialogStatus::timeout)
        return;
    // Set before closeDialog runs, so a second tap during closing returns at once.
    _closed = true;
    _dropCounter();
    if (closeDialog)
        closeDialog();
}

// For a view that has already gone: stops the counter like closeTapped(), but in whatever status
// and without calling closeDialog.
void CashWaitPayDialogState::viewGone()
{
    _closed = true;
    _missed = false;
    _dropCounter();
}

#include "moc_cash_wait_pay_dialog_state.cpp"
