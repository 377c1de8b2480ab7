#pragma once

// After a login, the look-up of a deposit action the program was sending when it last stopped:
// what the server shows now of the deposit received, refunded, transferred or used, as the line of the
// manager's notice. The record is forgotten once the server answered what it was asked.

#include "pub/service/money_action_book.h"

#include <QCoro/QCoroTask>
#include <QString>

namespace deposit_recovery {

// A deposit being received: its payment looked up by the request id, then the deposit it made.
QCoro::Task<QString> settleReceive(const MoneyAction &action);
// A refund from a deposit, its transfer to income, its use on an order or its release from one:
// the deposit as the server has it now.
QCoro::Task<QString> settleBalanceChange(const MoneyAction &action);

} // namespace deposit_recovery
