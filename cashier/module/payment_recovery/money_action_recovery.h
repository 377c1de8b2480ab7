#pragma once

// After a login: looks up each back-office money action the program was sending when it last
// stopped (MoneyActionBook) and tells the manager, in one notice, what was interrupted and what
// the server shows now. An action looked up is forgotten; one the server could not be asked about
// stays for the next login.

#include "pub/service/money_action_book.h"

#include <QCoro/QCoroTask>

#include <optional>

class MoneyActionRecovery {
public:
    // Looks up every kept action of the logged-in shop, then shows the notice (when there is any).
    static QCoro::Task<> resume();
    // Looks one action up and forgets it when the server answered; the notice's line for it.
    static QCoro::Task<QString> settle(const MoneyAction &action);
    // The log line of a kept action (of that kind, "退款" say) the server could not be asked about.
    static void logNotAskable(const QString &kind, const QString &target);
};
