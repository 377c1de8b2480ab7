#pragma once

// After a restart: whether the server has handed over the shift whose handover had no answer.

#include "pub/service/money_action_book.h"

#include <QCoro/QCoroTask>

// Asks for the shift (`target`) and forgets the action once the server has answered; the
// notice's line for it.
QCoro::Task<QString> settleHandover(const MoneyAction &action);
