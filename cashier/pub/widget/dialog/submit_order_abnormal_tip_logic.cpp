/*
 * Runs the recalculation that an order notice calls for once it is acknowledged, then closes the
 * notice. The recalculations come in as hooks shared by all notices, so they have to be set before
 * one is acknowledged; a missing one is logged and the notice still closes.
 */
#include "pub/widget/dialog/submit_order_abnormal_tip_logic.h"
#include "pub/log/unset_seam_log.h"

#include "pub/log/log_work.h"

#include <QPointer>

namespace {
SubmitOrderAbnormalTipLogic::Hooks &hooks()
{
    static SubmitOrderAbnormalTipLogic::Hooks h;
    return h;
}
} // namespace

void SubmitOrderAbnormalTipLogic::setHooks(Hooks h) { hooks() = std::move(h); }

void SubmitOrderAbnormalTipLogic::setAdvanceRecalculate(std::function<void()> recalculate)
{
    hooks().advanceRecalculate = std::move(recalculate);
}

void SubmitOrderAbnormalTipLogic::setQuickMealRecalculate(std::function<QCoro::Task<>()> recalculate)
{
    hooks().quickMealRecalculate = std::move(recalculate);
}

SubmitOrderAbnormalTipLogic::SubmitOrderAbnormalTipLogic(QString message, bool refresh,
                                                         std::optional<bool> isFromQuickMeal, QObject *parent)
    : QObject(parent)
    , _message(std::move(message))
    , _refresh(refresh)
    , _fromQuickMeal(isFromQuickMeal.value_or(false))
{
}

void SubmitOrderAbnormalTipLogic::acknowledge()
{
    // Drops a second press while the fast-food recalculation is awaited. The task runs up to its
    // first suspension within the call, so the flag is up before this method returns.
    if (_busy)
        return;
    _acknowledge();
}

QCoro::Task<> SubmitOrderAbnormalTipLogic::_acknowledge()
{
    // Copied into the coroutine because this object may be gone after the await, and the dialog
    // must still be closed.
    const DialogHandle handle = _handle;
    if (_refresh && _fromQuickMeal) {
        _busy = true;
        Q_EMIT busyChanged();
        QPointer<SubmitOrderAbnormalTipLogic> self(this);
        if (hooks().quickMealRecalculate)
            co_await hooks().quickMealRecalculate();
        else {
            LogWork::writeLog(QStringLiteral("order notice: no fast-food recalculation"), LogErrorType::exceptionError);
            UnsetSeamLog::once(QStringLiteral("SubmitOrderAbnormalTipLogic.quickMealRecalculate"));
        }
        // Members are touched again only if the object outlived the await.
        if (self) {
            _busy = false;
            Q_EMIT busyChanged();
        }
    } else if (_refresh) {
        // Nothing is awaited in this branch, so it needs no busy flag.
        if (hooks().advanceRecalculate)
            hooks().advanceRecalculate();
        else
            LogWork::writeLog(QStringLiteral("order notice: no pay-first recalculation"), LogErrorType::exceptionError);
    }
    handle.close();
}

SeamEntries SubmitOrderAbnormalTipLogic::seamEntries()
{
    return {{QStringLiteral("SubmitOrderAbnormalTipLogic.quickMealRecalculate"), bool(hooks().quickMealRecalculate)},
            {QStringLiteral("SubmitOrderAbnormalTipLogic.advanceRecalculate"), bool(hooks().advanceRecalculate)}};
}

#include "moc_submit_order_abnormal_tip_logic.cpp"
