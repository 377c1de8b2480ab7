#pragma once

// After a restart: how much of the order whose refund had no answer the server has refunded.

#include "pub/service/money_action_book.h"

#include <QCoro/QCoroTask>

// Asks for the order (`target`) and forgets the action once the server has answered; the
// notice's line for it.
QCoro::Task<QString> settleRefund(const MoneyAction &action);
