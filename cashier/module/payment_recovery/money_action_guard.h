#pragma once

// How every back-office money action is sent (refunds, repayments, recharges, handovers, deposits).
// Its record is kept before the request leaves, and an action whose record cannot be kept is not
// sent: without it a kill would lose what the server may have done. An answer that was lost, could
// not be read, or carries no known status may hide a success: the record stays, is looked up at
// once, and until a look-up answers, the action's confirm sends nothing on that target again: each
// press asks the server instead. The cashier is told each time.

#include "pub/service/money_action_book.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace money_action_guard {

// The error an action that was not sent answers with: the cashier has been told why.
ErrorEntity notSent();
bool wasNotSent(const ErrorEntity &error);

// Whether an answer may hide a success: lost, unreadable, or a success without a known status.
bool mayHideSuccess(const std::optional<ErrorEntity> &error, bool withoutKnownStatus = false);

// Keeps the record of an action about to leave; false, and the cashier told, when it cannot be
// kept: the action must not go then.
QCoro::Task<bool> keep(MoneyAction action);

// Before the action leaves: false, and nothing may be sent, when an earlier action of its kind on
// its target may have gone through unseen (it is looked up instead), or when its record cannot be
// kept (the cashier is told).
QCoro::Task<bool> begin(MoneyAction action);

// After the answer: a settling answer forgets the record; one that may hide a success keeps it and
// looks it up. True when the outcome is known.
QCoro::Task<bool> end(MoneyAction action, std::optional<ErrorEntity> error, bool withoutKnownStatus = false);

// Asks the server what it shows of a kept action and tells the cashier; true when it answered (the
// record is forgotten then).
QCoro::Task<bool> lookUp(MoneyAction action);

// The kept action of the logged-in shop of this kind on this target whose answer may have hidden a
// success and that no look-up has answered yet, if there is one.
std::optional<MoneyAction> unsettled(MoneyAction::Kind kind, const QString &target);

// Sends a money action whose request answers with a result: begin, then `send` (only when begin
// allows it), then end by the reply, which it hands back.
template <class Send>
auto send(MoneyAction action, Send send) -> decltype(send())
{
    if (!co_await begin(action))
        co_return std::unexpected(notSent());
    auto reply = co_await send();
    co_await end(action, moneyActionError(reply));
    co_return reply;
}

} // namespace money_action_guard
