/*
 * Counts down a payment wait on a one-second timer and asks the server for the outcome during the
 * first part of it. Each tick may launch a query coroutine, so several replies can be under way at
 * once. A generation number, raised whenever the poll stops, tells a timely reply from a late one.
 * Both ways out, a final status and an expired countdown, stop the poll before closing the view
 * and then have OrderPayLogic reload its list.
 */
#include "module/order_detail/query_status_dialog_state.h"

#include "intl/messages.h"
#include "module/order_detail/order_pay_logic.h"
#include "net/repository/pay_first_order_api.h"
#include "pub/entity/codes/pay_status.h"
#include "pub/entity/order/query_pay_status_entity.h"
#include "pub/widget/dialog/dialogs_qml.h"
#include "utils/app_clock.h"
#include "utils/app_toast.h"

QueryStatusDialogState::QueryStatusDialogState(QObject *parent)
    : QObject(parent)
{
}

QueryStatusDialogState::~QueryStatusDialogState() = default;

bool QueryStatusDialogState::isPolling() const { return _timer && _timer->isActive(); }

void QueryStatusDialogState::start(QQuickItem *view, const QString &busiOrderId, const QString &requestPayId,
                                   const QVariant &payId)
{
    _view = view;
    _busiOrderId = busiOrderId;
    _requestPayId = requestPayId;
    // An undefined or null value from QML becomes "no pay id" instead of an empty string.
    _payId = payId.isValid() && !payId.isNull() ? std::optional<QString>(payId.toString()) : std::nullopt;
    // Assigning a new timer destroys an earlier one, so a second start does not leave two timers
    // ticking.
    _timer = std::make_unique<AppTimer>();
    _timer->setInterval(1000);
    connect(_timer.get(), &AppTimer::timeout, this, &QueryStatusDialogState::_tick);
    _timer->start();
}

void QueryStatusDialogState::dispose()
{
    if (_timer)
        _timer->stop();
    // Raising the number makes every query already sent count as late when its reply arrives.
    ++_generation;
}

void QueryStatusDialogState::_tick()
{
    if (_queryCount > 0) {
        --_queryCount;
        Q_EMIT queryCountChanged();
        // The count has already dropped, so from 45 the queries go out at 44 down to 16, which
        // makes 29. The next 16 ticks only count, and the one after them ends the wait.
        if (_queryCount > kLastQuietCount)
            _query(_generation);
        return;
    }
    // The wait is over without an answer: the pay list shows what the server has, and the cashier
    // learns that the outcome is unknown rather than nothing.
    _finish();
    _close();
    if (OrderPayLogic *logic = OrderPayLogic::to())
        logic->listPayList();
    AppToast::showToast(Messages::text("payResultUnknownToast"));
}

QCoro::Task<> QueryStatusDialogState::_query(int generation)
{
    // The object may be destroyed during the request, so the reply is checked through this pointer
    // and the arguments are local copies.
    QPointer<QueryStatusDialogState> self(this);
    const QString orderId = _busiOrderId;
    const std::optional<QString> payId = _payId;
    const QString requestPayId = _requestPayId;
    const NetResult<QueryPayStatusEntity> reply =
        co_await PayFirstOrderApi::instance().queryPayStatus(orderId, payId, requestPayId);
    // A failed request or an empty body is ignored; the next tick asks again while the countdown
    // allows it.
    if (!reply || !*reply)
        co_return;
    const std::optional<QueryPayStatusDetail> detail = (*reply)->detail;
    const std::optional<QString> status = detail ? detail->payStatus : std::nullopt;
    if (!status || !(*status == PayStatus::paid || PayStatus::isFailedOrClosed(*status)))
        co_return;
    // An answer after the dialog's outcome or after it closed closes nothing: it only refreshes
    // what the pay dialog shows.
    const bool timely = self && generation == _generation && isPolling();
    if (timely) {
        // Stopping first raises the generation, so another reply in flight cannot toast or close a
        // second time.
        _finish();
        // A failed or closed payment shows no toast here; the reloaded list follows either way.
        if (*status == PayStatus::paid)
            AppToast::showToastCenter(Messages::text("paySuccess"));
        _close();
    }
    // Uses no member of this object, so it also runs after the dialog state is gone.
    if (OrderPayLogic *logic = OrderPayLogic::to())
        co_await logic->listPayList();
}

void QueryStatusDialogState::_finish()
{
    dispose();
    // The counter goes back to its start value only after the timer has stopped.
    _queryCount = kStartCount;
    Q_EMIT queryCountChanged();
}

void QueryStatusDialogState::_close()
{
    if (_view)
        DialogsQml::handleOf(_view).close();
}

#include "moc_query_status_dialog_state.cpp"
