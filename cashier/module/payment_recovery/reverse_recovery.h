#pragma once

// A reverse settlement whose answer may have hidden a success: whether the server shows the
// order reopened.

#include "pub/service/money_action_book.h"

#include <QCoro/QCoroTask>

// Asks for the order by its number (`label`; the id `target` for a record without one) and
// forgets the action once the server has answered about that order; the notice's line for it.
QCoro::Task<QString> settleReverse(const MoneyAction &action);
