#pragma once

// After a restart: what the server shows of the credit customer whose repayment had no answer.

#include "pub/service/money_action_book.h"

#include <QCoro/QCoroTask>

// Asks for the customer (`target`) and forgets the action once the server has answered; the
// notice's line for it.
QCoro::Task<QString> settleRepayment(const MoneyAction &action);
