#pragma once

// After a login: asks the server about each payment the program was waiting for when it last
// stopped (PendingPaymentBook), settles its order as the answer says and tells the cashier.
//
// - Paid, pay-first order (fast food, counter): the order is finished; when the server cannot
//   finish it (something is still to be paid) it stays open in the order records.
// - Paid, dine-in: the table's bill stays open with the payment on it, for the cashier to settle.
// - Failed: a pay-first order that had no other payment is closed, as a failed first payment
//   closes it while the program runs; any other order stays open.
// - Still under way, or the server could not be asked: the record stays and is asked about again
//   at the next login.

#include "pub/service/pending_payment_book.h"

#include <QCoro/QCoroTask>

class PaymentRecovery {
public:
    // Settles every kept payment of the logged-in shop, one after another.
    static QCoro::Task<> resume();

    enum class Outcome { paidFinished, paidOpen, failedClosed, failedOpen, underWay, unknown };
    // Asks about one payment and settles its order; the record is removed unless the outcome is
    // still open. Tells the cashier.
    static QCoro::Task<Outcome> settle(const PendingPayment &payment);
    static QString message(const PendingPayment &payment, Outcome outcome);
};
