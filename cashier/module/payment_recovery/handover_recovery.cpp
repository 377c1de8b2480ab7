/*
 * Turns one kept handover action into a line of text. The shift is queried by the action's target;
 * the record is forgotten only when a shift came back, otherwise it stays and the unknown text is
 * returned.
 */
#include "module/payment_recovery/handover_recovery.h"

#include "intl/messages.h"
#include "module/payment_recovery/money_action_recovery.h"
#include "net/repository/shift_api.h"
#include "pub/entity/codes/shift_codes.h"
#include "pub/entity/shift/query_handover_shift_list.h"

QCoro::Task<QString> settleHandover(const MoneyAction &settled)
{
    // Copied before the first suspension (a record is an aggregate: no by-value parameter).
    const MoneyAction action = settled;
    const std::optional<QString> shiftListId = action.target;
    const std::optional<QueryHandoverShiftList> reply =
        co_await ShiftApi::instance().queryHandoverShiftList(shiftListId);
    // Points into `reply`, which lives in the coroutine frame, so it stays valid across the wait
    // for forget below.
    const auto *shift = reply && reply->detail && reply->detail->handoverShiftList ? &*reply->detail->handoverShiftList
                                                                                   : nullptr;
    if (!shift) {
        MoneyActionRecovery::logNotAskable(QStringLiteral("交班"), action.target);
        co_return Messages::text("interrupted_handover_unknown");
    }
    co_await MoneyActionBook::forget(action.actionId);
    QString name = shift->shiftName.value_or(QString());
    if (name.isEmpty())
        name = action.target;
    // A status other than handedOver gives the open text, though the record is already forgotten
    // by then.
    co_return Messages::text(shift->shiftStatus == ShiftStatus::handedOver ? "interrupted_handover_done"
                                                                          : "interrupted_handover_open",
                             {name});
}
